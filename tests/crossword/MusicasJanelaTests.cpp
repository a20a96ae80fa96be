// The "&Música" menu and the folder dialog on the real main window, with a scripted player.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "JogoFixture.h"
#include "MusicaFalsa.h"
#include "common_qt/QtServices.h"
#include "crossword/ui/Musicas.h"
#include "crossword/ui/Rovavevu.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

// Builds a temporary folder holding two .mid files and a Rovavevu.CFG, wires fake clock, random,
// dialogs, sound and the MusicaFalsa player into Servicos, then shows and starts the real main
// window. Members are constructed in declaration order, so every service exists before servicos
// and janela are built. Members are destroyed in reverse order, so janela goes first, before
// anything it was given.
struct JanelaComMusica {
  TempDir dir;
  FakeClock clock{45000.5f, 0.0f};
  ScriptedRandom random{{}, 3};
  FakeDialogs dialogs;
  FakeSound sound;
  common::QtEventPump eventos;
  MusicaFalsa musica;
  Servicos servicos{clock, random, dialogs, sound, eventos, &musica};
  std::unique_ptr<Rovavevu> janela;

  JanelaComMusica() {
    // Each file holds only the "MThd" bytes, yet the tests expect both to be counted
    // ("Encontradas: 2") and a.mid to play before b.mid.
    for (const char* n : {"a.mid", "b.mid"}) std::ofstream(dir.file(n)) << "MThd";
    // Lines end in CR LF. The "Com Musica" line and the fifth line, the temp folder, make music
    // start from dir. "Sem Sorteio" is why Sortear starts unchecked.
    std::ofstream(dir.file("Rovavevu.CFG"))
        << "13172735\r\n12\r\nCom Som\r\nCom Musica\r\n" + dir.path() + "\r\nSem Sorteio\r\n";
    janela = std::make_unique<Rovavevu>(common::ProgramFolders::inOne(dir.path()), &servicos);
    janela->resize(800, 600);
    janela->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    // iniciar runs only after the window is exposed. By the first menu check, a.mid is expected to
    // be the last piece played.
    janela->iniciar();
  }
  Estado& estado() { return janela->jogo().estado; }
  // Compares the full text, & markers included, and returns the first matching action found among
  // the window's children, or nullptr.
  QAction* acao(const QString& texto) {
    for (QAction* a : janela->findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  // Opens "&Configurar" the way its menu prepares its items.
  void abrirMenu() {
    // Only aboutToShow is emitted and no menu appears on screen. The checked and enabled states
    // read afterwards are the ones that handler sets.
    for (QMenu* m : janela->menuBar()->findChildren<QMenu*>())
      if (m->title() == QStringLiteral("&Configurar")) emit m->aboutToShow();
  }
  // Finds the dialog by object name. Once it has been deleted this returns nullptr, which is how
  // the tests tell it closed.
  Musicas* dialogo() { return janela->findChild<Musicas*>(QStringLiteral("Musicas")); }
};

}  // namespace

// Action states are read only after abrirMenu, because the menu refreshes them on aboutToShow.
// With Tocar off, Próxima and Sortear go disabled but Sortear keeps its check.
TEST(MenuMusica, ItemsFollowTheMusicSettings) {
  JanelaComMusica j;
  QAction* tocar = j.acao(QStringLiteral("&Tocar"));
  QAction* proxima = j.acao(QStringLiteral("Tocar &Proxima"));
  QAction* sortear = j.acao(QStringLiteral("&Sortear a Música"));
  ASSERT_TRUE(tocar && proxima && sortear && j.acao(QStringLiteral("&Alterar a Pasta de Músicas")));
  EXPECT_EQ(proxima->shortcut(), QKeySequence(Qt::Key_F4));
  j.abrirMenu();
  EXPECT_TRUE(tocar->isChecked());
  EXPECT_TRUE(proxima->isEnabled());
  EXPECT_TRUE(sortear->isEnabled());
  EXPECT_FALSE(sortear->isChecked());
  EXPECT_EQ(j.musica.ultima(), "a.mid");

  proxima->trigger();
  EXPECT_EQ(j.musica.ultima(), "b.mid");
  sortear->trigger();
  j.abrirMenu();
  EXPECT_TRUE(sortear->isChecked());

  tocar->trigger();
  EXPECT_FALSE(j.musica.isPlaying());
  j.abrirMenu();
  EXPECT_FALSE(tocar->isChecked());
  EXPECT_FALSE(proxima->isEnabled());
  EXPECT_FALSE(sortear->isEnabled());
  EXPECT_TRUE(sortear->isChecked());
}

// The files are removed after startup, so only switching Tocar off and on makes the folder be
// scanned again. The expected result is a "Músicas" message and Tocar left unchecked.
TEST(MenuMusica, AnEmptyFolderLeavesTocarUnchecked) {
  JanelaComMusica j;
  std::filesystem::remove(j.dir.file("a.mid"));
  std::filesystem::remove(j.dir.file("b.mid"));
  QAction* tocar = j.acao(QStringLiteral("&Tocar"));
  tocar->trigger();  // off
  tocar->trigger();  // on again: the folder is scanned and found empty
  ASSERT_FALSE(j.dialogs.messages.empty());
  EXPECT_EQ(j.dialogs.messages.back().title, "Músicas");
  j.abrirMenu();
  EXPECT_FALSE(tocar->isChecked());
}

// The geometry checks pin the dialog's fixed pixel layout. Opening it is expected to pause the
// player.
TEST(DialogoMusicas, OpeningSilencesCancelResumesWithTheNextPiece) {
  JanelaComMusica j;
  j.acao(QStringLiteral("&Alterar a Pasta de Músicas"))->trigger();
  Musicas* d = j.dialogo();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(j.musica.isPlaying());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Palavras-Rovavevu 4.0 - Músicas"));
  EXPECT_TRUE(d->windowFlags() & Qt::Tool);
  EXPECT_EQ(d->pastaExibida(), QString::fromStdString(j.dir.path()));
  EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Encontradas: 2"));
  EXPECT_EQ(d->findChild<QTreeView*>(QStringLiteral("Dir1"))->geometry(), QRect(8, 16, 289, 126));
  EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("Drive1"))->geometry(), QRect(8, 160, 289, 21));
  QPushButton* cancelar = d->findChild<QPushButton*>(QStringLiteral("Command2"));
  EXPECT_EQ(cancelar->text(), QStringLiteral("&Cancelar"));
  EXPECT_EQ(cancelar->geometry(), QRect(224, 192, 73, 25));
  j.musica.entregar();
  QTest::mouseClick(cancelar, Qt::LeftButton);
  // Cancel resumes with the next piece, b.mid, rather than restarting a.mid.
  EXPECT_EQ(j.musica.ultima(), "b.mid");
  EXPECT_TRUE(j.musica.isPlaying());
  // The dialog is expected to be gone only once the event loop has run.
  QTest::qWait(10);
  EXPECT_EQ(j.dialogo(), nullptr);
}

