// Tramalex's sizes at their limits, on screens of known sizes (tests/support/telas.json):
// Ctrl++, Ctrl+- and Ctrl+0 from 100 % to the largest size that fits, on a screen just too
// small for the next size, and the windows that show text growing with the size.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "common/Files.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/QtServices.h"
#include "common_qt/Zoom.h"
#include "support/Ampliado.h"
#include "support/Escape.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/ui/Sobre.h"

using namespace cacapalavras;

namespace {

constexpr QSize kConteudo(640, 440);

QScreen* tela(const char* nome) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(nome)) return s;
  ADD_FAILURE() << "no screen " << nome << " (run with offscreen:configfile=telas.json)";
  return QGuiApplication::primaryScreen();
}

// The main window on that screen as the program shows it: maximised over its free area.
void mostrarEm(Ambiente& a, const char* nome) {
  QScreen* s = tela(nome);
  a.janela->setScreen(s);
  a.janela->setGeometry(s->availableGeometry());
  a.janela->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a.janela.get()));
  ASSERT_TRUE(testing_support::ativarJanela(a.janela.get()));
}

void ctrl(Ambiente& a, Qt::Key tecla) {
  QTest::keyClick(a.janela.get(), tecla, Qt::ControlModifier);
  QCoreApplication::processEvents();
}

// The whole board and word list in sight: the window within the screen's free area and the
// content, at its size, within the view, with no scroll bar.
void inteiro(Ambiente& a) {
  const common::WindowZoom& zoom = a.janela->zoom();
  const QRect livre = a.janela->screen()->availableGeometry();
  EXPECT_TRUE(livre.contains(a.janela->geometry())) << "window runs off the screen";
  if (QGraphicsView* v = zoom.view()) {
    EXPECT_GE(v->viewport()->height(), kConteudo.height() * zoom.factor()) << "content runs off the bottom";
    EXPECT_GE(v->viewport()->width(), kConteudo.width() * zoom.factor());
    EXPECT_FALSE(v->verticalScrollBar()->isVisible());
    EXPECT_FALSE(v->horizontalScrollBar()->isVisible());
  }
}

}  // namespace

// Below 100 % there is nothing: Ctrl+- there leaves the window (and its fonts) as they are.
// Up to the largest size that fits, each Ctrl++ is one step; there it stops, whole on the
// screen; Ctrl+0 is 100 % again.
TEST(TramalexTamanhoLimites, CtrlKeysFromOneHundredPercentToTheLargestThatFits) {
  Ambiente a;
  mostrarEm(a, "tres");
  common::WindowZoom& zoom = a.janela->zoom();
  ASSERT_EQ(zoom.factor(), 1);
  const QFont antes = QApplication::font();
  ctrl(a, Qt::Key_Minus);
  EXPECT_EQ(zoom.factor(), 1);
  EXPECT_EQ(QApplication::font(), antes);
  EXPECT_EQ(common::readZoom(a.dir.file(kArquivoTamanho)), 1);
  a.gerar();  // the board draws itself with the font as it is
  EXPECT_TRUE(common::isTrue(a.e().JogoAtivo));
  ASSERT_TRUE(testing_support::ativarJanela(a.janela.get()));

  EXPECT_EQ(zoom.largestThatFits(), 3);
  for (int esperado : {2, 3, 3}) {
    ctrl(a, Qt::Key_Plus);
    EXPECT_EQ(zoom.factor(), esperado);
    inteiro(a);
  }
  ctrl(a, Qt::Key_0);
  EXPECT_EQ(zoom.factor(), 1);
  EXPECT_EQ(zoom.view(), nullptr);
  EXPECT_EQ(QApplication::font(), antes);
}

// A screen just too small for 300 %: tall enough for three times the content, but not for the
// menu bar as well, at its 300 % height. 200 % is the largest on offer, and it fits.
TEST(TramalexTamanhoLimites, ScreenJustTooSmallForTheNextSize) {
  Ambiente a;
  mostrarEm(a, "quase-tres");
  common::WindowZoom& zoom = a.janela->zoom();
  const int livre = a.janela->screen()->availableGeometry().height() -
                    (a.janela->frameGeometry().height() - a.janela->geometry().height());
  const int menu1 = a.janela->menuBar()->sizeHint().height();
  ASSERT_GE(livre - kConteudo.height() * 3, menu1) << "the screen must be tall enough for the 100 % menu bar";
  EXPECT_EQ(zoom.largestThatFits(), 2);
  for (int i = 0; i < 3; ++i) ctrl(a, Qt::Key_Plus);
  EXPECT_EQ(zoom.factor(), 2);
  inteiro(a);
  // At 300 % the menu bar alone would not leave room for the content.
  zoom.setFactor(3);
  QCoreApplication::processEvents();  // the menu bar takes its new font
  EXPECT_GT(kConteudo.height() * 3 + a.janela->menuBar()->sizeHint().height(), livre);
  zoom.setFactor(2);
  for (QAction* item : a.janela->findChildren<QAction*>())
    if (item->text() == QStringLiteral("300 %")) {
      EXPECT_FALSE(item->isEnabled());
    }
}

