// Word database editor logic on real files, and the *.pcp custom word files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/ArquivoPCP.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/EditorBanco.h"
#include "support/Fakes.h"

using namespace rovavevu;
using testing_support::TempDir;

namespace {

// Converts a UTF-8 literal to code page 1252 bytes, so accented test text matches the single-byte
// strings the word and record functions take and return.
std::string cp(const char* utf8) { return common::utf8ToCp1252(utf8); }

// Builds a record with fixed medium "m" and hard "d" clues; the easy clue defaults to "f", so two
// records with the same word can still differ, as "CASA / a" and "CASA / f" do in the sort test.
RegistroPalavra reg(const char* palavra, const char* facil = "f") { return novoRegistro(cp(palavra), cp(facil), "m", "d"); }

// Member order matters: dir must be built before arquivo asks it for a path, and arquivo before
// editor is bound to it, so each Banco gets its own fresh folder and database.
struct Banco {
  TempDir dir;
  std::filesystem::path arquivo = dir.file("Palavras.Dat");
  EditorBanco editor{arquivo};

  // Writes the records straight to disk without going through the editor, so it must be called
  // before editor.abrir() for the editor to see them.
  void gravar(const std::vector<RegistroPalavra>& r) { std::ofstream(arquivo, std::ios::binary) << codificarBanco(r); }
  // Re-reads the file, so assertions check what was persisted rather than the editor's memory.
  std::vector<RegistroPalavra> noDisco() const { return lerBanco(arquivo); }
  // The word field is padded with spaces, so it is trimmed before comparing.
  std::string palavraAtual() const { return common::trimSpaces(editor.RegistroEditado.Palavra); }
};

}  // namespace

// -1 means the key is refused. Lower-case letters, accented ones included, map to a code 0x20
// lower (0xE7 → 0xC7). ñ, æ and ø are refused even though they are letters. The control keys 8, 9
// and 13 pass through unchanged.
TEST(EditorBancoTeclas, WordKeysAreUpperCasedAndEverythingElseRefused) {
  struct Caso {
    unsigned char tecla;
    int esperado;
  } casos[] = {{'a', 'A'},   {'Z', 'Z'},   {0xE7, 0xC7} /* ç → Ç */, {0xE3, 0xC3} /* ã → Ã */,
               {0xFC, 0xDC}, {0xF1, -1} /* ñ */, {0xE6, -1} /* æ */, {0xF8, -1} /* ø */,
               {'1', -1},    {' ', -1},   {'-', -1},   {'\'', -1},  {0xD7, -1} /* × */,
               {8, 8},       {9, 9},      {13, 13}};
  // The key code is streamed into the failure message to show which case broke.
  for (const auto& c : casos) EXPECT_EQ(filtrarTeclaPalavra(c.tecla), c.esperado) << int(c.tecla);
}

// Unlike the key filter, which refuses characters one by one, this drops spaces, hyphens, digits
// and refused letters from the whole text. So "niño" becomes "NIO", and an all-digit text ends up
// empty.
TEST(EditorBancoTeclas, LeavingAWordFieldKeepsOnlyWordLettersUpperCased) {
  EXPECT_EQ(normalizarPalavra(cp("  a-b 1c  ")), "ABC");
  EXPECT_EQ(normalizarPalavra(cp("coração")), cp("CORAÇÃO"));
  EXPECT_EQ(normalizarPalavra(cp("niño")), "NIO");
  EXPECT_EQ(normalizarPalavra("123"), "");
}

// -1 means no file at all; 0, 100 and 127 bytes are all shorter than one 128-byte record. Each
// case expects the file to be rewritten as exactly one default record dated "Novembro de 1998",
// shown as record 1. A new Banco per pass gives each case a fresh folder.
TEST(EditorBanco, MissingEmptyOrShortFileGetsTheDefaultRecord) {
  for (int tamanho : {-1, 0, 100, 127}) {
    Banco b;
    if (tamanho >= 0) std::ofstream(b.arquivo, std::ios::binary) << std::string(static_cast<std::size_t>(tamanho), 'x');
    ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok) << tamanho;
    const auto disco = b.noDisco();
    ASSERT_EQ(disco.size(), 1u) << tamanho;
    EXPECT_EQ(std::filesystem::file_size(b.arquivo), 128u);
    EXPECT_EQ(disco[0], registroPadrao("Novembro de 1998"));
    EXPECT_EQ(common::trimSpaces(disco[0].Palavra), "AUTOR");
    EXPECT_EQ(common::trimSpaces(disco[0].DicaFacil), "Quiro Zembalotte");
    // The medium clue must fit the 32-character field once trailing spaces are trimmed.
    EXPECT_LE(common::trimRightSpaces(disco[0].DicaMedia).size(), 32u);
    EXPECT_EQ(b.editor.RegistroAtual, 1);
    EXPECT_EQ(b.palavraAtual(), "AUTOR");
  }
}

