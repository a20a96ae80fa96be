// Drives the real Tramalex window with scripted dialogs, a fake clock and fake sound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "common/Files.h"
#include "common/Recordes.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "common_qt/QtSound.h"
#include "support/Fakes.h"
#include "wordsearch/AmbienteJanela.h"
#include "common_qt/Surface.h"
#include "wordsearch/core/ListaCP.h"
#include "wordsearch/core/Salvo.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/CacaPalavras.h"
#include "wordsearch/ui/CriarNovo.h"

using namespace cacapalavras;
using common::Answer;
using common::Icon;
namespace fs = std::filesystem;

namespace {

// Empty fixture; it only groups the window tests under one name.
class TramalexJanela : public testing::Test {};

}  // namespace

// A fresh window with no board writes its three default files: 48 bytes of display settings, a
// recent list of two empty CRLF lines, and 60 bytes of best times.
TEST_F(TramalexJanela, StartsEmptyAndWritesTheDefaultFiles) {
  Ambiente a;
  EXPECT_TRUE(a.janela->iniciado());
  EXPECT_EQ(a.janela->windowTitle().toStdString(), textos::kTituloPrograma);
  EXPECT_EQ(common::readFile(a.dir.file("TipoTela.CFG"))->size(), 48u);
  EXPECT_EQ(*common::readFile(a.dir.file("Recentes.Dat")), "\r\n\r\n");
  EXPECT_EQ(common::readFile(a.dir.file("Recordes.Dat"))->size(), 60u);
  a.janela->atualizarMenus();
  // With no board, every command that acts on a game is disabled.
  for (QAction* m : {a.janela->menuFechar, a.janela->menuSalvar, a.janela->menuSalvarComo, a.janela->menuImprimir,
                     a.janela->menuReiniciar, a.janela->menuDica, a.janela->menuDesistir})
    EXPECT_FALSE(m->isEnabled()) << m->text().toStdString();
  // The display settings and the word-list editor need no board.
  for (QAction* m : {a.janela->menuBotoes, a.janela->menuRelevo, a.janela->menuPersonalizado,
                     a.janela->menuLinhaMouse, a.janela->menuPalavras})
    EXPECT_TRUE(m->isEnabled()) << m->text().toStdString();
  EXPECT_TRUE(a.janela->menuBotoes->isChecked());
  // No recent file exists yet, so each recent item and the item that clears them are hidden.
  for (QAction* m : a.janela->menuRecente) EXPECT_FALSE(m->isVisible());
  EXPECT_FALSE(a.janela->menuExcluirAtalhos->isVisible());
  EXPECT_TRUE(a.dialogs.messages.empty());
}

namespace {
// Fake services for a window built on folders of the test's own choosing.
struct ServicosFalsos {
  testing_support::FakeDialogs dialogs;
  testing_support::FakeSound som;
  testing_support::FakeClock relogio;
  testing_support::ScriptedRandom random;
  testing_support::FakeEventPump eventos;
  // Each call builds Servicos over the same fake members, so a test can inspect dialogs and clock
  // after building a window on any folders.
  Servicos servicos(const common::ProgramFolders& pastas) { return {dialogs, som, relogio, random, eventos, pastas}; }
};
}  // namespace

// The config folder does not exist, so writing the settings fails; construction reports it under
// "Inicialização" with the error icon and iniciado() stays false.
TEST_F(TramalexJanela, SettingsThatCannotBeWrittenEndTheStartWithTheMessage) {
  garantirAplicacao();
  testing_support::TempDir dir;
  ServicosFalsos f;
  CacaPalavras janela(f.servicos(common::ProgramFolders::inOne(dir.file("nao/existe"))));
  EXPECT_FALSE(janela.iniciado());
  ASSERT_FALSE(f.dialogs.messages.empty());
  EXPECT_EQ(f.dialogs.messages.back().text,
            "Ocorreu um erro inesperado !\r\r          Verifique se o disco está cheio, ou se está protegido contra gravação !");
  EXPECT_EQ(f.dialogs.messages.back().title, "Inicialização");
  EXPECT_EQ(f.dialogs.messages.back().icon, Icon::Error);
}

TEST_F(TramalexJanela, SettingsGoToTheConfigFolderListsAndBestTimesToTheDataFolder) {
  garantirAplicacao();
  namespace fs = std::filesystem;
  testing_support::TempDir dir;
  ServicosFalsos f;
  // Config, data and shipped are three separate folders; a list is written to data and another to
  // shipped.
  const common::ProgramFolders pastas{dir.file("config"), dir.file("dados"), dir.file("instalado")};
  for (const auto& p : {pastas.config, pastas.data, pastas.shipped}) fs::create_directories(p);
  common::writeFileAtomic(pastas.data / "Meus.CP", codificarListaCP(palavrasDeTeste(40)));
  common::writeFileAtomic(pastas.shipped / "Outra.CP", codificarListaCP(palavrasDeTeste(40)));
  CacaPalavras janela(f.servicos(pastas));
  ASSERT_TRUE(janela.iniciado());
  // TipoTela.CFG goes only to config, while Recentes.Dat goes to data, and only the data folder's
  // list "Meus" is offered.
  EXPECT_TRUE(fs::exists(pastas.config / "TipoTela.CFG"));
  EXPECT_FALSE(fs::exists(pastas.data / "TipoTela.CFG"));
  EXPECT_TRUE(fs::exists(pastas.data / "Recentes.Dat"));
  EXPECT_EQ(janela.controle().listasDisponiveis(), std::vector<std::string>{"Meus"});
}

