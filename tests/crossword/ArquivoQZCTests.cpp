/*
 * Tests the save-file format: codificarQZC turns an Estado, the elapsed time, a date and a path
 * into a run of tagged values, versaoQZC tells a 4.0 or 3.0 file from its 40-byte header, and
 * decodificarQZC restores the game from it. The tests check the exact bytes at positions worked
 * out by hand, a round trip, the shorter 3.0 tail, the limits a word must keep on the board, and
 * damaged or randomly mutated files. A refused file must leave the state as it was. estadoExemplo
 * supplies the state, conteudo re-encodes a state so two states can be compared, and comValores
 * rewrites single numbered values of the example file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "crossword/core/ArquivoQZC.h"

namespace {

using namespace rovavevu;
using common::Value;

// 21 characters long; with the 6 bytes of "Data: " this gives the 27-byte date value that
// offsetsDe and the header test count on.
const std::string kDataHora = "01/02/2003 - 04:05:06";
// The file stores the path in Windows-1252, where each accented letter takes one byte, so the
// offsets use the converted size (22 bytes) and not this string's size.
const std::string kCaminho = "/tmp/Cruzadas/Ação.qzc";  // UTF-8
// 317.25 is exact in a float, so the time read back can be compared with plain equality.
constexpr float kDecorrido = 317.25f;

// A state with every saved field set to something recognisable, without the generator:
// words of 1..7 letters (some accented) that fit the board, odd numbers in the grids.
Estado estadoExemplo() {
  Estado e;
  for (int n = 1; n <= kPalavras; ++n) {
    // Lengths cycle through 1..7; word 1 gets 2 letters, 'A'+(1+0) and 'A'+(1+1), which is the
    // "BC" the header test expects.
    const int t = 1 + n % 7;
    // Even words run across and odd words run down.
    e.Horizontal[n] = n % 2 == 0 ? kTrue : kFalse;
    if (n % 2 == 0) {
      // Across: column 2..11 and row 1..25. The last letter is at most in column 11+6 = 17, and
      // column ≥ 2 leaves room for the marker on the left.
      e.Coluna[n] = static_cast<std::uint8_t>(2 + n % 10);
      e.Linha[n] = static_cast<std::uint8_t>(1 + n % 25);
    } else {
      // Down: column 1..22 and row 2..13. The last letter is at most in row 13+6 = 19, and row ≥ 2
      // leaves room for the marker above.
      e.Coluna[n] = static_cast<std::uint8_t>(1 + n % 22);
      e.Linha[n] = static_cast<std::uint8_t>(2 + n % 12);
    }
    e.Tamanho[n] = static_cast<std::uint8_t>(t);
    std::string palavra;
    for (int i = 0; i < t; ++i) palavra += static_cast<char>('A' + (n + i) % 26);
    // Every third word starts with an accented Windows-1252 byte, so the accented and folded texts
    // differ; the decoder requires both to have Tamanho letters.
    if (n % 3 == 0) palavra[0] = '\xC3';  // Ã
    e.PalavraAcentuada[n] = palavra;
    e.PalavraSemAcento[n] = common::foldAccents(palavra);
    for (int nivel = 1; nivel <= 3; ++nivel)
      e.Dicas[nivel][n] = "dica " + std::to_string(nivel) + " n\xE7" + std::string(static_cast<std::size_t>(n), '.');
    e.Resolvida[n] = n % 4 == 0 ? kTrue : kFalse;
  }
  for (int x = 1; x <= kColunasGrade; ++x)
    for (int y = 1; y <= kLinhasGrade; ++y) e.Grade[x][y] = static_cast<std::uint8_t>(x * 7 + y * 3);
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) {
      e.GradePreenchida[x][y] = static_cast<std::uint8_t>(x + y * 5);
      // A help letter sits wherever x*y is a multiple of 3: (1,1) holds 0 and (1,3) holds 255, as
      // the layout test checks.
      e.GradeSocorro[x][y] = (x * y) % 3 == 0 ? 255 : 0;
    }
  e.PalavrasRestantes = 17;
  e.Dificuldade = 3;
  e.SolucaoExibida = kTrue;
  e.PrimeiraPagina = kFalse;
  // Element 0 is never written; elements 1..3 become the six record values from 1973, including an
  // empty name and a negative time.
  e.RecordeNome = {"", "José", "Ana", ""};
  e.RecordeTempo = {0, 12, -1, 300};
  return e;
}

std::string arquivoExemplo() { return codificarQZC(estadoExemplo(), kDecorrido, kDataHora, kCaminho); }

// Everything the file restores, as the writer would put it: equal encodings mean equal
// saved state. Best times are written but never read back, so they are left out.
std::string conteudo(const Estado& e) {
  // Zero time, empty date and path, and blank records leave only what decodificarQZC restores, so
  // equal strings mean equal restored state.
  Estado c = e;
  c.RecordeNome = {};
  c.RecordeTempo = {};
  return codificarQZC(c, 0.0f, "", "");
}

// Reads exactly kValoresQZC values; if it cannot, the test fails and an empty vector comes back.
std::vector<Value> valoresDe(const std::string& arquivo) {
  common::ValueReader r(arquivo);
  auto v = r.take(kValoresQZC);
  EXPECT_TRUE(v.has_value());
  return v.value_or(std::vector<Value>{});
}

// Byte offsets worked out from the layout by hand: a string is tag + length + bytes,
// a byte 3, a boolean 4, a float 6, an empty value 2.
struct Offsets {
  // Byte offsets where values 270 (first Grade cell), 1418 (the elapsed time) and 1973 (the first
  // record) begin.
  std::size_t valor270, valor1418, valor1973;
};
Offsets offsetsDe(const Estado& e) {
  // Header text 4+40, date 4+6+21, path 4+22, then six empty values (4..9) of 2 bytes each; value
  // 10 opens word 1.
  std::size_t off = (4 + 40) + (4 + 6 + kDataHora.size()) + (4 + common::utf8ToCp1252(kCaminho).size()) + 6 * 2;
  for (int n = 1; n <= kPalavras; ++n) {
    // Each word takes ten values: two texts, column, row, a boolean, length, three clues, and the
    // solved flag. 26 words fill values 10..269.
    off += 4 + e.PalavraAcentuada[n].size() + 4 + e.PalavraSemAcento[n].size() + 3 + 3 + 4 + 3;
    for (int nivel = 1; nivel <= 3; ++nivel) off += 4 + e.Dicas[nivel][n].size();
    off += 4;
  }
  // Grade's 23×26 = 598 values (270..867) and GradePreenchida's 22×25 = 550 values (868..1417) put
  // the time at value 1418.
  const std::size_t v1418 = off + 3 * (23 * 26) + 3 * (22 * 25);
  // Time 6, remaining 3, level 3, two booleans 4+4 (values 1419..1422), then GradeSocorro's 550
  // values (1423..1972) reach value 1973.
  const std::size_t v1973 = v1418 + 6 + 3 + 3 + 4 + 4 + 3 * (22 * 25);
  return {off, v1418, v1973};
}

std::string bytesEm(const std::string& s, std::size_t off, std::size_t n) { return s.substr(off, n); }

TEST(ArquivoQZC, ComecaComOCabecalhoDataECaminhoByteAByte) {
  const std::string a = arquivoExemplo();
  // Each text value carries a two-byte little-endian length: 40 for the header, 27 for the date,
  // 22 for the converted path.
  const std::string esperado = std::string("\x08\x00\x28\x00", 4) + "Quiro Zembalotte - Palavras-Rovavevu 4.0" +
                               std::string("\x08\x00\x1B\x00", 4) + "Data: 01/02/2003 - 04:05:06" +
                               std::string("\x08\x00\x16\x00", 4) + "/tmp/Cruzadas/A\xE7\xE3o.qzc" +
                               std::string(12, '\0') +
                               // value 10: PalavraAcentuada(1) = "BC", value 11 the same
                               std::string("\x08\x00\x02\x00", 4) + "BC" + std::string("\x08\x00\x02\x00", 4) + "BC" +
                               // Coluna 2, Linha 3, Horizontal false, Tamanho 2
                               std::string("\x11\x00\x02\x11\x00\x03\x0B\x00\x00\x00\x11\x00\x02", 13);
  EXPECT_EQ(bytesEm(a, 0, esperado.size()), esperado);
}

TEST(ArquivoQZC, ValoresNasPosicoesDoLeiaute) {
  const Estado e = estadoExemplo();
  const std::string a = arquivoExemplo();
  const Offsets o = offsetsDe(e);
  // Grade column by column: (1,1), (1,2), then (2,1) 26 values later.
  EXPECT_EQ(bytesEm(a, o.valor270, 6), std::string("\x11\x00", 2) + char(e.Grade[1][1]) + "\x11" + '\0' +
                                           char(e.Grade[1][2]));
  EXPECT_EQ(bytesEm(a, o.valor270 + 3 * 26, 3), std::string("\x11\x00", 2) + char(e.Grade[2][1]));
  // GradePreenchida starts after Grade's 598 values, and its columns have 25 cells, so (2,1) is 25
  // values in.
  EXPECT_EQ(bytesEm(a, o.valor270 + 3 * 598 + 3 * 25, 3), std::string("\x11\x00", 2) + char(e.GradePreenchida[2][1]));
  // 317.25 = 0x439EA000; then PalavrasRestantes 17, Dificuldade 3, true, false, GradeSocorro(1,1).
  EXPECT_EQ(bytesEm(a, o.valor1418, 23),
            std::string("\x04\x00\x00\xA0\x9E\x43"
                        "\x11\x00\x11"
                        "\x11\x00\x03"
                        "\x0B\x00\xFF\xFF"
                        "\x0B\x00\x00\x00"
                        "\x11\x00\x00",
                        23));
  // 20 bytes cover the time and values 1419..1422; two more 3-byte cells reach (1,3), where 1*3 is
  // a multiple of 3.
  EXPECT_EQ(bytesEm(a, o.valor1418 + 20 + 3 * 2, 3), std::string("\x11\x00\xFF", 3));  // GradeSocorro(1,3)
  const std::string recordes = std::string("\x08\x00\x0B\x00", 4) + "Nome = Jos\xE9" +
                               std::string("\x08\x00\x12\x00", 4) + "Tempo = 12 minutos" +
                               std::string("\x08\x00\x0A\x00", 4) + "Nome = Ana" +
                               std::string("\x08\x00\x12\x00", 4) + "Tempo = -1 minutos" +
                               std::string("\x08\x00\x07\x00", 4) + "Nome = " +
                               std::string("\x08\x00\x13\x00", 4) + "Tempo = 300 minutos";
  EXPECT_EQ(bytesEm(a, o.valor1973, recordes.size()), recordes);
  // Values 1979..2000 are empty and end the file.
  EXPECT_EQ(a.size(), o.valor1973 + recordes.size() + 22 * 2);
  EXPECT_EQ(a.substr(a.size() - 44), std::string(44, '\0'));
}

TEST(ArquivoQZC, VersaoPeloCabecalho) {
  const std::string a = arquivoExemplo();
  std::string v30 = a;
  // Same file under the 3.0 header, to check that only the header decides the version.
  v30.replace(4, 40, kCabecalhoQZC30);
  std::string outra = a;
  // Offset 43 is the header's last byte, so the 40 bytes no longer match either known header.
  outra[43] = '5';
  std::string minusculas = a;
  // Offset 4 is the header's first byte: a lower-case letter there is refused, so the match is
  // case-sensitive.
  minusculas[4] = 'q';
  const struct {
    std::string bytes;
    VersaoQZC versao;
  } casos[] = {
      {a, VersaoQZC::V40},
      {a.substr(0, 44), VersaoQZC::V40},
      {v30.substr(0, 44), VersaoQZC::V30},
      {a.substr(0, 43), VersaoQZC::Invalido},
      {"", VersaoQZC::Invalido},
      {outra, VersaoQZC::Invalido},
      {minusculas, VersaoQZC::Invalido},
      // Only the 40 bytes at offset 4 count.
      {std::string("ABCD") + kCabecalhoQZC40, VersaoQZC::V40},
  };
  for (const auto& c : casos) EXPECT_EQ(versaoQZC(c.bytes), c.versao) << c.bytes.size();
}

TEST(ArquivoQZC, IdaEVoltaRestauraOJogoEDeixaORestoComoEstava) {
  const Estado original = estadoExemplo();
  const std::string a = codificarQZC(original, kDecorrido, kDataHora, kCaminho);
  // These fields are not in the file; setting them first shows that decoding leaves them alone.
  Estado e;
  e.ArquivoAtual = "/outro.qzc";
  e.RecordeNome[1] = "Outro";
  e.Alterado = kTrue;
  e.CorLetra = 9;
  // On success the result holds the saved elapsed time; on refusal it is empty.
  const auto decorrido = decodificarQZC(a, versaoQZC(a), e);
  ASSERT_TRUE(decorrido.has_value());
  EXPECT_EQ(*decorrido, kDecorrido);
  for (int n = 1; n <= kPalavras; ++n) {
    EXPECT_EQ(e.PalavraAcentuada[n], original.PalavraAcentuada[n]);
    EXPECT_EQ(e.Dicas[3][n], original.Dicas[3][n]);
    EXPECT_EQ(e.Horizontal[n], original.Horizontal[n]);
  }
  EXPECT_EQ(e.Grade, original.Grade);
  EXPECT_EQ(e.GradePreenchida, original.GradePreenchida);
  EXPECT_EQ(e.GradeSocorro, original.GradeSocorro);
  EXPECT_EQ(e.PalavrasRestantes, 17);
  EXPECT_EQ(e.Dificuldade, 3);
  EXPECT_EQ(e.SolucaoExibida, kTrue);
  EXPECT_EQ(e.PrimeiraPagina, kFalse);
  // Every saved field, compared through a second encoding of the whole state.
  EXPECT_TRUE(conteudo(e) == conteudo(original));
  // Best times, the path and the rest are not the file's to restore.
  EXPECT_EQ(e.ArquivoAtual, "/outro.qzc");
  EXPECT_EQ(e.RecordeNome[1], "Outro");
  EXPECT_EQ(e.Alterado, kTrue);
  EXPECT_EQ(e.CorLetra, 9);
}

TEST(ArquivoQZC, Versao30SemGradeSocorroEComQualquerCoisaDepoisDoValor1422) {
  const Estado original = estadoExemplo();
  std::string a = codificarQZC(original, kDecorrido, kDataHora, kCaminho);
  a.replace(4, 40, kCabecalhoQZC30);
  // End of value 1422 (PrimeiraPagina), the last value a 3.0 file must hold; past it nothing is
  // read.
  const std::size_t fim1422 = offsetsDe(original).valor1418 + 6 + 3 + 3 + 4 + 4;
  const std::string casos[] = {
      a.substr(0, fim1422),
      a.substr(0, fim1422) + "\xFF\xFF\x07",  // not even a value
      a.substr(0, fim1422 + 1),               // half a tag
      a,                                      // a full tail
  };
  for (const auto& arquivo : casos) {
    ASSERT_EQ(versaoQZC(arquivo), VersaoQZC::V30);
    Estado e;
    // A 3.0 file has no help grid, so decoding must clear what an earlier game left.
    e.GradeSocorro[5][5] = 255;  // left over from the previous game
    const auto decorrido = decodificarQZC(arquivo, VersaoQZC::V30, e);
    ASSERT_TRUE(decorrido.has_value()) << arquivo.size();
    EXPECT_EQ(*decorrido, kDecorrido);
    EXPECT_EQ(e.GradeSocorro, GradeTabuleiro{});
    EXPECT_EQ(e.Grade, original.Grade);
    EXPECT_EQ(e.GradePreenchida, original.GradePreenchida);
    EXPECT_EQ(e.PrimeiraPagina, kFalse);
    EXPECT_EQ(e.PalavraSemAcento[26], original.PalavraSemAcento[26]);
  }
  // One value short of PrimeiraPagina is damaged in a 3.0 file too.
  Estado e;
  EXPECT_FALSE(decodificarQZC(a.substr(0, fim1422 - 1), VersaoQZC::V30, e));
}

std::string comValores(const std::vector<std::pair<int, Value>>& trocas) {
  auto v = valoresDe(arquivoExemplo());
  // Value numbers are 1-based, so value n sits at index n-1; re-encoding writes correct tags and
  // lengths for the new values.
  for (const auto& [numero, valor] : trocas) v[static_cast<std::size_t>(numero - 1)] = valor;
  return common::encodeValues(v);
}

// Word 1 moved to (coluna, linha) with a plain word of `tamanho` letters.
std::string palavra1(int coluna, int linha, bool horizontal, int tamanho, int tamanhoSemAcento = -1) {
  // All letters are 'A', so only the position, direction and lengths vary; a separate folded
  // length lets the two texts disagree.
  const std::string letras(static_cast<std::size_t>(tamanho), 'A');
  const std::string semAcento(static_cast<std::size_t>(tamanhoSemAcento < 0 ? tamanho : tamanhoSemAcento), 'A');
  // Values 10..15 are word 1's two texts, column, row, direction and length.
  return comValores({{10, Value::ofText(letras)},
                     {11, Value::ofText(semAcento)},
                     {12, Value::ofByte(static_cast<std::uint8_t>(coluna))},
                     {13, Value::ofByte(static_cast<std::uint8_t>(linha))},
                     {14, Value::ofBool(horizontal)},
                     {15, Value::ofByte(static_cast<std::uint8_t>(tamanho))}});
}

TEST(ArquivoQZC, PalavrasERegrasNoLimiteDoTabuleiro) {
  const auto byte = [](int v) { return Value::ofByte(static_cast<std::uint8_t>(v)); };
  const struct {
    const char* nome;
    std::string arquivo;
    bool aceito;
  } casos[] = {
      // Tightest fits: letters up to column 22 / row 25, a marker in column 1 or row 1.
      {"horizontal de 2 a 22", palavra1(2, 25, true, 21), true},
      {"horizontal na linha 1", palavra1(2, 1, true, 3), true},
      {"vertical de 2 a 25", palavra1(22, 2, false, 24), true},
      {"vertical na coluna 1", palavra1(1, 2, false, 3), true},
      {"horizontal até a coluna 23", palavra1(3, 5, true, 21), false},
      {"horizontal sem marcador à esquerda", palavra1(1, 5, true, 3), false},
      {"horizontal na linha 26", palavra1(2, 26, true, 3), false},
      {"vertical até a linha 26", palavra1(5, 3, false, 24), false},
      {"vertical sem marcador acima", palavra1(5, 1, false, 3), false},
      {"vertical na coluna 23", palavra1(23, 2, false, 3), false},
      {"coluna 0", palavra1(0, 5, false, 3), false},
      {"coluna 30", palavra1(30, 5, false, 3), false},
      {"linha 0", palavra1(5, 0, true, 3), false},
      {"tamanho 0", palavra1(5, 5, true, 0), false},
      {"tamanho 255", palavra1(2, 2, true, 255), false},
      {"sem acento mais curta", palavra1(5, 5, true, 4, 3), false},
      {"sem acento mais longa", palavra1(5, 5, true, 4, 5), false},
      {"restantes 0", comValores({{1419, byte(0)}}), true},
      {"restantes 26", comValores({{1419, byte(26)}}), true},
      {"restantes 27", comValores({{1419, byte(27)}}), false},
      {"dificuldade 1", comValores({{1420, byte(1)}}), true},
      {"dificuldade 0", comValores({{1420, byte(0)}}), false},
      {"dificuldade 4", comValores({{1420, byte(4)}}), false},
      {"dificuldade 9", comValores({{1420, byte(9)}}), false},
      {"tempo NaN", comValores({{1418, Value::ofFloat(std::numeric_limits<float>::quiet_NaN())}}), false},
      {"tempo infinito", comValores({{1418, Value::ofFloat(std::numeric_limits<float>::infinity())}}), false},
      {"tempo negativo", comValores({{1418, Value::ofFloat(-5.0f)}}), true},
  };
  for (const auto& c : casos) {
    Estado e = estadoExemplo();
    // Level 2 differs from the file's 3, so a refused file that wrote any field would change
    // conteudo.
    e.Dificuldade = 2;
    const std::string antes = conteudo(e);
    const auto r = decodificarQZC(c.arquivo, VersaoQZC::V40, e);
    EXPECT_EQ(r.has_value(), c.aceito) << c.nome;
    if (!c.aceito) {
      EXPECT_TRUE(conteudo(e) == antes) << c.nome;
    }
  }
}

TEST(ArquivoQZC, ArquivoDanificadoNaoMexeNoJogo) {
  const Estado exemplo = estadoExemplo();
  const std::string a = arquivoExemplo();
  const Offsets o = offsetsDe(exemplo);
  std::string textoLongo = a;  // value 3's length runs past the end
  // Value 3 (the path) starts after the 44-byte header and the 31-byte date value; its length
  // bytes sit at +2 and +3.
  const std::size_t valor3 = 44 + 4 + 6 + kDataHora.size();
  // A length of 0xFFFF runs past the end of the file.
  textoLongo[valor3 + 2] = '\xFF';
  textoLongo[valor3 + 3] = '\xFF';
  std::string tagDesconhecida = a;
  // Overwrites the first byte of value 270's tag.
  tagDesconhecida[o.valor270] = '\x03';
  const struct {
    const char* nome;
    std::string arquivo;
    VersaoQZC versao = VersaoQZC::V40;
  } casos[] = {
      {"vazio", ""},
      {"só o cabeçalho", a.substr(0, 44)},
      {"cortado na grade", a.substr(0, o.valor270 + 100)},
      {"cortado no meio do tempo", a.substr(0, o.valor1418 + 4)},
      {"cortado nos recordes", a.substr(0, o.valor1973 + 10)},
      {"sem o valor 2000", a.substr(0, a.size() - 2)},
      {"meia tag no fim", a.substr(0, a.size() - 1)},
      {"texto além do fim", textoLongo},
      {"tag desconhecida", tagDesconhecida},
      {"grade com float", comValores({{270, Value::ofFloat(1.0f)}})},
      {"tempo como byte", comValores({{1418, Value::ofByte(1)}})},
      {"palavra vazia", comValores({{10, Value::empty()}})},
      {"horizontal como byte", comValores({{14, Value::ofByte(255)}})},
      {"socorro como booleano", comValores({{1500, Value::ofBool(true)}})},
      {"valor 5 não vazio", comValores({{5, Value::ofByte(0)}})},
      {"valor 1990 não vazio", comValores({{1990, Value::ofText("x")}})},
      {"versão inválida", a, VersaoQZC::Invalido},
  };
  for (const auto& c : casos) {
    Estado e = estadoExemplo();
    // Values that differ from the file's, so any partial write before the refusal shows in the
    // comparison.
    e.Dificuldade = 1;
    e.GradeSocorro[1][1] = 7;
    const std::string antes = conteudo(e);
    EXPECT_FALSE(decodificarQZC(c.arquivo, c.versao, e).has_value()) << c.nome;
    EXPECT_TRUE(conteudo(e) == antes) << c.nome;
  }
}

// The date, the path and the best times are only for the reader of the file: whatever
// another writer left there, the game loads.
TEST(ArquivoQZC, ValoresInformativosDeQualquerTipoSaoIgnorados) {
  const struct {
    const char* nome;
    std::vector<std::pair<int, Value>> trocas;
  } casos[] = {
      {"data vazia", {{2, Value::empty()}}},
      {"data como float", {{2, Value::ofFloat(0.0f)}}},
      {"caminho como byte", {{3, Value::ofByte(9)}}},
      {"recorde 1973 como float", {{1973, Value::ofFloat(12.5f)}}},
      {"recordes vazios e booleanos", {{1974, Value::empty()}, {1976, Value::ofBool(true)}, {1978, Value::empty()}}},
  };
  for (const auto& c : casos) {
    Estado e;
    // Date, path or records changed to any type must still give the example's time and state.
    const auto decorrido = decodificarQZC(comValores(c.trocas), VersaoQZC::V40, e);
    ASSERT_TRUE(decorrido.has_value()) << c.nome;
    EXPECT_FLOAT_EQ(*decorrido, kDecorrido) << c.nome;
    EXPECT_TRUE(conteudo(e) == conteudo(estadoExemplo())) << c.nome;
  }
}

// Whatever a loaded state holds, every word's letters and markers index inside the grids.
bool dentroDoTabuleiro(const Estado& e) {
  for (int n = 1; n <= kPalavras; ++n) {
    const int t = e.Tamanho[n];
    if (t < 1 || e.PalavraSemAcento[n].size() != static_cast<std::size_t>(t)) return false;
    // i = 0 and i = t+1 are the markers before and after the word, which may use the grid's extra
    // column and row; letters must stay within kColunas × kLinhas.
    for (int i = 0; i <= t + 1; ++i) {  // marker, letters, marker
      const auto [x, y] = celulaDaLetra(e, n, i);
      const bool letra = i >= 1 && i <= t;
      if (x < 1 || y < 1 || x > (letra ? kColunas : kColunasGrade) || y > (letra ? kLinhas : kLinhasGrade))
        return false;
    }
  }
  // The counter and the level must stay in range too, whatever bytes were accepted.
  return e.PalavrasRestantes <= kPalavras && e.Dificuldade >= 1 && e.Dificuldade <= 3;
}

TEST(ArquivoQZC, MutacoesAleatoriasNuncaDerrubamOLeitor) {
  const std::string a = arquivoExemplo();
  // Fixed seed, so a failing mutation number can be reproduced.
  std::mt19937 rng(20240531);
  auto ate = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int aceitos = 0, recusados = 0;
  for (int k = 0; k < 4000; ++k) {
    std::string m = a;
    // 0 flips bits, 1 only truncates, 2 writes random bytes, 3 flips bits and then truncates.
    const std::size_t tipo = ate(4);
    if (tipo != 1) {
      const std::size_t trocas = 1 + ate(4);
      for (std::size_t i = 0; i < trocas; ++i) {
        // Half of the flips land among the words, where the tags and lengths are.
        const std::size_t pos = ate(2) == 0 ? ate(1200) : ate(m.size());
        m[pos] = static_cast<char>(tipo == 2 ? ate(256) : m[pos] ^ (1 << ate(8)));
      }
    }
    // Any length from 0 to the full size, so every cut point is possible.
    if (tipo == 1 || tipo == 3) m.resize(ate(m.size() + 1));
    Estado e = estadoExemplo();
    const std::string antes = conteudo(e);
    const auto versao = versaoQZC(m);
    // An unrecognised header is still decoded as 4.0, so the decoder's own checks meet every
    // mutation.
    if (decodificarQZC(m, versao == VersaoQZC::Invalido ? VersaoQZC::V40 : versao, e)) {
      ++aceitos;
      // An accepted state must index inside the grids; a refused one must match the state before
      // decoding.
      ASSERT_TRUE(dentroDoTabuleiro(e)) << "mutação " << k;
    } else {
      ++recusados;
      ASSERT_TRUE(conteudo(e) == antes) << "mutação " << k;
    }
  }
  // Both outcomes must be exercised for the run to mean anything.
  EXPECT_GT(aceitos, 100);
  EXPECT_GT(recusados, 100);
}

}  // namespace
