/*
 * Exercises codificarCP2 and decodificarCP2 on a board generated with a scripted random source and
 * a fake clock. valores parses the encoded text back into tagged values, and montar writes such
 * values out again. Both use a vector whose slot 0 is unused, so v[i] is value i of the 1-based
 * layout, and a test can change one value and encode again. The tests check where each field sits,
 * that a save read back and saved again gives the same bytes, and that a foreign header is
 * reported as Invalido while out-of-range, mistyped or cut values are reported as Danificado.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/Gerador.h"
#include "wordsearch/core/Salvo.h"

using namespace cacapalavras;
using common::Value;

namespace {

// Entries 2, 5 and 17 are marked found and the count is set to 3 to match them, because the
// decoder rejects a count that disagrees with the marks. InicioJogo 900 makes the elapsed time a
// known value, which the tests then check.
Estado tabuleiro(bool expandido) {
  Estado e;
  limparModelo(e);
  auto pool = juntarListas(QZ_TRAMALEX_DIR, nomesListas(QZ_TRAMALEX_DIR));
  testing_support::ScriptedRandom rnd({}, 5);
  testing_support::FakeClock clock(1000.0f, 0.01f);
  // Generation has to finish, since every test after this reads the generated grid and words. The
  // parameters are the size, level 3, no forced direction and a start time of 1000.
  EXPECT_EQ(gerarCacaPalavras(e, *pool, {expandido, 3, 0, 1000.0f}, rnd, clock, nullptr), ResultadoGeracao::Concluida);
  e.JogoAtivo = kTrue;
  for (int k : {2, 5, 17}) e.TabelaPalavras[k].Encontrada = kTrue;
  e.PalavrasEncontradas = 3;
  e.PrimeiraPagina = kFalse;
  e.InicioJogo = 900.0f;
  // A name with non-ASCII letters shows that value 3 is stored in CP1252.
  e.ArquivoAtual = "/tmp/jogo ção.cp2";
  return e;
}

// The reader must accept exactly kValoresCP2 values and use up the whole string. An encoder that
// writes too few or too many values therefore fails here, before any index is checked.
std::vector<Value> valores(const std::string& dados) {
  common::ValueReader r(dados);
  auto v = r.take(kValoresCP2);
  EXPECT_TRUE(v);
  EXPECT_EQ(r.offset(), dados.size());
  // The empty value in slot 0 shifts the values so the layout's 1-based numbers index them
  // directly.
  std::vector<Value> out(1);
  out.insert(out.end(), v->begin(), v->end());
  return out;
}

// The file again from its 1-based values.
std::string montar(const std::vector<Value>& v) {
  std::string d;
  // Slot 0 is left out, so the result has only the layout's values.
  for (std::size_t i = 1; i < v.size(); ++i) common::appendValue(d, v[i]);
  return d;
}

}  // namespace

// Entry k takes the eight values from 10 + 8·(k−1): text, start column, start row, end column, end
// row, direction, length and found flag. Grid cell [c][r] is value 250 + (c−1)·25 + (r−1), then
// from 800 come the elapsed time, count, level, page flag and two text lines.
TEST(TramalexSalvoCP2, WritesTheNineHundredValuesOfTheLayout) {
  const Estado e = tabuleiro(false);
  // The date parts are given as day, month, year, hour, minute, second, and appear zero-padded in
  // value 2.
  const std::string dados = codificarCP2(e, 1000.5f, formatarDataHora(3, 7, 2024, 9, 5, 1));
  const auto v = valores(dados);
  EXPECT_EQ(v[1].text, common::utf8ToCp1252("Quiro Zembalotte - Caça-Palavras 1.0 ~ 2.0"));
  EXPECT_EQ(v[1].text.size(), 42u);
  EXPECT_EQ(v[2].text, "Data: 03/07/2024 - 09:05:01");
  EXPECT_EQ(v[3].text, common::utf8ToCp1252(e.ArquivoAtual));
  // These slots carry no data but still have to be present as empty values.
  for (int i : {4, 5, 6, 8, 9, 810, 900}) EXPECT_EQ(v[i].tag, common::Tag::Empty) << i;
  EXPECT_EQ(v[7].text, "Pequeno");
  const Entrada& p = e.TabelaPalavras[2];
  EXPECT_EQ(v[18].text, p.Texto);
  EXPECT_EQ(v[19].byte, p.ColunaInicio);
  EXPECT_EQ(v[20].byte, p.LinhaInicio);
  EXPECT_EQ(v[21].byte, p.ColunaFim);
  EXPECT_EQ(v[22].byte, p.LinhaFim);
  EXPECT_EQ(v[23].byte, p.Direcao);
  EXPECT_EQ(v[24].byte, p.Tamanho);
  EXPECT_EQ(v[25].tag, common::Tag::Bool);
  EXPECT_EQ(v[25].b, kTrue);
  // The flag of entry 30 is value 10 + 8·29 + 7 = 249, and entry 30 is not one of the three
  // entries marked found.
  EXPECT_EQ(v[249].b, kFalse);  // entry 30's flag
  EXPECT_EQ(v[250].byte, e.GradeCP[1][1]);
  EXPECT_EQ(v[251].byte, e.GradeCP[1][2]);
  EXPECT_EQ(v[275].byte, e.GradeCP[2][1]);
  // Column 22, row 25 gives 250 + 21·25 + 24 = 799, the last grid value.
  EXPECT_EQ(v[799].byte, e.GradeCP[22][25]);
  EXPECT_EQ(v[800].tag, common::Tag::Float);
  // The elapsed time is stored, not the start time: 1000.5 − 900 = 100.5.
  EXPECT_FLOAT_EQ(v[800].f, 100.5f);
  EXPECT_EQ(v[801].byte, 3);
  EXPECT_EQ(v[802].byte, 3);
  EXPECT_EQ(v[803].b, kFalse);
  EXPECT_EQ(v[804].text, "Nome = Quiro Zembalotte");
  EXPECT_EQ(v[805].text, "Tempo = 60 minutos");
}

// Both board sizes go through encode, decode and encode again.
TEST(TramalexSalvoCP2, OpensWhatItSavedAndSavesItAgainIdentically) {
  for (bool expandido : {false, true}) {
    const Estado e = tabuleiro(expandido);
    const std::string dados = codificarCP2(e, 1000.0f, "01/01/2024 - 00:00:00");
    Estado lido;
    // Value 3 is written from ArquivoAtual, so the second encoding only matches if the name is the
    // same.
    lido.ArquivoAtual = e.ArquivoAtual;
    ASSERT_EQ(decodificarCP2(dados, lido, 5000.0f), AberturaCP2::Aberto);
    EXPECT_EQ(lido.Expandido, e.Expandido);
    for (int c = 1; c <= 22; ++c)
      for (int r = 1; r <= 25; ++r) ASSERT_EQ(lido.GradeCP[c][r], e.GradeCP[c][r]) << c << "," << r;
    for (int k = 1; k <= kPalavras; ++k) {
      EXPECT_EQ(lido.TabelaPalavras[k].Texto, e.TabelaPalavras[k].Texto);
      EXPECT_EQ(lido.TabelaPalavras[k].Encontrada, e.TabelaPalavras[k].Encontrada);
      EXPECT_EQ(lido.TabelaPalavras[k].Direcao, e.TabelaPalavras[k].Direcao);
    }
    // The 100 seconds stored are taken from the new clock, 5000, which gives 4900. Encoding again
    // at 5000 stores 100 again, so the bytes compared below agree.
    EXPECT_FLOAT_EQ(lido.InicioJogo, 4900.0f);
    EXPECT_EQ(lido.PalavrasEncontradas, 3);
    EXPECT_EQ(lido.Dificuldade, 3);
    EXPECT_EQ(lido.PrimeiraPagina, kFalse);
    EXPECT_EQ(codificarCP2(lido, 5000.0f, "01/01/2024 - 00:00:00"), dados);
  }
}

TEST(TramalexSalvoCP2, EmptySizeValueIsAnExpandedBoardOfVersionOne) {
  const Estado e = tabuleiro(false);
  auto v = valores(codificarCP2(e, 1000.0f, "x"));
  // A size value left empty must still open, and it is read as an expanded board.
  v[7] = Value::empty();
  std::string dados;
  for (std::size_t i = 1; i < v.size(); ++i) common::appendValue(dados, v[i]);
  Estado lido;
  ASSERT_EQ(decodificarCP2(dados, lido, 1000.0f), AberturaCP2::Aberto);
  EXPECT_EQ(lido.Expandido, kTrue);
}

TEST(TramalexSalvoCP2, ForeignHeaderIsInvalid) {
  std::string dados;
  common::appendValue(dados, Value::ofText("Quiro Zembalotte - Palavras-Rovavevu 4.0"));
  Estado e;
  // An empty input has no header at all, and counts as Invalido, like a foreign one, rather than
  // Danificado.
  EXPECT_EQ(decodificarCP2(dados, e, 0.0f), AberturaCP2::Invalido);
  EXPECT_EQ(decodificarCP2("", e, 0.0f), AberturaCP2::Invalido);
}

// The base is an expanded board, so column 23 and row 26 each lie one past the 22 × 25 grid. The
// cases also reject directions outside 1..8, a length that disagrees with the ends, a count of 31,
// level 4, a value of the wrong type in a field, and NaN.
TEST(TramalexSalvoCP2, DamagedValuesAreReportedNeverFollowed) {
  const Estado e = tabuleiro(true);
  const auto base = valores(codificarCP2(e, 1000.0f, "x"));
  struct Caso {
    const char* nome;
    int indice;
    Value valor;
  } casos[] = {
      {"start column 0", 11, Value::ofByte(0)},
      {"start column 23", 11, Value::ofByte(23)},
      {"end row 26", 14, Value::ofByte(26)},
      {"direction 0", 15, Value::ofByte(0)},
      {"direction 9", 15, Value::ofByte(9)},
      {"length off by one", 16, Value::ofByte(static_cast<std::uint8_t>(e.TabelaPalavras[1].Tamanho + 1))},
      {"count 31", 801, Value::ofByte(31)},
      {"level 4", 802, Value::ofByte(4)},
      {"text where a byte stands", 12, Value::ofText("X")},
      {"byte where the word stands", 10, Value::ofByte(3)},
      {"float NaN", 800, Value::ofFloat(std::numeric_limits<float>::quiet_NaN())},
      {"grid cell as text", 300, Value::ofText("A")},
  };
  for (const auto& c : casos) {
    auto v = base;
    // Only one value changes in each case, so the result depends on that field alone.
    v[static_cast<std::size_t>(c.indice)] = c.valor;
    Estado lido;
    EXPECT_EQ(decodificarCP2(montar(v), lido, 0.0f), AberturaCP2::Danificado) << c.nome;
  }
  const std::string inteiro = montar(base);
  // Cut anywhere after the header, or a string length running past the end.
  for (std::size_t n : {std::size_t{44}, std::size_t{60}, inteiro.size() / 2, inteiro.size() - 1}) {
    Estado lido;
    // Every one of these prefixes has to be reported as Danificado.
    EXPECT_EQ(decodificarCP2(inteiro.substr(0, n), lido, 0.0f), AberturaCP2::Danificado) << n;
  }
  std::string longo = inteiro;
  longo[48] = '\xFF';  // value 2's length (value 1 takes bytes 0..45, its tag 46..47)
  longo[49] = '\xFF';
  Estado lido;
  EXPECT_EQ(decodificarCP2(longo, lido, 0.0f), AberturaCP2::Danificado);
  std::string tag = inteiro;
  tag[46] = 99;  // value 2's tag
  EXPECT_EQ(decodificarCP2(tag, lido, 0.0f), AberturaCP2::Danificado);
}

TEST(TramalexSalvoCP2, BoardsThatCouldNeverBeFinishedAreDamaged) {
  // On a "Pequeno" board a word reaching column 20 lies off the board, and a found count
  // that disagrees with the words marked found ends the game early or never.
  const Estado e = tabuleiro(false);
  const auto base = valores(codificarCP2(e, 1000.0f, "x"));
  // Entry 1 as a word of `tam` letters from (ci, li), to the right or downwards.
  auto palavra = [&](int ci, int li, int tam = 2, int dir = 1) {
    auto v = base;
    // The direction number indexes kDirecoes, and the end is start + (tam−1)·step. For example,
    // palavra(18, 1, 3) moving right ends at column 20.
    const Passo p = kDirecoes[static_cast<std::size_t>(dir)];
    v[11] = Value::ofByte(static_cast<std::uint8_t>(ci));
    v[12] = Value::ofByte(static_cast<std::uint8_t>(li));
    v[13] = Value::ofByte(static_cast<std::uint8_t>(ci + (tam - 1) * p.dx));
    v[14] = Value::ofByte(static_cast<std::uint8_t>(li + (tam - 1) * p.dy));
    v[15] = Value::ofByte(static_cast<std::uint8_t>(dir));
    v[16] = Value::ofByte(static_cast<std::uint8_t>(tam));
    return v;
  };
  struct Caso {
    const char* nome;
    std::vector<Value> v;
    AberturaCP2 esperado;
  };
  auto contagem = [&](int n) {
    auto v = base;
    v[801] = Value::ofByte(static_cast<std::uint8_t>(n));
    return v;
  };
  auto grande = palavra(19, 1);
  // The same word up to column 20 opens once value 7 names the larger board.
  grande[7] = Value::ofText("Grande");
  // Going by these cases, a Pequeno board accepts columns up to 18 and rows up to 20.
  const Caso casos[] = {
      {"word at columns 17-18", palavra(17, 1), AberturaCP2::Aberto},
      {"word at columns 19-20", palavra(19, 1), AberturaCP2::Danificado},
      // Starting inside and running off the edge is as damaged as starting outside.
      {"word at columns 18-19", palavra(18, 1), AberturaCP2::Danificado},
      {"word at columns 18-20", palavra(18, 1, 3), AberturaCP2::Danificado},
      {"word down rows 19-21", palavra(3, 19, 3, 2), AberturaCP2::Danificado},
      {"word down rows 18-20", palavra(3, 18, 3, 2), AberturaCP2::Aberto},
      {"word at row 21", palavra(3, 21), AberturaCP2::Danificado},
      {"word at row 20", palavra(3, 20), AberturaCP2::Aberto},
      {"the same word on a Grande board", grande, AberturaCP2::Aberto},
      {"count 2 with 3 marked", contagem(2), AberturaCP2::Danificado},
      {"count 4 with 3 marked", contagem(4), AberturaCP2::Danificado},
      {"count 3 with 3 marked", contagem(3), AberturaCP2::Aberto},
  };
  for (const auto& c : casos) {
    Estado lido;
    EXPECT_EQ(decodificarCP2(montar(c.v), lido, 0.0f), c.esperado) << c.nome;
  }
}