TEST_F(TramalexJanela, GenerationDisablesTheWindowAndLeavesABoardWithItsList) {
  Ambiente a;
  a.janela->novo();
  CriarNovo* d = a.janela->criarNovo();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(a.janela->menuBar()->isEnabled());
  EXPECT_EQ(d->Combo1->itemText(0).toStdString(), "<< Todos >>");
  EXPECT_EQ(d->Combo1->itemText(1).toStdString(), "Teste");
  EXPECT_TRUE(d->Option2->isChecked());
  d->Combo1->setCurrentIndex(1);
  // Option3 gives level 3 once Command1 starts the run; processEvents lets the dialog close before
  // the checks.
  d->Option3->setChecked(true);
  d->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(a.janela->criarNovo(), nullptr);
  EXPECT_TRUE(a.janela->menuBar()->isEnabled());
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  EXPECT_EQ(a.e().Dificuldade, 3);
  EXPECT_EQ(a.e().ArquivoPalavras, "Teste");
  EXPECT_FLOAT_EQ(a.e().InicioJogo, a.relogio.now());
  // Generation sleeps 400 ms of the fake clock and sets the game's start to the clock's current
  // time.
  EXPECT_EQ(a.relogio.sleptMs(), 400);
  EXPECT_TRUE(a.c().superficieHabilitada);
  EXPECT_TRUE(a.janela->menuDica->isEnabled());
  // The dialog remembers the list when it opens again.
  a.janela->novo();
  EXPECT_EQ(a.janela->criarNovo()->Combo1->currentText().toStdString(), "Teste");
  // Command2 closes the dialog without generating, and the menu bar comes back.
  a.janela->criarNovo()->Command2->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(a.janela->menuBar()->isEnabled());
}

TEST_F(TramalexJanela, PoolOfTwentyNineWordsShowsTheMessageAndLeavesNoBoard) {
  // With 29 words available the run stops before any board, with the warning that at least 30 are
  // needed.
  Ambiente a(29);
  a.gerar();
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].text,
            "Não existem palavras suficientes !\r\rOs arquivos selecionados devem conter no mínimo 30 palavras.");
  EXPECT_EQ(a.dialogs.messages[0].title, "Quiro Zembalotte adverte");
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
  EXPECT_TRUE(a.janela->menuBar()->isEnabled());
}

TEST_F(TramalexJanela, UnreadableListsEndInTheUnexpectedErrorMessageNamingTheFile) {
  // One file holds only the 16-bit value -3; the other is a valid encoding cut to 12 bytes. Each
  // makes the run fail with the file's name after the error text, and no game starts.
  std::string negativa;
  common::putI16(negativa, -3);
  const std::string cortada = codificarListaCP(palavrasDeTeste(5)).substr(0, 12);
  for (const auto& [nome, dados] : {std::pair{"Ruim.CP", negativa}, std::pair{"cortada.cp", cortada}}) {
    SCOPED_TRACE(nome);
    Ambiente a;
    common::writeFileAtomic(a.dir.file(nome), dados);
    a.gerar();  // "<< Todos >>"
    ASSERT_EQ(a.dialogs.messages.size(), 1u);
    EXPECT_EQ(a.dialogs.messages[0].text, std::string("Ocorreu um erro inesperado !\r") + nome);
    EXPECT_EQ(a.dialogs.messages[0].title, "Quiro Zembalotte adverte");
    EXPECT_EQ(a.dialogs.messages[0].icon, Icon::Error);
    EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
    EXPECT_TRUE(a.janela->menuBar()->isEnabled());
  }
}

// With no list file the dialog warns at once and leaves only Check1 and Command2 usable.
TEST_F(TramalexJanela, NoListAtAllLeavesOnlyCancelAndTheSize) {
  Ambiente a(0);
  a.janela->novo();
  CriarNovo* d = a.janela->criarNovo();
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].text, "É impossível criar o Caça-Palavras sem o arquivo de palavras. (*.CP)");
  EXPECT_FALSE(d->Command1->isEnabled());
  EXPECT_FALSE(d->Combo1->isEnabled());
  EXPECT_TRUE(d->Check1->isEnabled());
  EXPECT_TRUE(d->Command2->isEnabled());
  d->close();
}