// Records are numbered from 1; records 1, 3 and 5 are blank, so only 2 and 4 can be shown.
TEST(EditorBanco, BrowsingSkipsBlankRecordsAndWrapsBothWays) {
  Banco b;
  b.gravar({RegistroPalavra{}, reg("CASA"), RegistroPalavra{}, reg("BOLA"), RegistroPalavra{}});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  EXPECT_EQ(b.editor.RegistroAtual, 2);  // record 1 is blank: the first entry after it
  b.editor.proxima();
  EXPECT_EQ(b.editor.RegistroAtual, 4);
  EXPECT_EQ(b.palavraAtual(), "BOLA");
  b.editor.proxima();  // 5 is blank, wraps to 1 (blank), then 2
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  b.editor.anterior();  // 1 blank, wraps to 5 (blank), then 4
  EXPECT_EQ(b.editor.RegistroAtual, 4);
  // Sentido keeps the direction of the last move, -1 after anterior.
  EXPECT_EQ(b.editor.Sentido, -1);
}

// Deleting blanks the record on disk instead of removing it, so the file keeps two blank records
// until ReorganizarPalavras compacts it. With no entry left, compacting writes a default dated
// "Janeiro de 1998", not the "Novembro de 1998" one used when the file is opened.
TEST(EditorBanco, DeletingEveryEntryShowsABlankRecordThenClosingWritesTheJanuaryDefault) {
  Banco b;
  b.gravar({reg("CASA"), reg("BOLA")});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  ASSERT_TRUE(b.editor.excluir());
  EXPECT_EQ(b.palavraAtual(), "BOLA");
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  ASSERT_TRUE(b.editor.excluir());
  EXPECT_EQ(b.palavraAtual(), "");
  EXPECT_EQ(b.editor.RegistroAtual, 1);
  EXPECT_EQ(b.noDisco(), (std::vector<RegistroPalavra>{RegistroPalavra{}, RegistroPalavra{}}));
  ASSERT_TRUE(b.editor.ReorganizarPalavras());
  EXPECT_EQ(b.noDisco(), std::vector<RegistroPalavra>{registroPadrao("Janeiro de 1998")});
}

// With records 2 and 4 blank, nova takes 2 and the count stays 4. With no blank record, it appends
// record 3 and the file grows to 384 bytes at once, before anything is saved.
TEST(EditorBanco, NovaReusesTheLowestBlankRecordOrAppendsOne) {
  Banco b;
  b.gravar({reg("CASA"), RegistroPalavra{}, reg("BOLA"), RegistroPalavra{}});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  ASSERT_TRUE(b.editor.nova());
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  EXPECT_EQ(b.editor.contagem(), 4);

  Banco cheio;
  cheio.gravar({reg("CASA"), reg("BOLA")});
  ASSERT_EQ(cheio.editor.abrir(), EditorBanco::Resultado::Ok);
  ASSERT_TRUE(cheio.editor.nova());
  EXPECT_EQ(cheio.editor.RegistroAtual, 3);
  EXPECT_EQ(std::filesystem::file_size(cheio.arquivo), 3u * 128u);
  // The reserved slot takes the typed entry when saved.
  std::string campo = "lua";
  // False means the typed word matches no other entry. The field is rewritten in place to its
  // normalized form.
  EXPECT_FALSE(cheio.editor.sairDaPalavra(campo));
  EXPECT_EQ(campo, "LUA");
  // Clue 1 is the easy clue: the saved record has it second, with empty medium and hard clues
  // because the reserved slot started blank.
  cheio.editor.sairDaDica(1, cp("Satélite"));
  ASSERT_TRUE(cheio.editor.SalvarPalavra());
  EXPECT_EQ(cheio.noDisco()[2], novoRegistro("LUA", cp("Satélite"), "", ""));
}

