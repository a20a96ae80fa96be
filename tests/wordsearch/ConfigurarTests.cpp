// The "&Configurar" submenu and its three dialogs, driven through the real main window.
#include <gtest/gtest.h>

#include <QGroupBox>

#include "common_qt/Surface.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/Configurar.h"

using namespace cacapalavras;

namespace {

// Converts to Rgb so pixels compare directly with the colour fields of TipoTela.
Rgb pixel(const QImage& img, int x, int y) { return common::fromQColor(img.pixelColor(x, y)); }

// Lets the deferred deletions of closed dialogs run.
void assentar() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Then processEvents handles any events still queued.
  QCoreApplication::processEvents();
}

// A board drawn in the given style with the menu's check marks shown for it.
void comEstilo(Ambiente& a, std::uint8_t estilo) {
  a.e().Tela.Estilo = estilo;
  // Setting Estilo directly skips the menu, so the board is redrawn and the menu checks are
  // refreshed by hand.
  a.c().exibirCP();
  a.janela->atualizarMenus();
}

}  // namespace

TEST(TramalexConfigurar, PlainStyleFromButtonsOpensReadyToApplyAndRepaintsOnlyOnApply) {
  Ambiente a;
  a.gerar();
  comEstilo(a, 1);
  // copy() keeps a separate snapshot to compare the surface with after the dialog acts.
  const QImage antes = a.c().superficie.copy();
  a.janela->menuPersonalizado->trigger();
  ConfigurarTela* d = a.janela->configurarTela();
  ASSERT_NE(d, nullptr);
  // Opening the plain dialog from style 1 records 1 as the previous style, switches to 3 at once
  // and enables Apply, yet the board is not repainted until Apply.
  EXPECT_EQ(a.e().EstiloAnterior, 1);
  EXPECT_EQ(a.e().Tela.Estilo, 3);
  EXPECT_TRUE(d->Command6->isEnabled());
  EXPECT_EQ(a.c().superficie, antes);
  EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Configurar Caça-Palavras 2.0"));
  EXPECT_EQ(d->pos(), QPoint(100, 125));

  d->Command6->click();
  assentar();
  // Apply closes the dialog; after the deferred deletion the window no longer returns it.
  EXPECT_EQ(a.janela->configurarTela(), nullptr);
  // Plain style: the frame line at the corner of the board.
  EXPECT_EQ(pixel(a.c().superficie, 0, 0), a.e().Tela.CorLinha);
  EXPECT_NE(a.c().superficie, antes);
}

TEST(TramalexConfigurar, PlainStyleAlreadyInForceOpensWithApplyDisabled) {
  Ambiente a;
  comEstilo(a, 3);
  a.janela->menuPersonalizado->trigger();
  // Already in style 3, Apply starts disabled and is enabled by the first change to a box.
  EXPECT_FALSE(a.janela->configurarTela()->Command6->isEnabled());
  a.janela->configurarTela()->Check2->click();
  EXPECT_TRUE(a.janela->configurarTela()->Command6->isEnabled());
}

TEST(TramalexConfigurar, CancelRestoresTheStyleAndTheCloseBoxKeepsIt) {
  // Runs twice: Cancel (Command5) returns Estilo to 1, while the close box keeps 3. In both runs
  // the picked colour and the ticked box are dropped and the surface is not repainted.
  for (bool cancelar : {true, false}) {
    Ambiente a;
    a.gerar();
    comEstilo(a, 1);
    const TipoTela tela = a.e().Tela;
    const QImage antes = a.c().superficie.copy();
    a.janela->menuPersonalizado->trigger();
    ConfigurarTela* d = a.janela->configurarTela();
    // The colour is queued before Command3 opens the fake colour dialog, which hands out replies
    // in order.
    a.dialogs.colors.push_back(0x000000FF);
    d->Command3->click();
    d->Check4->click();
    // The (void) gives both branches of the conditional a void type, since close() returns bool
    // and click() returns nothing.
    cancelar ? d->Command5->click() : (void)d->close();
    assentar();
    EXPECT_EQ(a.e().Tela.Estilo, cancelar ? 1 : 3);
    TipoTela esperado = tela;
    // Only Estilo may differ from the saved screen.
    esperado.Estilo = a.e().Tela.Estilo;
    EXPECT_EQ(a.e().Tela, esperado);
    EXPECT_EQ(a.c().superficie, antes);
  }
}