TEST_F(TramalexJanela, CancelDuringTheRunLeavesAnEmptyBoardAndTheWindowEnabled) {
  Ambiente a;
  a.relogio.setStep(0.2f);  // progress checks come round quickly
  // onEvents runs while generation pumps events. Closing the dialog mid-run only requests
  // cancellation, so the dialog still exists right after close().
  a.eventos.onEvents = [&a] {
    if (CriarNovo* d = a.janela->criarNovo(); d && d->gerando()) {
      d->close();  // the close box only asks to cancel
      EXPECT_NE(a.janela->criarNovo(), nullptr);
    }
  };
  a.gerar();
  // A cancelled run leaves no game and every word slot empty.
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
  EXPECT_TRUE(a.janela->menuBar()->isEnabled());
  for (int k = 1; k <= kPalavras; ++k) EXPECT_TRUE(a.e().TabelaPalavras[k].Texto.empty());
}

TEST_F(TramalexJanela, DigitPressedInTheDialogForcesTheDirection) {
  Ambiente a;
  // The third argument types "3" into the dialog, and every one of the 30 words then takes
  // direction 3.
  a.gerar(1, true, "3");
  ASSERT_TRUE(common::isTrue(a.e().JogoAtivo));
  for (int k = 1; k <= kPalavras; ++k) EXPECT_EQ(a.e().TabelaPalavras[k].Direcao, 3);
}

TEST_F(TramalexJanela, DragsMatchOnlyFromFirstToLastLetter) {
  Ambiente a;
  a.gerar(3);
  const Entrada p = a.e().TabelaPalavras[1];
  // Neither the drag that arrastarPalavra(1, true) makes nor a drag that stops one step short of
  // the last letter finds the word. Neither plays a sound or marks the board changed.
  a.arrastarPalavra(1, true);
  EXPECT_FALSE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
  const Passo s = kDirecoes[p.Direcao];
  a.arrastar(a.centro(p.ColunaInicio, p.LinhaInicio), a.centro(p.ColunaFim - s.dx, p.LinhaFim - s.dy));
  EXPECT_FALSE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
  EXPECT_TRUE(a.som.played.empty());
  EXPECT_FALSE(common::isTrue(a.e().Alterado));

  const QImage antes = a.c().painel;
  a.arrastarPalavra(1);
  EXPECT_TRUE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
  EXPECT_EQ(a.e().PalavrasEncontradas, 1);
  EXPECT_TRUE(common::isTrue(a.e().Alterado));
  ASSERT_EQ(a.som.played.size(), 1u);
  // The expected sound name uses 36001 % 5 + 1 = 2, which gives OUTROS/OK2.
  EXPECT_EQ(a.som.played[0], "OUTROS/OK" + std::to_string(36001 % 5 + 1));
  EXPECT_NE(a.c().painel, antes);  // struck out in red
  EXPECT_FALSE(a.c().linhaVisivel);
  // The board shows the found look exactly as a full repaint would.
  QImage cheia = novaSuperficie();
  exibirCP(cheia, a.e());
  // Comparing with a full repaint by exibirCP shows that the drawing done for the found word
  // leaves the same pixels.
  EXPECT_EQ(a.c().superficie, cheia);
  // Found once: dragging it again changes nothing.
  a.arrastarPalavra(1);
  EXPECT_EQ(a.e().PalavrasEncontradas, 1);
}

TEST_F(TramalexJanela, PressLimitsAndReleaseBeyondTheBoard) {
  Ambiente a;
  a.gerar();
  // On the normal board x 359 and y 399 lie outside the grid and start no drag, while (358, 398)
  // is column 18, row 20. A move to (500, -40) is clamped to (359, 1), and the release lands in
  // column 18, row 1.
  a.mouse(QEvent::MouseButtonPress, QPoint(359, 10));
  EXPECT_FALSE(a.c().linhaVisivel);
  a.mouse(QEvent::MouseButtonPress, QPoint(10, 399));
  EXPECT_FALSE(a.c().linhaVisivel);
  a.mouse(QEvent::MouseButtonPress, QPoint(358, 398));
  EXPECT_TRUE(a.c().linhaVisivel);
  EXPECT_EQ(a.e().ColunaArrastoInicio, 18);
  EXPECT_EQ(a.e().LinhaArrastoInicio, 20);
  a.mouse(QEvent::MouseMove, QPoint(500, -40));
  EXPECT_EQ(a.c().linhaFim, QPoint(359, 1));
  a.mouse(QEvent::MouseButtonRelease, QPoint(500, -40));
  EXPECT_EQ(a.e().ColunaArrastoFim, 18);
  EXPECT_EQ(a.e().LinhaArrastoFim, 1);

  Ambiente b;
  // On the expanded board x 351 is past the edge while 350 is column 22; a release far out at
  // (900, 900) clamps to column 22, row 25.
  b.gerar(2, true);
  b.mouse(QEvent::MouseButtonPress, QPoint(351, 5));
  EXPECT_FALSE(b.c().linhaVisivel);
  b.mouse(QEvent::MouseButtonPress, QPoint(350, 5));
  EXPECT_EQ(b.e().ColunaArrastoInicio, 22);
  b.mouse(QEvent::MouseMove, QPoint(900, 900));
  b.mouse(QEvent::MouseButtonRelease, QPoint(900, 900));
  EXPECT_EQ(b.e().ColunaArrastoFim, 22);
  EXPECT_EQ(b.e().LinhaArrastoFim, 25);
}