// "bola" normalizes to BOLA, which matches record 2. The call returns true and moves the editor
// there.
TEST(EditorBanco, TypingAnExistingWordBringsUpItsEntry) {
  Banco b;
  b.gravar({reg("CASA"), reg("BOLA"), RegistroPalavra{}});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  std::string campo = "bola";
  EXPECT_TRUE(b.editor.sairDaPalavra(campo));
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  EXPECT_EQ(b.palavraAtual(), "BOLA");

  // Its own word again, or a new word, stays on the record (a new word renames on save).
  campo = "BOLA";
  EXPECT_FALSE(b.editor.sairDaPalavra(campo));
  campo = "b-o-l-a-s";
  EXPECT_FALSE(b.editor.sairDaPalavra(campo));
  EXPECT_EQ(campo, "BOLAS");
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  // A paste that cleans down to nothing must not land on the blank record 3.
  campo = "123";
  EXPECT_FALSE(b.editor.sairDaPalavra(campo));
  EXPECT_EQ(b.editor.RegistroAtual, 2);
  EXPECT_TRUE(registroEmBranco(b.editor.RegistroEditado));
}

// Nine records go in: record 2 is blank, and record 5 has a clue but no word. Both are dropped,
// leaving 7 entries and 7 × 128 = 896 bytes.
TEST(EditorBanco, ClosingLeavesOnlyEntriesSortedByWordWithNoGaps) {
  Banco b;
  b.gravar({reg("PEDRA"), RegistroPalavra{}, reg("casa"), reg("ÁGUA"), novoRegistro("", "clue left", "", ""),
            reg("AGULHA"), reg("AGORA"), reg("CASA", "a"), reg("BOLA")});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  ASSERT_TRUE(b.editor.ReorganizarPalavras());
  std::vector<std::string> palavras;
  // Converted back to UTF-8 so the expected list can be written with plain literals.
  for (const auto& r : b.noDisco()) palavras.push_back(common::cp1252ToUtf8(common::trimSpaces(r.Palavra)));
  // Case-insensitive on the whole record: "CASA / a" before "casa / f" before ... ; the
  // accented Á sorts with its base letter.
  EXPECT_EQ(palavras, (std::vector<std::string>{"AGORA", "ÁGUA", "AGULHA", "BOLA", "CASA", "casa", "PEDRA"}));
  EXPECT_EQ(std::filesystem::file_size(b.arquivo), 7u * 128u);
}

// The in-memory records are snapshotted before the file is replaced by a non-empty folder. That
// folder can be neither overwritten nor removed, so each of the four writing operations must
// return false and leave both sides as they were.
TEST(EditorBanco, AFailedWriteChangesNeitherTheFileNorTheEditor) {
  Banco b;
  b.gravar({reg("CASA"), reg("BOLA")});
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  const auto antes = b.editor.registros();
  // The database turns into a folder that cannot be replaced: every write must fail.
  std::filesystem::remove(b.arquivo);
  std::filesystem::create_directory(b.arquivo);
  std::ofstream(b.arquivo / "x") << "x";
  // An edited record is set so SalvarPalavra has something to try to write.
  b.editor.RegistroEditado = reg("NOVA");
  EXPECT_FALSE(b.editor.SalvarPalavra());
  EXPECT_FALSE(b.editor.nova());
  EXPECT_FALSE(b.editor.excluir());
  EXPECT_FALSE(b.editor.ReorganizarPalavras());
  EXPECT_EQ(b.editor.registros(), antes);
  EXPECT_EQ(b.editor.RegistroAtual, 1);
  EXPECT_TRUE(std::filesystem::exists(b.arquivo / "x"));
}

