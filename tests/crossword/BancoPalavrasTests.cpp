/*
 * Checks the word database format: records of four fixed 32-byte fields, 128 bytes each, the
 * rounding that turns a file size into a record count, how short or untidy data is decoded, the
 * size check made before generating a crossword, and the sort order used by the editor.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "crossword/core/BancoPalavras.h"
#include "support/Fakes.h"

using namespace rovavevu;
using testing_support::TempDir;

// Size divided by 128 rounds half to even: 64 is 0.5 and gives 0, 192 is 1.5 and gives 2, 320 is
// 2.5 and gives 2, 3392 is 26.5 and gives 26, while 65 and 3393 sit just above a half and round
// up.
TEST(BancoPalavras, RecordCountRoundsHalvesToEven) {
  const std::pair<std::uintmax_t, std::size_t> casos[] = {
      {0, 0}, {63, 0}, {64, 0}, {65, 1}, {128, 1}, {192, 2}, {320, 2}, {3327, 26}, {3328, 26}, {3392, 26}, {3393, 27}};
  for (auto [tamanho, registros] : casos) EXPECT_EQ(contarRegistros(tamanho), registros) << tamanho;
}

TEST(BancoPalavras, FieldsArePaddedOrCutAtThirtyTwoBytes) {
  const std::string exata(32, 'x'), longa(33, 'y');
  const auto bytes = codificarBanco({novoRegistro("SOL", exata, longa, "")});
  ASSERT_EQ(bytes.size(), 128u);
  EXPECT_EQ(bytes.substr(0, 32), "SOL" + std::string(29, ' '));
  EXPECT_EQ(bytes.substr(32, 32), exata);
  EXPECT_EQ(bytes.substr(64, 32), std::string(32, 'y'));
  EXPECT_EQ(bytes.substr(96, 32), std::string(32, ' '));
  EXPECT_EQ(decodificarBanco(bytes)[0], novoRegistro("SOL", exata, longa, ""));
}

TEST(BancoPalavras, OddLengthsAndSloppyWordsAreReadSafely) {
  // A record cut short is completed with spaces; lower case and spaces are cleaned.
  std::string bytes = codificarBanco({novoRegistro(" cora\xE7\xE3o  ", "a", "b", "c")});
  // 198 bytes is about 1.55 records, rounded to 2; the second record gets 32 bytes for each of the
  // first two fields and 6 for the third, padded with spaces.
  bytes += std::string(70, 'Z');  // 198 bytes: rounds to 2 records
  const auto registros = decodificarBanco(bytes);
  ASSERT_EQ(registros.size(), 2u);
  EXPECT_EQ(palavraDoRegistro(registros[0]), "CORA\xC7\xC3O");
  EXPECT_EQ(registros[1].Palavra, std::string(32, 'Z'));
  EXPECT_EQ(registros[1].DicaMedia, std::string(6, 'Z') + std::string(26, ' '));
  // 190 bytes is about 1.48 records, rounding to 1.
  EXPECT_EQ(decodificarBanco(std::string(190, '\0')).size(), 1u);
}

TEST(BancoPalavras, CheckBeforeGeneration) {
  TempDir dir;
  EXPECT_EQ(verificarBanco(dir.path()), SituacaoBanco::Ausente);
  auto escrever = [&](const std::string& nome, std::size_t tamanho) {
    std::ofstream(dir.file(nome), std::ios::binary) << std::string(tamanho, ' ');
  };
  // 3327 bytes would round to 26 records yet is reported as short; 3328, exactly 26 full records,
  // passes.
  escrever("PALAVRAS.DAT", 3327);  // the name is matched without regard to case
  EXPECT_EQ(verificarBanco(dir.path()), SituacaoBanco::Curto);
  escrever("PALAVRAS.DAT", 3328);
  EXPECT_EQ(verificarBanco(dir.path()), SituacaoBanco::Ok);
  EXPECT_EQ(lerBanco(caminhoBanco(dir.path())).size(), 26u);
}

// Records compare by word first and then by the next field, so "A" sorts before "b".
TEST(BancoPalavras, EditorOrderIsCaseInsensitiveOnTheWholeRecord) {
  const auto a = novoRegistro("CASA", "b", "", ""), b = novoRegistro("CASA", "A", "", ""), c = novoRegistro("BOLA", "z", "", "");
  EXPECT_TRUE(registroAntes(c, a));
  EXPECT_TRUE(registroAntes(b, a));
  EXPECT_FALSE(registroAntes(a, b));
}