TEST_F(TramalexJanela, WholeGameEndsWithTheRecordPrompt) {
  Ambiente a;
  a.gerar(1);
  // 10 min 59 s of play is reported as 10 minutes, and the name is stored without its surrounding
  // spaces.
  a.relogio.advance(10 * 60 + 59);
  a.dialogs.inputs.push_back(std::string("  Ana Lúcia  "));
  for (int k = 1; k <= kPalavras; ++k) a.arrastarPalavra(k);
  EXPECT_EQ(a.e().PalavrasEncontradas, 30);
  EXPECT_EQ(a.som.played.back(), "OUTROS/FIM");
  ASSERT_EQ(a.dialogs.prompts.size(), 1u);
  EXPECT_EQ(a.dialogs.prompts[0],
            "Você concluiu o caça-palavras em 10 minutos.\r\r          Quiro Zembalotte concluiu o caça-palavras no "
            "modo 'Fácil' em 60 minutos.\r\rDigite seu nome aqui:");
  // InicioJogo ends at 10.0, the same number as the minutes reported, and the finished board is
  // not marked changed.
  EXPECT_FLOAT_EQ(a.e().InicioJogo, 10.0f);
  EXPECT_FALSE(common::isTrue(a.e().Alterado));
  const auto r = common::lerRecordesArquivo(a.dir.file("Recordes.Dat"));
  EXPECT_EQ(r.nome[0], "Ana Lúcia");
  EXPECT_EQ(r.tempo[0], 10);
  a.janela->atualizarMenus();
  // A finished board disables hint and give up but can still be restarted.
  EXPECT_FALSE(a.janela->menuDica->isEnabled());
  EXPECT_FALSE(a.janela->menuDesistir->isEnabled());
  EXPECT_TRUE(a.janela->menuReiniciar->isEnabled());
}