TEST(TramalexConfigurar, LoadTicksTheBoxesAndApplyWritesTheTenFields) {
  Ambiente a;
  a.e().Tela.Bordas = 5;  // anything but -1 hides the frame
  a.e().Tela.Negrito = kTrue;
  a.janela->menuPersonalizado->trigger();
  ConfigurarTela* d = a.janela->configurarTela();
  // Check1 is ticked for the hidden frame and the copy normalises Bordas to kFalse; with the frame
  // hidden, Check2, Command1 and Command2 start disabled.
  EXPECT_TRUE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isChecked());
  EXPECT_TRUE(d->Check3->isChecked());
  EXPECT_FALSE(d->Check4->isChecked());
  EXPECT_EQ(d->copia().Bordas, kFalse);
  for (QWidget* w : {static_cast<QWidget*>(d->Check2), static_cast<QWidget*>(d->Command1),
                     static_cast<QWidget*>(d->Command2)})
    EXPECT_FALSE(w->isEnabled());

  // Colour choices: pure red gives the shadow 0x80, black 0x606060; a cancelled dialog keeps
  // the colour.
  a.dialogs.colors = {0x000000FF, 0x00000000, std::nullopt};
  d->Command3->click();
  EXPECT_EQ(d->copia().CorFonte, 0x000000FFu);
  EXPECT_EQ(d->copia().SombraFonte, 0x00000080u);
  d->Command4->click();
  EXPECT_EQ(d->copia().CorSolucao, 0x00000000u);
  EXPECT_EQ(d->copia().SombraSolucao, 0x00606060u);
  d->Command3->click();
  EXPECT_EQ(d->copia().CorFonte, 0x000000FFu);
  d->Check4->click();
  d->Command6->click();
  assentar();
  // Apply writes the copy into Tela: the tick of Check4 becomes Fonte3D kTrue, and CorBotao, not
  // touched by this dialog, keeps its default.
  const TipoTela& t = a.e().Tela;
  EXPECT_EQ(t.Bordas, kFalse);
  EXPECT_EQ(t.Negrito, kTrue);
  EXPECT_EQ(t.Fonte3D, kTrue);
  EXPECT_EQ(t.CorFonte, 0x000000FFu);
  EXPECT_EQ(t.SombraSolucao, 0x00606060u);
  EXPECT_EQ(t.CorBotao, TipoTela{}.CorBotao);
}

TEST(TramalexConfigurar, DefaultsUntickHiddenFrameAndEnableItsButtons) {
  Ambiente a;
  a.e().Tela.Bordas = kFalse;
  a.e().Tela.CorFundo = 0x00123456;
  a.e().Tela.SombraFonte = 0x00111111;
  a.janela->menuPersonalizado->trigger();
  ConfigurarTela* d = a.janela->configurarTela();
  ASSERT_TRUE(d->Check1->isChecked());
  // Command7 resets Bordas, CorFundo and SombraFonte to the TipoTela defaults, which shows the
  // frame again and enables its box and buttons; every other field is kept.
  d->Command7->click();
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_TRUE(d->Check2->isEnabled());
  EXPECT_TRUE(d->Command1->isEnabled());
  EXPECT_TRUE(d->Command2->isEnabled());
  TipoTela esperado = a.e().Tela;
  const TipoTela padrao;
  esperado.Bordas = padrao.Bordas;
  esperado.CorFundo = padrao.CorFundo;
  esperado.SombraFonte = padrao.SombraFonte;
  EXPECT_EQ(d->copia(), esperado);
  // The sample follows the copy: the frame is back.
  EXPECT_EQ(pixel(d->exemplo(), 4, 4), padrao.CorLinha);
}