// The 600 files use an upper-case .MID extension. The label counts all 600, but TotalMusicas is
// expected to stop at 512. Names run m1000 to m1599, so the first two pieces are m1000 and m1001.
TEST(DialogoMusicas, CountsEveryFileAndOkPlaysTheNewFolder) {
  JanelaComMusica j;
  TempDir outra;
  for (int i = 0; i < 600; ++i) std::ofstream(outra.file("m" + std::to_string(1000 + i) + ".MID")) << "MThd";
  j.acao(QStringLiteral("&Alterar a Pasta de Músicas"))->trigger();
  Musicas* d = j.dialogo();
  ASSERT_NE(d, nullptr);
  d->exibirPasta(QString::fromStdString(outra.path()));
  EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Encontradas: 600"));
  QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_EQ(j.estado().PastaMusicas, outra.path());
  EXPECT_EQ(j.janela->jogo().musicas.TotalMusicas, 512);
  // Ok starts the first piece and the closing dialog moves on to the second.
  ASSERT_GE(j.musica.tocadas.size(), 2u);
  // tocadas holds full paths, while ultima() is compared to a bare file name.
  EXPECT_EQ(j.musica.tocadas[j.musica.tocadas.size() - 2], outra.file("m1000.MID"));
  EXPECT_EQ(j.musica.ultima(), "m1001.MID");
}