TEST_F(TramalexJanela, FinishingInTheRecordTimeShowsTheRatingInstead) {
  struct Caso {
    const char* minutos;
    std::string titulo;
    bool prompt;
  } casos[] = {{"60", "Regular !", false}, {"61", "Antes tarde do que nunca !", false}, {"59", "Regular !", true}};
  for (const auto& c : casos) {
    Ambiente a;
    a.gerar(2);
    a.dialogs.inputs.push_back(std::string("   "));  // spaces only: the old record stays
    a.dialogs.inputs.push_front(std::string(c.minutos));
    a.tecla(Qt::Key_G, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(a.e().PalavrasEncontradas, 29) << c.minutos;
    const auto antes = common::readFile(a.dir.file("Recordes.Dat"));
    fs::remove(a.dir.file("Recordes.Dat"));  // recreated with the defaults before comparing
    a.arrastarPalavra(30);
    EXPECT_EQ(a.dialogs.prompts.size(), c.prompt ? 2u : 1u) << c.minutos;
    if (!c.prompt) {
      ASSERT_FALSE(a.dialogs.messages.empty());
      EXPECT_EQ(a.dialogs.messages.back().title, c.titulo);
      EXPECT_EQ(a.dialogs.messages.back().icon, Icon::Information);
      EXPECT_EQ(a.dialogs.messages.back().text,
                "Você concluiu o caça-palavras em " + std::string(c.minutos) +
                    " minutos.\r\r          Quiro Zembalotte concluiu o caça-palavras no modo 'Médio' em 60 minutos.");
    }
    EXPECT_EQ(common::readFile(a.dir.file("Recordes.Dat")), antes) << c.minutos;
  }
}

TEST_F(TramalexJanela, HintChargesTheLevelAndPutsTheBoardBack) {
  // Styles 1, 2, 3 and 5 are each tried, so the board must come back after the hint animation in
  // every one of them.
  for (std::uint8_t estilo : {1, 2, 3, 5}) {
    Ambiente a;
    a.gerar(3);
    a.e().Tela.Estilo = estilo;
    a.c().exibirCP();
    a.arrastarPalavra(2);
    const QImage antes = a.c().superficie;
    const float inicio = a.e().InicioJogo;
    a.e().Alterado = kFalse;
    a.dialogs.answers.push_back(Answer::No);
    // After the answer No the start time is still unchanged. By the end only two hints are
    // charged: 360 s is 2 x 3 minutes at level 3.
    a.tecla(Qt::Key_F9);
    a.janela->menuDica->trigger();
    EXPECT_FLOAT_EQ(a.e().InicioJogo, inicio);
    a.janela->menuDica->trigger();
    a.janela->menuDica->trigger();
    EXPECT_EQ(a.dialogs.messages.back().text, "Seu tempo será acrescido em 3 minutos !\r\rVocê deseja continuar ?");
    EXPECT_EQ(a.dialogs.messages.back().title, "Exibir dica");
    EXPECT_FLOAT_EQ(a.e().InicioJogo, inicio - 360.0f) << int(estilo);
    EXPECT_EQ(a.c().superficie, antes) << int(estilo);
    EXPECT_TRUE(a.janela->menuBar()->isEnabled());
    EXPECT_FALSE(common::isTrue(a.e().Alterado));  // a hint marks nothing
    EXPECT_EQ(a.e().PalavrasEncontradas, 1);
    // 400 ms of generation plus two hints of 2 x 330 ms per letter, over words of at least two
    // letters.
    EXPECT_GE(a.relogio.sleptMs(), 400 + 2 * 2 * 330 * 2);
  }
}

TEST_F(TramalexJanela, WindowCannotBeClosedDuringAHint) {
  Ambiente a;
  a.gerar();
  bool fechou = true;
  a.eventos.onEvents = [&] {
    // While a hint runs the window is disabled; a close attempted from the event pump at that
    // moment is refused.
    if (!a.c().janelaHabilitada) fechou = a.janela->close();
  };
  a.janela->menuDica->trigger();
  EXPECT_FALSE(fechou);
  EXPECT_TRUE(a.c().janelaHabilitada);
}

TEST_F(TramalexJanela, HintWithOneWordLeftAnimatesThatWord) {
  Ambiente a;
  a.gerar(1);
  a.dialogs.inputs.push_back(std::string("5"));
  a.tecla(Qt::Key_G, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int antes = a.relogio.sleptMs();
  a.janela->menuDica->trigger();
  // With one word left the hint animates word 30 at 2 x 330 ms per letter; at level 1 the charge
  // is 1 minute, and the message uses the singular.
  EXPECT_EQ(a.relogio.sleptMs() - antes, 2 * 330 * a.e().TabelaPalavras[30].Tamanho);
  EXPECT_EQ(a.dialogs.messages.back().text, "Seu tempo será acrescido em 1 minuto !\r\rVocê deseja continuar ?");
}

TEST_F(TramalexJanela, GiveUpShowsTheSolutionOrClosesWithoutAsking) {
  Ambiente a;
  a.gerar();
  a.arrastarPalavra(4);
  a.dialogs.answers.push_back(Answer::Cancel);
  // Cancel leaves the game as it was. Yes marks all 30 words found, plays DESISTIR with 36001 % 4
  // + 1 = 2, and keeps the game active without marking it changed.
  a.janela->menuDesistir->trigger();
  EXPECT_EQ(a.e().PalavrasEncontradas, 1);
  a.dialogs.answers.push_back(Answer::Yes);
  a.janela->menuDesistir->trigger();
  EXPECT_EQ(a.dialogs.messages.back().text, "Você deseja ver a solução do jogo ?");
  EXPECT_EQ(a.dialogs.messages.back().title, "Desistir");
  EXPECT_EQ(a.e().PalavrasEncontradas, 30);
  for (int k = 1; k <= kPalavras; ++k) EXPECT_TRUE(common::isTrue(a.e().TabelaPalavras[k].Encontrada));
  EXPECT_EQ(a.som.played.back(), "OUTROS/DESISTIR" + std::to_string(36001 % 4 + 1));
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  EXPECT_FALSE(common::isTrue(a.e().Alterado));

  Ambiente b;
  b.gerar();
  b.arrastarPalavra(4);
  // No closes the board at once with no save question, even though a word was found.
  b.dialogs.answers.push_back(Answer::No);
  b.janela->menuDesistir->trigger();
  EXPECT_EQ(b.dialogs.messages.size(), 1u);  // no save question
  EXPECT_FALSE(common::isTrue(b.e().JogoAtivo));
}

TEST_F(TramalexJanela, RestartAsksOnlyWhenSomethingWasFound) {
  Ambiente a;
  a.gerar();
  // With nothing found, a restart asks nothing and moves the start to the current time.
  a.relogio.advance(100);
  a.janela->menuReiniciar->trigger();
  EXPECT_TRUE(a.dialogs.messages.empty());
  EXPECT_FLOAT_EQ(a.e().InicioJogo, a.relogio.now());
  a.arrastarPalavra(1);
  a.dialogs.answers.push_back(Answer::No);
  a.janela->menuReiniciar->trigger();
  EXPECT_EQ(a.e().PalavrasEncontradas, 1);
  // With no answer queued, the next restart goes ahead: the count drops to 0, and the board stays
  // marked changed.
  a.janela->menuReiniciar->trigger();
  EXPECT_EQ(a.dialogs.messages.back().text, "Você realmente deseja reinicializar este caça-palavras ?");
  EXPECT_EQ(a.dialogs.messages.back().title, "Caça-Palavras 2.0");
  EXPECT_EQ(a.e().PalavrasEncontradas, 0);
  EXPECT_FALSE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
  EXPECT_TRUE(common::isTrue(a.e().Alterado));  // kept
}

TEST_F(TramalexJanela, SavedBoardReopensWithIdenticalPixelsAndSavesAgainIdentically) {
  Ambiente a;
  a.gerar(3);
  a.arrastarPalavra(3);
  a.arrastarPalavra(20);
  // The plus key turns to the second page, so PrimeiraPagina is false when saved and must be false
  // again after reopening.
  a.tecla(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
  EXPECT_FALSE(common::isTrue(a.e().PrimeiraPagina));
  const std::string arquivo = a.dir.file("meu jogo");
  a.dialogs.files.push_back(arquivo);
  a.relogio.advance(75);
  // Saving an unnamed board asks for a name, appends ".cp2", shows the name in the title and puts
  // it first in the recent list.
  a.janela->menuSalvar->trigger();
  EXPECT_EQ(a.e().ArquivoAtual, arquivo + ".cp2");
  EXPECT_EQ(a.janela->windowTitle().toStdString(), "Caça-Palavras 2.0 [" + arquivo + ".cp2]");
  EXPECT_FALSE(common::isTrue(a.e().Alterado));
  EXPECT_EQ(a.e().Recentes[0], arquivo + ".cp2");
  const auto primeiro = common::readFile(arquivo + ".cp2");
  ASSERT_TRUE(primeiro);
  const QImage quadro = a.c().superficie, painel = a.c().painel;

  a.janela->menuFechar->trigger();
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
  // 500 s pass between closing and reopening, yet the 75 s elapsed before the save is what is
  // restored.
  a.relogio.advance(500);
  a.dialogs.files.push_back(arquivo + ".cp2");
  a.janela->menuAbrir->trigger();
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  EXPECT_EQ(a.c().superficie, quadro);
  EXPECT_EQ(a.c().painel, painel);
  EXPECT_EQ(a.e().PalavrasEncontradas, 2);
  EXPECT_EQ(a.e().Dificuldade, 3);
  // The clock goes on from the elapsed time saved, not from the time the board was closed.
  EXPECT_NEAR(a.relogio.now() - a.e().InicioJogo, 75.0f, 0.01f);
  a.janela->menuSalvar->trigger();
  const auto segundo = common::readFile(arquivo + ".cp2");
  common::ValueReader r1(*primeiro), r2(*segundo);
  const auto v1 = r1.take(kValoresCP2), v2 = r2.take(kValoresCP2);
  ASSERT_TRUE(v1 && v2);
  for (int i = 0; i < kValoresCP2; ++i) {
    // Every other one of the kValoresCP2 values must encode to the same bytes in both saves.
    if (i == 1 || i == 799) continue;  // values 2 and 800
    std::string b1, b2;
    common::appendValue(b1, (*v1)[static_cast<std::size_t>(i)]);
    common::appendValue(b2, (*v2)[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b1, b2) << "value " << i + 1;
  }
}

TEST_F(TramalexJanela, OldFilesAndDamagedFilesOpenAsThePartSays) {
  Ambiente a;
  a.gerar(2, false);
  a.dialogs.files.push_back(a.dir.file("x.cp2"));
  a.janela->menuSalvarComo->trigger();
  const std::string dados = *common::readFile(a.dir.file("x.cp2"));
  common::ValueReader r(dados);
  // Index 6 is value 7. A file missing it opens as an expanded board, though this board was
  // normal.
  auto v = *r.take(kValoresCP2);
  v[6] = common::Value::empty();  // version 1.0: no size
  std::string antigo;
  for (const auto& x : v) common::appendValue(antigo, x);
  common::writeFileAtomic(a.dir.file("velho.cp1"), antigo);
  a.dialogs.files.push_back(a.dir.file("velho.cp1"));
  a.janela->menuAbrir->trigger();
  EXPECT_EQ(a.dialogs.fileDialogs.back().title, "Abrir Caça-Palavras 2.0");
  // The open dialog preselects filter 1.
  EXPECT_EQ(a.dialogs.fileDialogs.back().filterIndex, 1);  // *.cp2 preselected
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  EXPECT_TRUE(common::isTrue(a.e().Expandido));

  // A file cut in half gives the damaged-file error, closes the game and leaves no current file,
  // yet it is still recorded first in the recent list.
  common::writeFileAtomic(a.dir.file("cortado.cp2"), dados.substr(0, dados.size() / 2));
  a.dialogs.files.push_back(a.dir.file("cortado.cp2"));
  a.janela->menuAbrir->trigger();
  EXPECT_EQ(a.dialogs.messages.back().text,
            "Ocorreu um erro inesperado !\r\rProvavelmente o arquivo está danificado.\r\rSe o problema persistir, "
            "reinstale o aplicativo.");
  EXPECT_EQ(a.dialogs.messages.back().icon, Icon::Error);
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
  EXPECT_TRUE(a.e().ArquivoAtual.empty());
  EXPECT_EQ(a.e().Recentes[0], a.dir.file("cortado.cp2"));  // recorded whatever the open found

  // 100 bytes of 'x' give an invalid-file warning, and the title then shows that file's name.
  common::writeFileAtomic(a.dir.file("outro.cp2"), std::string(100, 'x'));
  a.dialogs.files.push_back(a.dir.file("outro.cp2"));
  a.janela->menuAbrir->trigger();
  EXPECT_EQ(a.dialogs.messages.back().text, a.dir.file("outro.cp2") + "\r\rArquivo inválido !");
  EXPECT_EQ(a.dialogs.messages.back().icon, Icon::Warning);
  EXPECT_EQ(a.janela->windowTitle().toStdString(), "Caça-Palavras 2.0 [" + a.dir.file("outro.cp2") + "]");
}

TEST_F(TramalexJanela, RecentItemsMoveToTheTopAndVanishedFilesAreReported) {
  Ambiente a;
  a.gerar();
  std::vector<std::string> nomes;
  for (int i = 1; i <= 4; ++i) {
    // The first name holds an "&", to check how the menu text escapes it.
    nomes.push_back(a.dir.file("j" + std::string(i == 1 ? "&" : "") + std::to_string(i) + ".cp2"));
    a.dialogs.files.push_back(nomes.back());
    a.janela->menuSalvarComo->trigger();
  }
  // After four saves the first name is in slot 3; opening it from the menu moves it to the top and
  // shifts the others down one.
  EXPECT_EQ(a.e().Recentes[3], nomes[0]);
  EXPECT_EQ(a.janela->menuRecente[3]->text().toStdString(), "&4 j&&1.cp2");  // the name's "&" is no access key
  a.janela->menuRecente[3]->trigger();
  EXPECT_EQ(a.e().Recentes, (common::ListaRecentes{nomes[0], nomes[3], nomes[2], nomes[1]}));
  fs::remove(nomes[2]);
  // A vanished file is reported under "Abrir". Clearing the shortcuts rewrites Recentes.Dat as two
  // empty lines and hides the items.
  a.janela->menuRecente[2]->trigger();
  EXPECT_EQ(a.dialogs.messages.back().text, "'" + nomes[2] + "'\r\rNão foi possível localizar o arquivo solicitado !");
  EXPECT_EQ(a.dialogs.messages.back().title, "Abrir");
  a.janela->menuExcluirAtalhos->trigger();
  EXPECT_EQ(*common::readFile(a.dir.file("Recentes.Dat")), "\r\n\r\n");
  EXPECT_FALSE(a.janela->menuRecente[0]->isVisible());
}

TEST_F(TramalexJanela, SaveQuestionGuardsLeavingAModifiedBoard) {
  Ambiente a;
  a.gerar();
  a.arrastarPalavra(1);
  a.dialogs.answers.push_back(Answer::Cancel);
  // Cancel in the save question keeps the window open.
  EXPECT_FALSE(a.janela->close());
  EXPECT_EQ(a.dialogs.messages.back().text, "Você deseja salvar as alterações ?");
  EXPECT_EQ(a.dialogs.messages.back().title, "Sair do Caça-Palavras 2.0");
  // Yes with a cancelled name dialog stops the command too.
  a.dialogs.answers.push_back(Answer::Yes);
  a.janela->menuFechar->trigger();
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  a.dialogs.answers.push_back(Answer::No);
  // No closes the board without saving.
  a.janela->menuFechar->trigger();
  EXPECT_FALSE(common::isTrue(a.e().JogoAtivo));
}

TEST_F(TramalexJanela, FailingSoundTurnsSoundOffAndIsSavedAtExit) {
  Ambiente a;
  a.gerar();
  // A failing sound shows one error titled "Som" and turns sound off, so the next found word plays
  // nothing. Closing writes 0 at offset 46 of TipoTela.CFG, and a new window reads it back as off.
  a.som.fail = true;
  a.arrastarPalavra(1);
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].title, "Som");
  EXPECT_EQ(a.dialogs.messages[0].text, "Ocorreu um erro inesperado !");
  EXPECT_FALSE(common::isTrue(a.e().ComSom));
  a.arrastarPalavra(2);
  EXPECT_EQ(a.som.played.size(), 1u);
  a.e().Alterado = kFalse;
  EXPECT_TRUE(a.janela->close());
  EXPECT_EQ(common::getU16(*common::readFile(a.dir.file("TipoTela.CFG")), 46), 0);
  a.abrirJanela();
  EXPECT_FALSE(common::isTrue(a.e().ComSom));
}

TEST_F(TramalexJanela, FailedSaveKeepsTheOldFileAndTheBoardUnsaved) {
  Ambiente a;
  a.gerar();
  const std::string arquivo = a.dir.file("guardado.cp2");
  a.dialogs.files.push_back(arquivo);
  a.janela->menuSalvarComo->trigger();
  const auto antes = common::readFile(arquivo);
  a.arrastarPalavra(1);
  // A current file inside a missing folder makes the save fail: the board stays modified, an error
  // is shown and the earlier file keeps its bytes.
  a.e().ArquivoAtual = a.dir.file("nao/existe/guardado.cp2");
  a.janela->menuSalvar->trigger();
  EXPECT_TRUE(common::isTrue(a.e().Alterado));
  EXPECT_EQ(a.dialogs.messages.back().icon, Icon::Error);
  EXPECT_EQ(common::readFile(arquivo), antes);
}

TEST_F(TramalexJanela, FailedSaveUnderANewNameKeepsCaptionAndRecentList) {
  Ambiente a;
  a.gerar();
  const auto titulo = a.janela->windowTitle();
  a.dialogs.files.push_back(a.dir.file("novo.cp2"));
  // Writes fail with ENOSPC until the reset to 0 right after. The failed name is not taken: title,
  // current file and recent list stay as they were.
  common::simulateWriteFailure(ENOSPC);
  a.janela->menuSalvar->trigger();
  common::simulateWriteFailure(0);
  EXPECT_EQ(a.dialogs.messages.back().text, "'" + a.dir.file("novo.cp2") +
                                                "'\r\rNão foi possível gravar o arquivo.\r\rNão há espaço suficiente no "
                                                "disco. Libere espaço e tente novamente.");
  EXPECT_EQ(a.janela->windowTitle(), titulo);
  EXPECT_EQ(a.e().ArquivoAtual, "");
  EXPECT_EQ(a.e().Recentes, common::ListaRecentes{});

  // The board saved, but the recent list cannot be rewritten: the list is kept and the
  // message names it, not the board.
  const std::string recentes = a.dir.file("Recentes.Dat");
  ::chmod(recentes.c_str(), 0444);
  a.dialogs.messages.clear();
  a.dialogs.files.push_back(a.dir.file("novo.cp2"));
  // With Recentes.Dat read-only the board still saves and takes the new name. The single message
  // names the recent list, which stays as it was both on disk and in memory.
  a.janela->menuSalvarComo->trigger();
  EXPECT_TRUE(common::readFile(a.dir.file("novo.cp2")));
  EXPECT_EQ(a.janela->windowTitle().toStdString(), "Caça-Palavras 2.0 [" + a.dir.file("novo.cp2") + "]");
  ASSERT_EQ(a.dialogs.messages.size(), 1u);
  EXPECT_EQ(a.dialogs.messages[0].text,
            "'" + recentes +
                "'\r\rNão foi possível atualizar a lista de arquivos recentes; a lista anterior foi mantida.\r\r"
                "O arquivo está protegido contra gravação (somente leitura).");
  EXPECT_EQ(*common::readFile(recentes), "\r\n\r\n");
  EXPECT_EQ(a.e().Recentes, common::ListaRecentes{});
}

TEST_F(TramalexJanela, TheTenSoundsAreResourcesOfTheProgram) {
  garantirAplicacao();
  // The ten sounds are read from Qt resources under :/sons/OUTROS, and each must parse as WAV with
  // more than 2000 samples.
  for (const char* nome : {"OK1", "OK2", "OK3", "OK4", "OK5", "FIM", "DESISTIR1", "DESISTIR2", "DESISTIR3", "DESISTIR4"}) {
    QFile f(QStringLiteral(":/sons/OUTROS/%1.wav").arg(QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    common::WavData wav;
    EXPECT_TRUE(common::parseWav(f.readAll(), wav)) << nome;
    EXPECT_GT(wav.samples.size(), 2000) << nome;
  }
}

TEST_F(TramalexJanela, UnknownStyleDrawsPlainAndChecksNoStyleItem) {
  Ambiente a;
  // Style 7 matches no style item. It survives a write and reload of TipoTela.CFG, no style item
  // is checked, and pixel (0, 0) shows the line colour.
  a.e().Tela.Estilo = 7;
  common::writeFileAtomic(a.dir.file("TipoTela.CFG"), codificarTipoTela(a.e().Tela));
  a.abrirJanela();
  EXPECT_EQ(a.e().Tela.Estilo, 7);
  a.gerar();
  a.janela->atualizarMenus();
  EXPECT_FALSE(a.janela->menuBotoes->isChecked());
  EXPECT_FALSE(a.janela->menuRelevo->isChecked());
  EXPECT_FALSE(a.janela->menuPersonalizado->isChecked());
  EXPECT_EQ(common::fromQColor(a.c().superficie.pixelColor(0, 0)), a.e().Tela.CorLinha);
}

TEST_F(TramalexJanela, PlusTurnsThePageOnlyDuringAGame) {
  Ambiente a;
  // Before a game the plus key does nothing. During one it turns the page, and a click on Image1
  // turns it back to the first page.
  a.tecla(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
  EXPECT_TRUE(common::isTrue(a.e().PrimeiraPagina));
  a.gerar();
  a.tecla(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
  EXPECT_FALSE(common::isTrue(a.e().PrimeiraPagina));
  QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QCoreApplication::sendEvent(a.janela->Image1(), &clique);
  EXPECT_TRUE(common::isTrue(a.e().PrimeiraPagina));
}

TEST_F(TramalexJanela, RestoringTheWindowMaximisesItAgain) {
  Ambiente a;
  a.janela->showMaximized();
  QCoreApplication::processEvents();
  // Restoring a maximised window makes it maximised again after a few event rounds; minimising
  // still works.
  a.janela->showNormal();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(a.janela->isMaximized());
  a.janela->showMinimized();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(a.janela->isMinimized());
  a.janela->hide();
}