// A window opened at a size larger than the screen allows (the size was chosen on a larger
// screen) keeps it on Ctrl++; Ctrl+- steps down from there.
TEST(TramalexTamanhoLimites, OpenedLargerThanFitsCtrlPlusKeepsItsSize) {
  Ambiente a;
  common::writeZoom(a.dir.file(kArquivoTamanho), 3);
  a.abrirJanela();
  mostrarEm(a, "quase-tres");
  common::WindowZoom& zoom = a.janela->zoom();
  ASSERT_EQ(zoom.factor(), 3);
  ctrl(a, Qt::Key_Plus);
  EXPECT_EQ(zoom.factor(), 3);
  for (int esperado : {2, 1, 1}) {
    ctrl(a, Qt::Key_Minus);
    EXPECT_EQ(zoom.factor(), esperado);
  }
}

// Every window that shows text grows with the size: the licence, the about box, the help page
// and the message boxes keep their shape in lines of text, whole on the screen; the licence's
// clauses need no scrolling at 300 % either.
TEST(TramalexTamanhoTexto, TextWindowsGrowWithTheSize) {
  Ambiente a;
  mostrarEm(a, "grande");
  common::QtDialogs dialogs(a.janela.get());
  struct Janela {
    const char* nome;
    std::function<void()> abrir;
  };
  const Janela janelas[] = {
      {"Contrato de Licença", [&] { a.janela->menuContrato->trigger(); }},
      {"Autor", [&] { a.janela->menuAutor->trigger(); }},
      {"Como jogar", [&] { a.janela->menuComoJogar->trigger(); }},
      {"mensagem", [&] {
         dialogs.message("Ocorreu um erro inesperado !\r\rSalve o arquivo com outro nome e reinicialize o aplicativo "
                         "para continuar o jogo de onde parou.",
                         "Quiro Zembalotte adverte", common::Icon::Error, common::Buttons::Ok);
       }},
  };
  for (const Janela& j : janelas) {
    SCOPED_TRACE(j.nome);
    testing_support::cresceComOTamanho(a.janela.get(), a.janela->zoom(), j.abrir);
  }
}

// The style's marks grow with the text beside them: the level's radio marks, the list's
// combo arrow and a scroll bar are three times as large at 300 %, and the creation dialog,
// whose size is fixed, offers no minimise or maximise button.
TEST(TramalexTamanhoTexto, MarksArrowsAndScrollBarsGrowWithTheSize) {
  Ambiente a;
  mostrarEm(a, "grande");
  QRect marca[2], seta[2];
  int barra[2] = {}, escuros[2] = {};
  for (int i : {0, 1}) {
    a.janela->zoom().setFactor(i == 0 ? 1 : 3);
    a.janela->novo();
    CriarNovo* d = a.janela->criarNovo();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    QStyleOptionButton r;
    r.initFrom(d->Option2);
    marca[i] = d->Option2->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &r, d->Option2);
    QStyleOptionComboBox c;
    c.initFrom(d->Combo1);
    c.editable = true;
    seta[i] = d->Combo1->style()->subControlRect(QStyle::CC_ComboBox, &c, QStyle::SC_ComboBoxArrow, d->Combo1);
    barra[i] = d->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d);
    // What is drawn fills the grown mark: the dot of the chosen level across its middle row.
    d->Option2->setChecked(true);
    const QImage foto = d->Option2->grab(marca[i]).toImage();
    for (int x = 0; x < foto.width(); ++x) escuros[i] += qGray(foto.pixel(x, foto.height() / 2)) < 128;
    d->close();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(marca[1].size(), marca[0].size() * 3);
  EXPECT_GT(escuros[0], 0);
  EXPECT_GE(escuros[1], escuros[0] * 5 / 2) << "mark drawn at 1× inside a grown rectangle";
  EXPECT_EQ(seta[1].width(), seta[0].width() * 3);
  EXPECT_EQ(barra[1], barra[0] * 3);
  // The board's own content keeps its 1× style: the view scales it.
  EXPECT_EQ(a.janela->zoom().content()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              a.janela->zoom().content()),
            barra[0]);
  a.janela->zoom().setFactor(1);
}