TEST(TramalexConfigurar, ReliefSwitchesAtOnceAndRepaintsOnlyABoard) {
  Ambiente a;
  comEstilo(a, 3);
  // With no game generated, switching to relief changes the style but not the surface.
  const QImage vazio = a.c().superficie.copy();
  a.janela->menuRelevo->trigger();
  EXPECT_EQ(a.e().Tela.Estilo, 2);
  EXPECT_EQ(a.e().EstiloAnterior, 3);
  EXPECT_EQ(a.c().superficie, vazio);

  a.gerar();
  comEstilo(a, 3);
  // With a game, relief repaints the board at once, with no dialog.
  a.janela->menuRelevo->trigger();
  // Relief: the white highlight box of cell (1, 1) from (1, 1).
  EXPECT_EQ(pixel(a.c().superficie, 1, 1), common::paletteColor(15));
}

TEST(TramalexConfigurar, AnotherStyleItemClosesTheOpenDialogWithoutApplying) {
  Ambiente a;
  a.gerar();
  comEstilo(a, 2);
  a.janela->menuPersonalizado->trigger();
  a.janela->configurarTela()->Check4->click();
  // Opening the buttons dialog closes the plain one unapplied: Fonte3D stays kFalse despite the
  // ticked Check4, and EstiloAnterior holds 3, the style the plain dialog had switched to from 2.
  a.janela->menuBotoes->trigger();
  assentar();
  EXPECT_EQ(a.janela->configurarTela(), nullptr);
  ASSERT_NE(a.janela->configurar3D(), nullptr);
  EXPECT_EQ(a.e().EstiloAnterior, 3);
  EXPECT_EQ(a.e().Tela.Fonte3D, kFalse);
  a.janela->configurar3D()->Command3->click();
  // Command3 of the buttons dialog leaves Estilo at that recorded 3.
  EXPECT_EQ(a.e().Tela.Estilo, 3);
}

TEST(TramalexConfigurar, ClearingTheBoardClosesThePlainDialog) {
  Ambiente a;
  a.gerar();
  a.janela->menuPersonalizado->trigger();
  a.janela->configurarTela()->Check2->click();
  // Clearing the board closes the plain dialog unapplied, so the toggled Check2 never reaches
  // Grades.
  a.c().fechar();
  assentar();
  EXPECT_EQ(a.janela->configurarTela(), nullptr);
  EXPECT_EQ(a.e().Tela.Grades, kFalse);
}

TEST(TramalexConfigurar, ButtonColoursDefaultsAndApply) {
  Ambiente a;
  a.gerar();
  comEstilo(a, 1);
  a.janela->menuBotoes->trigger();
  Configurar3D* d = a.janela->configurar3D();
  ASSERT_NE(d, nullptr);
  // With style 1 already in force, Apply starts disabled until a colour is picked.
  EXPECT_FALSE(d->Command4->isEnabled());
  EXPECT_EQ(d->Picture1->toolTip(), QString::fromUtf8("Clique duas vezes para exibir o padrão"));
  // The two queued colours go to the button face (Command1) and then the button text (Command2).
  a.dialogs.colors = {0x00204060, 0x00FFFFFF};
  d->Command1->click();
  d->Command2->click();
  EXPECT_TRUE(d->Command4->isEnabled());
  EXPECT_EQ(d->copia().CorBotao, 0x00204060u);
  EXPECT_EQ(d->copia().CorFonteBotao, 0x00FFFFFFu);
  EXPECT_EQ(pixel(d->exemplo(), 2, 2), 0x00204060u);
  d->Command4->click();
  assentar();
  EXPECT_EQ(a.janela->configurar3D(), nullptr);
  EXPECT_EQ(a.e().Tela.CorBotao, 0x00204060u);
  // On the board, pixel (1, 1) shows the light edge derived from the new face colour.
  EXPECT_EQ(pixel(a.c().superficie, 1, 1), coresBotao(0x00204060).clara);

  a.janela->menuRelevo->trigger();
  a.janela->atualizarMenus();
  a.janela->menuBotoes->trigger();
  d = a.janela->configurar3D();
  // Coming from relief, Apply is enabled at once.
  EXPECT_TRUE(d->Command4->isEnabled());
  // Double-clicking the sample loads the default colours into the copy only; Tela keeps the
  // applied face.
  d->Picture1_DblClick();
  EXPECT_EQ(d->copia().CorBotao, 0x00804000u);
  EXPECT_EQ(d->copia().CorFonteBotao, 0x00C0C0C0u);
  EXPECT_EQ(a.e().Tela.CorBotao, 0x00204060u);
}