// Starting from "/" and choosing an added entry for a mount that does not exist is expected to
// warn "Unidade inválida". Both PastaMusicas and the shown folder then fall back to the program
// folder dir.
TEST(DialogoMusicas, AVolumeThatIsGoneReturnsToTheProgramFolder) {
  JanelaComMusica j;
  j.estado().PastaMusicas = "/";
  j.acao(QStringLiteral("&Alterar a Pasta de Músicas"))->trigger();
  Musicas* d = j.dialogo();
  ASSERT_NE(d, nullptr);
  QComboBox* drive1 = d->findChild<QComboBox*>(QStringLiteral("Drive1"));
  drive1->addItem(QStringLiteral("/media/sem-disco"));
  d->escolherUnidade(drive1->count() - 1);
  ASSERT_FALSE(j.dialogs.messages.empty());
  EXPECT_EQ(j.dialogs.messages.back().text, "Unidade /media/sem-disco");
  EXPECT_EQ(j.dialogs.messages.back().title, "Unidade inválida");
  EXPECT_EQ(j.dialogs.messages.back().icon, common::Icon::Warning);
  EXPECT_EQ(j.estado().PastaMusicas, j.dir.path());
  EXPECT_EQ(d->pastaExibida(), QString::fromStdString(j.dir.path()));
  d->close();
}

// Escape follows the Cancel path, so playback resumes with b.mid.
TEST(DialogoMusicas, EscapeClosesAndResumesLikeCancel) {
  JanelaComMusica j;
  j.acao(QStringLiteral("&Alterar a Pasta de Músicas"))->trigger();
  Musicas* d = j.dialogo();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(j.musica.isPlaying());
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(j.musica.isPlaying());
  EXPECT_EQ(j.musica.ultima(), "b.mid");
}

// A real message box runs its own event loop and takes the activation from the dialog,
// which steps aside when another window of the program becomes active. It must stay until
// the message of its own "&Ok" is answered, and close afterwards.
TEST(DialogoMusicas, OkOnAFolderWithoutMusicSurvivesItsMessage) {
  JanelaComMusica j;
  TempDir vazia;
  // The folder holds only a .txt file, so no music is found in it.
  std::ofstream(vazia.file("nao-e-midi.txt")) << "x";
  j.acao(QStringLiteral("&Alterar a Pasta de Músicas"))->trigger();
  QPointer<Musicas> d = j.dialogo();
  ASSERT_NE(d, nullptr);
  d->exibirPasta(QString::fromStdString(vazia.path()));
  bool vivoDuranteAMensagem = false;
  // The hook runs inside the Ok click, before mouseClick returns. It activates an
  // application-modal window, waits 50 ms more, then records whether the dialog is still visible.
  j.dialogs.onMessage = [&](const ShownMessage&) {
    QWidget caixa;
    caixa.setWindowTitle(QStringLiteral("Músicas"));
    caixa.setWindowModality(Qt::ApplicationModal);
    caixa.show();
    caixa.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&caixa));
    QTest::qWait(50);
    vivoDuranteAMensagem = !d.isNull() && d->isVisible();
  };
  QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  // The hook is cleared before the checks so that no later message opens another window.
  j.dialogs.onMessage = nullptr;
  EXPECT_TRUE(vivoDuranteAMensagem);
  ASSERT_FALSE(j.dialogs.messages.empty());
  EXPECT_EQ(j.dialogs.messages.back().text, "O diretório [ " + vazia.path() + " ] não contém músicas !");
  // After the failed Ok, music is expected off, the dialog deleted after one event-loop pass, and
  // the main window still visible.
  EXPECT_FALSE(common::isTrue(j.estado().ComMusica));
  QTest::qWait(10);
  EXPECT_TRUE(d.isNull());
  EXPECT_TRUE(j.janela->isVisible());
}

// The dialog takes the keyboard when it opens: Esc, typed wherever the keyboard is, closes it.
TEST(DialogoMusicas, OpensWithTheKeyboardSoEscCloses) {
  JanelaComMusica j;
  j.janela->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(j.janela.get()));
  // "&Configurar" › "&Música" › "&Alterar a Pasta de Músicas" with the keyboard.
  QTest::keyClick(j.janela->windowHandle(), Qt::Key_C, Qt::AltModifier);
  for (Qt::Key k : {Qt::Key_M, Qt::Key_A}) QTest::keyClick(QGuiApplication::focusWindow(), k);
  QPointer<Musicas> d = j.dialogo();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.data()));
  ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
  // Escape goes to the focus window, so it reaches the dialog only if the dialog took the
  // keyboard. QTRY_VERIFY polls until the dialog is deleted.
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
  QTRY_VERIFY(d.isNull());
  EXPECT_TRUE(j.musica.isPlaying());
}
