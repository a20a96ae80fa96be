/*
 * Tests the model side: the 48-byte screen settings file, the shadow colour derived from a colour,
 * and the reset of a game state. LerTipoTela fills a TipoTela and the sound flag from the folder's
 * file. When the file is missing or too short, it writes the defaults and reports that. When the
 * folder can't take the file, it reports a write failure. gravarTipoTela writes the same layout,
 * so reads after writes are compared field by field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "support/Fakes.h"
#include "wordsearch/core/Modelo.h"

using namespace cacapalavras;

TEST(TramalexTipoTelaArquivo, DefaultsAreWrittenAsTheFortyEightDocumentedBytes) {
  testing_support::TempDir dir;
  TipoTela t;
  t.Estilo = 9;
  Bool16 som = kFalse;
  // With no file, the defaults replace whatever the caller passed (Estilo 9 here) and sound
  // becomes on.
  EXPECT_EQ(LerTipoTela(dir.path(), t, som), LeituraTipoTela::PadraoGravado);
  EXPECT_EQ(t, TipoTela{});
  EXPECT_EQ(som, kTrue);
  const auto bytes = common::readFile(dir.file("TipoTela.CFG"));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 48u);
  const std::string& b = *bytes;
  // Fields are packed with no padding, so 16-bit and 32-bit values start at odd offsets such as 1,
  // 5 and 21. A true Bool16 is stored as 0xFFFF.
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(common::getU16(b, 1), 0xFFFF);
  EXPECT_EQ(common::getU16(b, 3), 0);
  EXPECT_EQ(common::getU32(b, 5), 0x0000FFFFu);
  EXPECT_EQ(common::getU32(b, 9), 0x00C8FFFFu);
  EXPECT_EQ(common::getU32(b, 13), 0u);
  EXPECT_EQ(common::getU32(b, 17), 0x000000FFu);
  EXPECT_EQ(common::getU16(b, 21), 0);
  EXPECT_EQ(common::getU16(b, 23), 0);
  EXPECT_EQ(common::getU32(b, 25), 6316128u);
  EXPECT_EQ(common::getU32(b, 29), 128u);
  EXPECT_EQ(common::getU32(b, 33), 0x00804000u);
  EXPECT_EQ(common::getU32(b, 37), 0x00C0C0C0u);
  EXPECT_EQ(common::getU32(b, 41), 0u);
  EXPECT_EQ(b[45], 1);
  EXPECT_EQ(common::getU16(b, 46), 0xFFFF);

  TipoTela outra;
  outra.CorBotao = 1;
  // The second read finds the file just written and reports Lido instead of writing again.
  EXPECT_EQ(LerTipoTela(dir.path(), outra, som), LeituraTipoTela::Lido);
  EXPECT_EQ(outra, TipoTela{});
}

TEST(TramalexTipoTelaArquivo, SoundOffIsStoredAtOffset46AndReadBack) {
  testing_support::TempDir dir;
  TipoTela t;
  t.Estilo = 7;  // out of range values are kept as they are
  t.EspessuraLinhaMouse = 5;
  ASSERT_TRUE(gravarTipoTela(dir.path(), t, kFalse));
  const auto b = common::readFile(dir.file("TipoTela.CFG"));
  ASSERT_TRUE(b);
  // Sound off is stored as 0 in the last two bytes.
  EXPECT_EQ(common::getU16(*b, 46), 0);
  TipoTela lida;
  Bool16 som = kTrue;
  EXPECT_EQ(LerTipoTela(dir.path(), lida, som), LeituraTipoTela::Lido);
  EXPECT_EQ(som, kFalse);
  EXPECT_EQ(lida.Estilo, 7);
  EXPECT_EQ(lida.EspessuraLinhaMouse, 5);
}

TEST(TramalexTipoTelaArquivo, ShortFileGivesDefaultsWrittenBack) {
  testing_support::TempDir dir;
  // 20 bytes is less than the 48 the layout needs, so the content is ignored.
  ASSERT_TRUE(common::writeFileAtomic(dir.file("TipoTela.CFG"), std::string(20, '\x02')));
  TipoTela t;
  Bool16 som = kFalse;
  EXPECT_EQ(LerTipoTela(dir.path(), t, som), LeituraTipoTela::PadraoGravado);
  EXPECT_EQ(t, TipoTela{});
  EXPECT_EQ(common::readFile(dir.file("TipoTela.CFG"))->size(), 48u);
}

TEST(TramalexTipoTelaArquivo, UnwritableFolderIsReported) {
  // A "folder" that is a plain file cannot be written into, not even by root.
  testing_support::TempDir dir;
  ASSERT_TRUE(common::writeFileAtomic(dir.file("pasta"), "x"));
  TipoTela t;
  Bool16 som = kFalse;
  EXPECT_EQ(LerTipoTela(dir.file("pasta"), t, som), LeituraTipoTela::FalhaGravacao);
}

TEST(TramalexTipoTelaArquivo, MissingFolderIsReported) {
  testing_support::TempDir dir;
  TipoTela t;
  Bool16 som = kFalse;
  // The missing folder is not created, so the default write fails.
  EXPECT_EQ(LerTipoTela(dir.file("nao/existe"), t, som), LeituraTipoTela::FalhaGravacao);
}

TEST(TramalexSombra, HalvesBrightColoursAndLightensDarkOnes) {
  struct Caso {
    // The expectations need one choice per colour, not per channel. Pure red's zero channels stay
    // zero while black's become 0x60. Bright colours are halved, and colours up to 128 in each
    // channel gain 96.
    Rgb cor, sombra;
  } casos[] = {
      {0x00000000, 0x00606060},                           // black
      {0x000000FF, 0x00000080},                           // pure red: 255 / 2 = 127.5 -> 128
      {common::rgb(129, 10, 0), common::rgb(64, 5, 0)},   // 64.5 -> 64, 5
      {common::rgb(128, 128, 128), common::rgb(224, 224, 224)},
      {common::rgb(3, 5, 7), common::rgb(99, 101, 103)},
  };
  for (const auto& c : casos) EXPECT_EQ(derivarSombra(c.cor), c.sombra) << std::hex << c.cor;
}

TEST(TramalexLimparTelaModelo, ClearsTheBoardAndKeepsTheRest) {
  Estado e;
  // Cells holding kMarcaFim at the border must survive the reset while letters inside are zeroed.
  e.GradeCP[0][5] = kMarcaFim;
  e.GradeCP[23][26] = kMarcaFim;
  e.GradeCP[1][1] = 'A';
  e.GradeCP[22][25] = 'B';
  // The entry's text and found flag are reset, but its length and end column are kept.
  e.TabelaPalavras[3] = {"CASA", 4, 1, 2, 2, 5, 2, kTrue};
  e.PalavrasEncontradas = 4;
  e.PrimeiraPagina = kFalse;
  e.JogoAtivo = e.Alterado = e.NomeSalvarOk = e.NomeAbrirOk = kTrue;
  e.Expandido = kTrue;
  e.Dificuldade = 3;
  e.Recordes.tempo[1] = 5;
  e.Recentes[0] = "/x.cp2";
  e.Tela.Estilo = 2;
  // Resetting clears the board and the game flags but leaves settings, records, recent files and
  // screen style untouched.
  limparModelo(e);
  EXPECT_EQ(e.GradeCP[1][1], 0);
  EXPECT_EQ(e.GradeCP[22][25], 0);
  EXPECT_EQ(e.GradeCP[0][5], kMarcaFim);
  EXPECT_EQ(e.GradeCP[23][26], kMarcaFim);
  EXPECT_TRUE(e.TabelaPalavras[3].Texto.empty());
  EXPECT_EQ(e.TabelaPalavras[3].Encontrada, kFalse);
  EXPECT_EQ(e.TabelaPalavras[3].Tamanho, 4);
  EXPECT_EQ(e.TabelaPalavras[3].ColunaFim, 5);
  EXPECT_EQ(e.PalavrasEncontradas, 0);
  EXPECT_EQ(e.PrimeiraPagina, kTrue);
  EXPECT_EQ(e.JogoAtivo, kFalse);
  EXPECT_EQ(e.Alterado, kFalse);
  EXPECT_EQ(e.NomeSalvarOk, kFalse);
  EXPECT_EQ(e.NomeAbrirOk, kFalse);
  EXPECT_EQ(e.Expandido, kTrue);
  EXPECT_EQ(e.Dificuldade, 3);
  EXPECT_EQ(e.Recordes.tempo[1], 5);
  EXPECT_EQ(e.Recentes[0], "/x.cp2");
  EXPECT_EQ(e.Tela.Estilo, 2);
}