TEST(TramalexConfigurar, DragLineWidthFiveOpensThickAndStoresTwo) {
  Ambiente a;
  a.e().Tela.EspessuraLinhaMouse = 5;
  a.janela->menuLinhaMouse->trigger();
  ConfigurarLinha* d = a.janela->configurarLinha();
  ASSERT_NE(d, nullptr);
  // A stored thickness of 5 opens with the thick option and is held as 2 in the copy.
  EXPECT_TRUE(d->Option2->isChecked());
  EXPECT_EQ(d->copia().EspessuraLinhaMouse, 2);
  EXPECT_FALSE(d->Command4->isEnabled());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Configurar linha do mouse"));

  a.dialogs.colors = {0x000000FF};
  d->Command1->click();
  EXPECT_TRUE(d->Command4->isEnabled());
  // Both sample lines in the working colour: Line1 one pixel, Line2 two.
  const QImage amostra = d->Linhas->grab().toImage();
  // Line1 covers row 4 only and Line2 rows 20 and 21, at column 20.
  EXPECT_EQ(pixel(amostra, 20, 4), 0x000000FFu);
  EXPECT_NE(pixel(amostra, 20, 5), 0x000000FFu);
  EXPECT_EQ(pixel(amostra, 20, 20), 0x000000FFu);
  EXPECT_EQ(pixel(amostra, 20, 21), 0x000000FFu);
  EXPECT_NE(pixel(amostra, 20, 22), 0x000000FFu);
  // Apply hides the dialog at once; the stored thickness is 2, not 5.
  d->Command4->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(a.e().Tela.EspessuraLinhaMouse, 2);
  EXPECT_EQ(a.e().Tela.CorLinhaMouse, 0x000000FFu);

  // A fresh dialog even before the closed one is deleted.
  a.janela->menuLinhaMouse->trigger();
  // Reopening before the old dialog's deferred deletion still gives a new dialog with Apply
  // disabled, and that deletion afterwards leaves the new one in place and visible.
  d = a.janela->configurarLinha();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Command4->isEnabled());
  assentar();
  d = a.janela->configurarLinha();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->Command4->isEnabled());
  d->Option1->click();
  d->Command4->click();
  EXPECT_EQ(a.e().Tela.EspessuraLinhaMouse, 1);

  a.janela->menuLinhaMouse->trigger();
  d = a.janela->configurarLinha();
  d->Option2->click();
  // Command2 resets the copy to thin and colour 0 and ticks Option1; Command3 then closes without
  // storing, so CorLinhaMouse keeps the red applied earlier.
  d->Command2->click();
  EXPECT_TRUE(d->Option1->isChecked());
  EXPECT_EQ(d->copia().CorLinhaMouse, 0u);
  EXPECT_EQ(d->copia().EspessuraLinhaMouse, 1);
  d->Command3->click();
  EXPECT_EQ(a.e().Tela.CorLinhaMouse, 0x000000FFu);
}

TEST(TramalexConfigurar, DragLineOptionsSitInsideTheirFrame) {
  // The frame stands at the dialog's top edge: its caption and border must stay above the
  // first option, not run across it.
  Ambiente a;
  a.janela->menuLinhaMouse->trigger();
  ConfigurarLinha* d = a.janela->configurarLinha();
  ASSERT_NE(d, nullptr);
  // Shown so the layout gives the options their final geometry before it is measured.
  d->show();
  const QRect dentro = d->Frame1->contentsRect();
  for (QWidget* o : {static_cast<QWidget*>(d->Option1), static_cast<QWidget*>(d->Option2), d->Linhas}) {
    EXPECT_GE(o->geometry().top(), dentro.top()) << o->objectName().toStdString();
    EXPECT_LE(o->geometry().bottom(), dentro.bottom());
  }
  d->close();
}