// Mode 0444 makes the file read-only. The expected failure reason is ReadOnlyFile, and both the
// bytes and the mode bits must survive. Masking with 07777 keeps the setuid, setgid and sticky
// bits in the comparison.
TEST(EditorBanco, ReadOnlyDatabaseIsNeverReplaced) {
  // Root could rename over it; the writer reads the mode and refuses like anyone else.
  Banco b;
  b.gravar({reg("CASA"), reg("BOLA")});
  ::chmod(b.arquivo.c_str(), 0444);
  const auto antes = common::readFile(b.arquivo);
  ASSERT_EQ(b.editor.abrir(), EditorBanco::Resultado::Ok);
  b.editor.RegistroEditado = reg("NOVA");
  EXPECT_FALSE(b.editor.SalvarPalavra());
  EXPECT_EQ(b.editor.ultimaFalha().failure, common::WriteFailure::ReadOnlyFile);
  EXPECT_FALSE(b.editor.ReorganizarPalavras());
  EXPECT_EQ(common::readFile(b.arquivo), antes);
  struct stat st {};
  ::stat(b.arquivo.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A folder at the database path cannot be read. A regular file where the parent folder should be
// means the default record cannot be created, so nothing is loaded and the count is 0.
TEST(EditorBanco, UnreadableOrUnwritableDatabaseIsReported) {
  Banco pasta;
  std::filesystem::create_directory(pasta.arquivo);
  EXPECT_EQ(pasta.editor.abrir(), EditorBanco::Resultado::FalhaLeitura);

  TempDir dir;
  std::ofstream(dir.file("arquivo")) << "x";  // a plain file where a folder should be
  EditorBanco semPasta(std::filesystem::path(dir.file("arquivo")) / "Palavras.Dat");
  EXPECT_EQ(semPasta.abrir(), EditorBanco::Resultado::FalhaGravacao);
  EXPECT_EQ(semPasta.contagem(), 0);
}

namespace {

// Fills all 26 rows. Words are "PALAVRÃ" plus A, B, C… Easy clues are "facil i". Medium clues are
// accented on even rows and empty on odd ones. Hard clues are 32 copies of one letter, cycling
// a–z. Row 3's easy clue is emptied to cover an empty line.
ConjuntoPersonalizado exemplo() {
  ConjuntoPersonalizado c;
  for (int i = 0; i < kPalavras; ++i)
    c[i] = {cp("PALAVRÃ") + std::string(1, static_cast<char>('A' + i)), "facil " + std::to_string(i),
            i % 2 ? "" : cp("média com acentuação"), std::string(32, static_cast<char>('a' + i % 26))};
  c[3].DicaFacil = "";
  return c;
}

// Splits on CRLF, advancing past each separator. For "a\r\nb\r\n" it yields {"a","b"} and ends
// with inicio 6 == size. A trailing unterminated line fails the expectation instead of being
// dropped.
std::vector<std::string> linhasCRLF(const std::string& s) {
  std::vector<std::string> out;
  std::size_t inicio = 0;
  for (std::size_t p; (p = s.find("\r\n", inicio)) != std::string::npos; inicio = p + 2) out.push_back(s.substr(inicio, p - inicio));
  EXPECT_EQ(inicio, s.size()) << "nothing may follow the last line end";
  return out;
}

}  // namespace

TEST(ArquivoPCP, WritesTheHeaderAndFourLinesPerRow) {
  const auto c = exemplo();
  const auto linhas = linhasCRLF(codificarPCP(c));
  // 105 = one header line + 4 lines × 26 rows.
  ASSERT_EQ(linhas.size(), 105u);
  EXPECT_EQ(linhas[0], "Quiro Zembalotte - Palavras-Rovavevu 4.0");
  EXPECT_EQ(linhas[0].size(), 40u);
  for (int i : {0, 3, 25}) {
    EXPECT_EQ(linhas[1 + 4 * i], c[i].Palavra);
    EXPECT_EQ(linhas[2 + 4 * i], c[i].DicaFacil);
    EXPECT_EQ(linhas[3 + 4 * i], c[i].DicaMedia);
    EXPECT_EQ(linhas[4 + 4 * i], c[i].DicaDificil);
  }
  EXPECT_EQ(linhas[2 + 4 * 3], "");  // an empty clue is an empty line
  EXPECT_EQ(decodificarPCP(codificarPCP(c)), c);
  // Lines ended by a bare carriage return read the same.
  std::string soCR = codificarPCP(c);
  // Each pass finds a CRLF at p and erases the LF at p+1, leaving a bare CR; the loop stops when
  // none remain.
  for (std::size_t p; (p = soCR.find("\r\n")) != std::string::npos;) soCR.erase(p + 1, 1);
  EXPECT_EQ(decodificarPCP(soCR), c);
}

// Refused inputs: empty text, the header in lower case, version 3.0, a trailing space, a million
// characters with no line end, and a blank line before the header. The header must be the exact
// first line.
TEST(ArquivoPCP, RefusesAnythingWithoutTheExactHeader) {
  const std::string bom = codificarPCP(exemplo());
  for (const std::string& ruim : {std::string(), std::string("quiro zembalotte - palavras-rovavevu 4.0\r\n"),
                                  std::string("Quiro Zembalotte - Palavras-Rovavevu 3.0\r\n"),
                                  std::string("Quiro Zembalotte - Palavras-Rovavevu 4.0 \r\n"),
                                  std::string(1000000, 'Q'), std::string("\r\n") + bom})
    EXPECT_FALSE(decodificarPCP(ruim).has_value()) << ruim.substr(0, 45);
}

TEST(ArquivoPCP, ShortLongAndOverfullFilesAreReadWithoutFailing) {
  // Cut in the middle of row 2's medium clue: what is missing stays empty.
  const auto c = exemplo();
  const std::string bom = codificarPCP(c);
  // find returns the first "facil 2", in row 2 (before "facil 20"). Adding 3 keeps "fac", so
  // everything after that is missing.
  const auto cortado = decodificarPCP(bom.substr(0, bom.find(c[2].DicaFacil) + 3));
  ASSERT_TRUE(cortado.has_value());
  EXPECT_EQ((*cortado)[1], c[1]);
  EXPECT_EQ((*cortado)[2].Palavra, c[2].Palavra);
  EXPECT_EQ((*cortado)[2].DicaFacil, "fac");
  EXPECT_EQ((*cortado)[2].DicaMedia, "");
  EXPECT_EQ((*cortado)[25], LinhaPersonalizada{});
  // The header alone, with no line end, reads as a fully empty set.
  EXPECT_EQ(decodificarPCP(std::string(kCabecalhoPCP)).value(), ConjuntoPersonalizado{});

  // Overlong lines are cut to what the fields hold; bad word characters are dropped;
  // lines past the 105th are ignored.
  std::string longo = std::string(kCabecalhoPCP) + "\r\n" + std::string(5000, 'w') + "-1 x\r\n" +
                      std::string(5000, 'c') + "\r\n";
  const auto l = decodificarPCP(longo).value();
  EXPECT_EQ(l[0].Palavra, std::string(16, 'W'));
  EXPECT_EQ(l[0].DicaFacil, std::string(32, 'c'));
  EXPECT_EQ(decodificarPCP(bom + "EXTRA\r\nMAIS\r\n"), c);
}

// Returns the index of the first row whose word has fewer than two letters, or -1. Row 5 ("A") is
// found before row 9 (""), and row 9 once row 5 is fixed.
TEST(ArquivoPCP, CriarNeedsTwoLettersInEveryRowAndFillsTheCustomSet) {
  auto c = exemplo();
  EXPECT_EQ(primeiraPalavraCurta(c), -1);
  c[5].Palavra = "A";
  c[9].Palavra = "";
  EXPECT_EQ(primeiraPalavraCurta(c), 5);
  c[5].Palavra = "AB";
  EXPECT_EQ(primeiraPalavraCurta(c), 9);

  c = exemplo();
  // A 40-character hard clue is stored cut to 32. Rows land at 1-based indexes (row 0 → [1], row
  // 25 → [26]), padded to fixed width, so row 3's empty easy clue becomes 32 spaces at [4].
  c[0].DicaDificil = std::string(40, 'x');
  Estado e;
  usarPersonalizado(c, e);
  EXPECT_EQ(e.ModoPersonalizado, kTrue);
  EXPECT_EQ(e.PalavrasPersonalizadas[1].Palavra, campoFixo(c[0].Palavra));
  EXPECT_EQ(e.PalavrasPersonalizadas[1].DicaDificil, std::string(32, 'x'));
  EXPECT_EQ(e.PalavrasPersonalizadas[26].DicaFacil, campoFixo("facil 25"));
  EXPECT_EQ(e.PalavrasPersonalizadas[4].DicaFacil, std::string(32, ' '));
}
