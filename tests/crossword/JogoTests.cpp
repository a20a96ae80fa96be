/*
 * Drives the crossword controller through word-database failures, generation at each level,
 * cancellation and restarts, using the Fixture's fakes. Each test builds a fresh Fixture, writes
 * Palavras.Dat, and may set custom mode or hook into the fake event pump. It then calls
 * GerarCruzada and checks estado, the window double and the recorded dialogs. The event-pump hook
 * is how tests act in the middle of a generation, because the controller pumps events while it
 * builds the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "Invariantes.h"
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Textos.h"
#include "JogoFixture.h"
#include "support/Fakes.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;



// A missing file and a file of 3327 bytes must fail the same way in normal and custom mode: one
// error dialog, no progress window, and the board flag left as it was.
TEST(Jogo, MissingOrShortDatabaseIsRefusedAndNothingChanges) {
  struct Caso {
    const char* nome;
    std::size_t tamanho;  // 0: no file
    const char* motivo;
  } casos[] = {{"ausente", 0, textos::kBancoAusente}, {"curto", 3327, textos::kBancoCurto}};
  for (const auto& c : casos) {
    for (bool personalizado : {false, true}) {
      Fixture f;
      // A size of 0 writes no file at all.
      if (c.tamanho) std::ofstream(f.dir.file("Palavras.Dat"), std::ios::binary) << std::string(c.tamanho, 'A');
      f.jogo.estado.ModoPersonalizado = personalizado ? kTrue : kFalse;
      f.jogo.estado.CruzadaAtiva = kTrue;  // whatever was on the board stays
      f.jogo.GerarCruzada();
      ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.nome;
      EXPECT_EQ(f.dialogs.messages[0].text, std::string("É impossível continuar !\r\r") + c.motivo);
      EXPECT_EQ(f.dialogs.messages[0].title, "Quiro Zembalotte adverte");
      EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);
      EXPECT_EQ(f.janela.criandoAbertos, 0);
      EXPECT_EQ(f.jogo.estado.CruzadaAtiva, kTrue);
    }
  }
  // Pins the absent-database reason so that it starts with ten spaces before its first letter.
  EXPECT_EQ(std::string(textos::kBancoAusente).substr(0, 11), "          O");
}

TEST(Jogo, GenerationLeavesAPlayableBoard) {
  // Level k must leave options 1..k enabled and the rest closed; at level 2, for example, options
  // 1 and 2 are enabled but not 3.
  for (int dificuldade = 1; dificuldade <= 3; ++dificuldade) {
    Fixture f;
    f.banco(palavras());
    f.jogo.estado.Dificuldade = static_cast<std::uint8_t>(dificuldade);
    f.jogo.estado.ArquivoAtual = "/tmp/x.qzc";
    f.jogo.estado.PrimeiraPagina = kFalse;
    // Leftovers planted before generation, to show that it resets the file name, the page and the
    // filled grid.
    f.jogo.estado.GradePreenchida[3][3] = 'A';
    f.jogo.GerarCruzada();
    const Estado& e = f.jogo.estado;
    EXPECT_EQ(teste::violacao(e), "");
    EXPECT_EQ(e.CruzadaAtiva, kTrue);
    EXPECT_EQ(e.PalavrasRestantes, 26);
    EXPECT_EQ(e.PrimeiraPagina, kTrue);
    EXPECT_EQ(e.Alterado, kFalse);
    EXPECT_EQ(e.ArquivoAtual, "");
    EXPECT_EQ(e.GradePreenchida[3][3], 0);
    EXPECT_FLOAT_EQ(e.InicioJogo, f.clock.now());
    EXPECT_EQ(f.janela.titulo, "Quiro Zembalotte - Palavras-Rovavevu 4.0");
    EXPECT_TRUE(f.janela.habilitada);
    EXPECT_EQ(f.janela.criandoAbertos, 1);
    EXPECT_EQ(f.janela.criandoFechados, 1);
    // The progress double, reset when the window opened, must end at 26.
    EXPECT_EQ(f.janela.criando.valor, 26);
    EXPECT_GE(f.clock.sleptMs(), 400);  // the closing pause
    for (int n = 1; n <= kPalavras; ++n) EXPECT_TRUE(f.jogo.tabuleiro.image2[n].habilitado);
    EXPECT_TRUE(f.jogo.tabuleiro.image3Habilitado);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.jogo.tabuleiro.opcaoHabilitada[k], k <= dificuldade) << dificuldade;
    // The clue label shows the record's clue for the current level without conjunto's padding;
    // after turning the page it shows word 14's clue.
    EXPECT_EQ(f.jogo.tabuleiro.label1[0].texto, "d" + std::to_string(dificuldade) + " " + e.PalavraAcentuada[1]);
    f.jogo.virarPagina();
    EXPECT_EQ(f.jogo.tabuleiro.label1[0].texto, "d" + std::to_string(dificuldade) + " " + e.PalavraAcentuada[14]);
  }
}

TEST(Jogo, CancelClearsTheBoard) {
  Fixture f;
  f.banco(palavras());
  std::vector<RegistroPalavra> letras;
  // Twenty-six one-letter words, A to Z: no two share a letter, so no attempt can connect them and
  // generation keeps restarting.
  for (char c = 'A'; c <= 'Z'; ++c) letras.push_back(novoRegistro(std::string(1, c), "x", "y", "z"));
  std::copy(letras.begin(), letras.end(), f.jogo.estado.PalavrasPersonalizadas.begin() + 1);
  f.jogo.estado.ModoPersonalizado = kTrue;  // these can never interlock: restarts until Cancel
  f.clock.setStep(0.03f);
  // Cancel is raised from inside the event pump on its 500th call, as a click would arrive during
  // generation.
  f.eventos.onEvents = [&] {
    if (f.eventos.calls == 500) f.jogo.estado.CancelarCriacao = kTrue;
  };
  f.jogo.GerarCruzada();
  EXPECT_GT(f.jogo.tentativas(), 1);
  EXPECT_EQ(f.jogo.estado.CruzadaAtiva, kFalse);
  EXPECT_TRUE(f.janela.habilitada);
  // Every progress window opened during the restarts must have been closed again.
  EXPECT_EQ(f.janela.criandoAbertos, f.janela.criandoFechados);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

// Cancel arrives only after progress has reached 26, during the closing pause, so the board stays
// active after a single attempt.
TEST(Jogo, CancelDuringTheClosingPauseIsIgnored) {
  Fixture f;
  f.banco(palavras());
  f.eventos.onEvents = [&] {
    if (f.janela.criando.valor == 26) f.jogo.estado.CancelarCriacao = kTrue;
  };
  f.jogo.GerarCruzada();
  EXPECT_EQ(f.jogo.estado.CruzadaAtiva, kTrue);
  EXPECT_EQ(f.jogo.tentativas(), 1);
}

TEST(Jogo, CustomModeUsesTheCustomSetExactlyOnce) {
  Fixture f;
  f.banco(palavras());
  auto lista = palavras();
  // Keeps the first 26 words, one board's worth.
  lista.erase(lista.begin() + 26, lista.end());
  const auto conjunto = teste::conjunto(lista);
  std::copy(conjunto.begin(), conjunto.end(), f.jogo.estado.PalavrasPersonalizadas.begin() + 1);
  f.jogo.estado.ModoPersonalizado = kTrue;
  f.jogo.GerarCruzada();
  // Slot 0 is unused. The multiset comparison requires each custom word to appear exactly once and
  // none twice.
  std::multiset<std::string> usadas(f.jogo.estado.PalavraAcentuada.begin() + 1, f.jogo.estado.PalavraAcentuada.end());
  EXPECT_EQ(usadas, std::multiset<std::string>(lista.begin(), lista.end()));
}

// A restart draws again from the words read when the generation began: Palavras.Dat is read
// and converted once per generation, however many attempts it takes.
TEST(Jogo, ARestartDrawsFromTheWordsReadAtTheStart) {
  Fixture f;
  auto lista = palavras();
  lista.push_back("KWY");  // shares no letter with any other word: placed first, nothing crosses it
  f.banco(lista);
  f.random.push(0.975f);  // round(0.975 × 37 + 1) = 37, the last record
  auto outras = palavras();
  // Reversed words, e.g. CASA becomes ASAC, so any word drawn from a second read would fail the
  // check at the end.
  for (auto& w : outras) std::reverse(w.begin(), w.end());
  int chamadas = 0;
  f.eventos.onEvents = [&] {
    // After the first word of the first attempt the file holds other words.
    if (++chamadas == 2) f.banco(outras);
  };
  f.jogo.GerarCruzada();
  ASSERT_EQ(f.jogo.estado.CruzadaAtiva, kTrue);
  // KWY, placed first, cannot be crossed, so at least one restart is forced, and that restart
  // draws after the file has changed.
  EXPECT_GE(f.jogo.tentativas(), 2);
  const std::set<std::string> originais(lista.begin(), lista.end());
  for (int n = 1; n <= kPalavras; ++n) EXPECT_TRUE(originais.count(f.jogo.estado.PalavraAcentuada[n])) << n;
}
