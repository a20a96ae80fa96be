/*
 * Tests the word-list file format and its helpers. Lists are encoded to bytes, decoded with an
 * error code, written over existing files and found by name in a folder. They are also sorted,
 * checked word by word and pooled across several files. The last test reads every list in the
 * shipped folder and checks that each obeys the same rules the editor applies. Words are one byte
 * per letter in Windows-1252, so test text goes through cp first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/ListaCP.h"

using namespace cacapalavras;

namespace {
std::string cp(const char* utf8) { return common::utf8ToCp1252(utf8); }
// Every encoded list ends with this 59-byte trailer after its words.
const std::string kAssinatura = cp(" Quiro Zembalotte - Caça-Palavras 2.0 - Arquivo de Palavras");
}  // namespace

TEST(TramalexListaCP, EncodesTheDocumentedExampleByteForByte) {
  const std::string bytes = codificarListaCP({"CASA", cp("ÁGUA")});
  ASSERT_EQ(kAssinatura.size(), 59u);
  // Layout: a 16-bit count holding the number of words minus one, then, for each word, a
  // little-endian 16-bit length and its bytes. That gives 2 + 2 × (2 + 4) = 14 bytes, and the
  // trailer makes 73.
  const std::string esperado = std::string("\x01\x00\x04\x00" "CASA" "\x04\x00" "\xC1" "GUA", 14) + kAssinatura;
  EXPECT_EQ(bytes, esperado);
  EXPECT_EQ(bytes.size(), 73u);
  const auto lida = decodificarListaCP(bytes);
  ASSERT_TRUE(lida.ok());
  EXPECT_EQ(lida.palavras, (Palavras{"CASA", cp("ÁGUA")}));
}

TEST(TramalexListaCP, OneWordListIsStoredWithCountZero) {
  const std::string bytes = codificarListaCP({"SOL"});
  // One word gives count 0, a 2-byte length, 3 letters and the trailer.
  EXPECT_EQ(bytes.size(), 2u + 2u + 3u + 59u);
  EXPECT_EQ(common::getU16(bytes, 0), 0);
  EXPECT_TRUE(editorAceita(bytes));
}

TEST(TramalexListaCP, EditorAcceptsCountsFromZeroTo16000Only) {
  // Builds a file holding only the count field, which is all the editor check needs.
  auto cabecalho = [](std::int16_t n) {
    std::string s;
    common::putI16(s, n);
    return s;
  };
  // The count, read as signed, must be 0 to 16000, that is 1 to 16001 words. An empty file has no
  // count and is refused.
  EXPECT_TRUE(editorAceita(cabecalho(0)));
  EXPECT_TRUE(editorAceita(cabecalho(16000)));
  EXPECT_FALSE(editorAceita(cabecalho(16001)));
  EXPECT_FALSE(editorAceita(cabecalho(-1)));
  EXPECT_FALSE(editorAceita(cabecalho(-32768)));
  EXPECT_FALSE(editorAceita(""));
}

TEST(TramalexListaCP, DamagedDataIsAnErrorNeverACrash) {
  std::string negativa;
  common::putI16(negativa, -5);
  EXPECT_EQ(decodificarListaCP(negativa).erro, ErroLista::ContagemNegativa);
  // The header holds 2, and the three 4-letter words take 3 × 6 = 18 bytes after it.
  const std::string completa = codificarListaCP({"CASA", "BOLA", "DADO"});
  // Every cut inside the words: a missing length or a length running past the end.
  for (std::size_t n = 0; n < 2 + 3 * 6; ++n)
    EXPECT_EQ(decodificarListaCP(completa.substr(0, n)).erro, ErroLista::Truncado) << n;
  std::string longa = completa.substr(0, 2);
  // 60000 is read as an unsigned length rather than a negative count, and it runs past the two
  // bytes that follow.
  common::putU16(longa, 60000);
  longa += "AB";
  EXPECT_EQ(decodificarListaCP(longa).erro, ErroLista::Truncado);
  // The signature is never read: a file cut right after the last word is fine.
  EXPECT_TRUE(decodificarListaCP(completa.substr(0, 2 + 3 * 6)).ok());
}

TEST(TramalexListaCP, ShorterListOverALongerFileKeepsTheOldTailAndReadsBackExactly) {
  testing_support::TempDir dir;
  const auto arquivo = common::pathFromUtf8(dir.file("Teste.CP"));
  const Palavras longa = {"ABACATE", "BANANA", "CAJU", "DAMASCO", "FIGO"};
  ASSERT_TRUE(gravarListaCP(arquivo, longa));
  const std::string antes = *common::readFile(arquivo);
  // The shorter list is written in place without shrinking the file, so the old bytes past its end
  // stay.
  ASSERT_TRUE(gravarListaCP(arquivo, {"UVA"}));
  const std::string depois = *common::readFile(arquivo);
  EXPECT_EQ(depois.size(), antes.size());
  const std::string nova = codificarListaCP({"UVA"});
  EXPECT_EQ(depois.substr(0, nova.size()), nova);
  EXPECT_EQ(depois.substr(nova.size()), antes.substr(nova.size()));
  // Reading stops after the counted words, so the stale tail is never seen.
  EXPECT_EQ(lerListaCP(arquivo).palavras, Palavras{"UVA"});
}

TEST(TramalexListaCP, ListsAreFoundByExtensionIgnoringCaseAndSortedByName) {
  testing_support::TempDir dir;
  for (const char* nome : {"Zebra.CP", "abelha.cp", "Água.Cp", "nota.txt", "X.CPX"})
    ASSERT_TRUE(common::writeFileAtomic(common::pathFromUtf8(dir.file(nome)), codificarListaCP({"AB"})));
  // Only a .cp extension counts, in any case, while .txt and .CPX are skipped. Names come back
  // without the extension, ordered ignoring case.
  EXPECT_EQ(nomesListas(dir.path()), (std::vector<std::string>{"abelha", "Água", "Zebra"}));
  EXPECT_EQ(lerListaCP(arquivoLista(dir.path(), "ABELHA")).palavras, Palavras{"AB"});
}

TEST(TramalexListaCP, SortsCaseInsensitivelyWithAccentsBesideTheirLetter) {
  Palavras p = {cp("ÁGUA"), "AGULHA", "AGORA", "ZERO", cp("ÉGUA"), "EGUA", "abc", cp("ÇAPA"), "CASA"};
  ordenar(p);
  // Letters compare without case, and an accented letter compares as its base letter, so ÁGUA
  // falls between AGORA and AGULHA and ÇAPA precedes CASA. On a full tie, as with EGUA and ÉGUA,
  // the plain form comes first.
  EXPECT_EQ(p, (Palavras{"abc", "AGORA", cp("ÁGUA"), "AGULHA", cp("ÇAPA"), "CASA", "EGUA", cp("ÉGUA"), "ZERO"}));
}

TEST(TramalexListaCP, PoolJoinsListsInOrderAndRefusesMoreThan32767Words) {
  testing_support::TempDir dir;
  ASSERT_TRUE(common::writeFileAtomic(dir.file("A.CP"), codificarListaCP({"UM", "DOIS"})));
  ASSERT_TRUE(common::writeFileAtomic(dir.file("B.CP"), codificarListaCP({"TRES"})));
  EXPECT_EQ(*juntarListas(dir.path(), {"A", "B"}), (Palavras{"UM", "DOIS", "TRES"}));
  // One missing list makes the whole pool fail instead of returning the others.
  EXPECT_FALSE(juntarListas(dir.path(), {"A", "Falta"}));

  // 16001 is the largest count a single file may hold. Two such files give 32002 words, and a
  // third would give 48003, past 32767.
  Palavras grande(16001, "AB");
  ASSERT_TRUE(common::writeFileAtomic(dir.file("G1.CP"), codificarListaCP(grande)));
  ASSERT_TRUE(common::writeFileAtomic(dir.file("G2.CP"), codificarListaCP(grande)));
  EXPECT_EQ(juntarListas(dir.path(), {"G1", "G2"})->size(), 32002u);
  EXPECT_FALSE(juntarListas(dir.path(), {"G1", "G2", "G1"}));
}

TEST(TramalexListaCP, WordRuleOfTheEditor) {
  EXPECT_FALSE(motivoPalavraInvalida("AB"));
  EXPECT_FALSE(motivoPalavraInvalida(cp("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒ")));
  EXPECT_FALSE(motivoPalavraInvalida(cp("ÓÔÕÖÙÚÛÜ")));
  // Words must have 2 to 16 letters, all capitals A to Z or the accented capitals above.
  // Lowercase, spaces, hyphens, digits and other Latin-1 letters are rejected.
  for (const char* ruim : {"A", "ABCDEFGHIJKLMNOPQ", "ab", "A B", "A-B", "A1", "ÆB", "ÑA", "ØA", "×A", "ÐA"})
    EXPECT_TRUE(motivoPalavraInvalida(cp(ruim))) << ruim;
}

TEST(TramalexListasDistribuidas, EveryShippedListReadsBackSortedValidAndUnique) {
  const auto nomes = nomesListas(QZ_TRAMALEX_DIR);
  ASSERT_GE(nomes.size(), 5u);
  for (const auto& nome : nomes) {
    const auto arquivo = arquivoLista(QZ_TRAMALEX_DIR, nome);
    const auto dados = common::readFile(arquivo);
    ASSERT_TRUE(dados) << nome;
    EXPECT_TRUE(editorAceita(*dados)) << nome;
    const auto lida = decodificarListaCP(*dados);
    ASSERT_TRUE(lida.ok()) << nome;
    EXPECT_GE(lida.palavras.size(), 40u) << nome;
    EXPECT_TRUE(std::is_sorted(lida.palavras.begin(), lida.palavras.end(), precede)) << nome;
    EXPECT_EQ(std::set<std::string>(lida.palavras.begin(), lida.palavras.end()).size(), lida.palavras.size()) << nome;
    bool acentuada = false;
    for (const auto& p : lida.palavras) {
      EXPECT_FALSE(motivoPalavraInvalida(p)) << nome << ": " << common::cp1252ToUtf8(p);
      // In Windows-1252, bytes 192 and up are the accented letters, so this flags any list with at
      // least one accented word.
      acentuada = acentuada || std::any_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) >= 192; });
    }
    EXPECT_TRUE(acentuada) << nome;
    // Files are checked to end with the trailer even though decoding never reads it.
    EXPECT_EQ(dados->substr(dados->size() - 59), kAssinatura) << nome;
  }
}
