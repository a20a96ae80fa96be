// Tramalex without a mouse, and what a screen reader is told: keyboard play on the real
// window, the accessible names of the fields, the announcements and the help page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include "common/Win1252.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/Zoom.h"
#include "support/Ampliado.h"
#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/EditarPalavras.h"
#include "wordsearch/ui/Sobre.h"

using namespace cacapalavras;

namespace {

// Walks the cursor to (coluna, linha) with the arrow keys only.
void irPara(Ambiente& a, int coluna, int linha) {
  if (!a.c().cursorVisivel) a.tecla(Qt::Key_Right);  // the first arrow shows the cursor
  for (int guarda = 0; guarda < 100 && a.c().cursorColuna != coluna; ++guarda)
    a.tecla(a.c().cursorColuna < coluna ? Qt::Key_Right : Qt::Key_Left);
  for (int guarda = 0; guarda < 100 && a.c().cursorLinha != linha; ++guarda)
    a.tecla(a.c().cursorLinha < linha ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_EQ(a.c().cursorColuna, coluna);
  ASSERT_EQ(a.c().cursorLinha, linha);
}

void marcarPeloTeclado(Ambiente& a, int k, bool inverso = false, int teclaFim = Qt::Key_Return) {
  const Entrada p = a.e().TabelaPalavras[k];
  const int c0 = inverso ? p.ColunaFim : p.ColunaInicio, l0 = inverso ? p.LinhaFim : p.LinhaInicio;
  const int c1 = inverso ? p.ColunaInicio : p.ColunaFim, l1 = inverso ? p.LinhaInicio : p.LinhaFim;
  irPara(a, c0, l0);
  a.tecla(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  irPara(a, c1, l1);
  a.tecla(teclaFim);
}

}  // namespace

TEST(TramalexTeclado, WholeGamePlayedFromTheKeyboardOnBothBoardSizes) {
  for (bool expandido : {false, true}) {
    SCOPED_TRACE(expandido);
    Ambiente a;
    a.gerar(3, expandido);
    a.dialogs.inputs.push_back(std::string("Teclado"));
    // The cursor stops at the edges of the visible grid.
    irPara(a, 1, 1);
    a.tecla(Qt::Key_Left);
    a.tecla(Qt::Key_Up);
    EXPECT_EQ(a.c().cursorColuna, 1);
    EXPECT_EQ(a.c().cursorLinha, 1);
    irPara(a, colunasVisiveis(a.e()), linhasVisiveis(a.e()));
    a.tecla(Qt::Key_Right);
    a.tecla(Qt::Key_Down);
    EXPECT_EQ(a.c().cursorColuna, colunasVisiveis(a.e()));
    EXPECT_EQ(a.c().cursorLinha, linhasVisiveis(a.e()));

    // From the last letter to the first matches nothing, as with the mouse.
    marcarPeloTeclado(a, 1, true);
    EXPECT_FALSE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
    EXPECT_FALSE(a.c().linhaVisivel);

    for (int k = 1; k <= kPalavras; ++k) marcarPeloTeclado(a, k, false, k % 2 ? Qt::Key_Return : Qt::Key_Space);
    EXPECT_EQ(a.e().PalavrasEncontradas, kPalavras);
    EXPECT_EQ(a.som.played.back(), "OUTROS/FIM");
    ASSERT_EQ(a.dialogs.prompts.size(), 1u);
    // The board reads exactly as after a full repaint: the cursor is never drawn into it.
    QImage cheia = novaSuperficie();
    exibirCP(cheia, a.e());
    EXPECT_EQ(a.c().superficie, cheia);
  }
}

TEST(TramalexTeclado, HalfSelectionFollowsTheCursorAndEscDropsIt) {
  Ambiente a;
  // No board: the keys do nothing and reach the window's other handlers.
  a.tecla(Qt::Key_Right);
  EXPECT_FALSE(a.c().cursorVisivel);
  a.gerar();
  // The first arrow only shows the cursor where it is; the next ones move it.
  const int coluna = a.c().cursorColuna, linha = a.c().cursorLinha;
  a.tecla(Qt::Key_Down);
  ASSERT_TRUE(a.c().cursorVisivel);
  EXPECT_EQ(a.c().cursorColuna, coluna);
  EXPECT_EQ(a.c().cursorLinha, linha);
  a.tecla(Qt::Key_Down);
  EXPECT_EQ(a.c().cursorLinha, linha + 1);
  const Entrada p = a.e().TabelaPalavras[2];
  irPara(a, p.ColunaInicio, p.LinhaInicio);
  a.tecla(Qt::Key_Enter);
  ASSERT_TRUE(a.c().linhaVisivel);
  EXPECT_EQ(a.c().linhaInicio, a.centro(p.ColunaInicio, p.LinhaInicio));
  irPara(a, p.ColunaFim, p.LinhaFim);
  EXPECT_EQ(a.c().linhaFim, a.centro(p.ColunaFim, p.LinhaFim));
  a.tecla(Qt::Key_Escape);
  EXPECT_FALSE(a.c().linhaVisivel);
  a.tecla(Qt::Key_Return);  // a new selection starts here, the dropped one is gone
  a.tecla(Qt::Key_Escape);
  EXPECT_FALSE(common::isTrue(a.e().TabelaPalavras[2].Encontrada));
  EXPECT_EQ(a.e().PalavrasEncontradas, 0);
  // A mouse press hides the keyboard's cursor; the drag works as before.
  a.arrastarPalavra(2);
  EXPECT_FALSE(a.c().cursorVisivel);
  EXPECT_TRUE(common::isTrue(a.e().TabelaPalavras[2].Encontrada));
}

TEST(TramalexAcesso, FoundWordIsAnnouncedAndTheListAndFieldsHaveNames) {
  Ambiente a;
  a.janela->novo();
  ASSERT_NE(a.janela->criarNovo(), nullptr);
  EXPECT_EQ(a.janela->criarNovo()->Combo1->accessibleName(), "Arquivo");
  a.janela->criarNovo()->close();
  a.gerar();
  EXPECT_EQ(a.janela->Picture1()->accessibleName(), "Tabuleiro");
  EXPECT_EQ(a.janela->Picture2()->accessibleName(), "Lista de palavras");
  const QString primeira = QString::fromStdString(common::cp1252ToUtf8(a.e().TabelaPalavras[1].Texto)).trimmed();
  EXPECT_TRUE(a.janela->Picture2()->accessibleDescription().startsWith(primeira + ", "));

  // The alert itself reaches only a real accessibility bridge; its text is the board's
  // description, which a screen reader reads with it.
  a.arrastarPalavra(1);
  EXPECT_EQ(a.janela->Picture1()->accessibleDescription(), "Palavra encontrada: " + primeira);
  EXPECT_TRUE(a.janela->Picture2()->accessibleDescription().startsWith(primeira + " (encontrada), "));

  a.janela->menuPalavras->trigger();
  EditarPalavras* ed = a.janela->editarPalavras();
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(ed->Combo1->accessibleName(), "Arquivo");
  EXPECT_EQ(ed->Text1->accessibleName(), "Palavra");
  EXPECT_EQ(ed->List1->accessibleName(), "Palavras");
}

TEST(TramalexAcesso, F1OpensOneHelpWindowWithTheRulesAndTheFolder) {
  Ambiente a;
  EXPECT_EQ(a.janela->menuComoJogar->shortcut(), QKeySequence(Qt::Key_F1));
  a.janela->menuComoJogar->trigger();
  a.janela->menuComoJogar->trigger();
  const auto ajudas = a.janela->findChildren<common::HelpWindow*>();
  ASSERT_EQ(ajudas.size(), 1);
  const QString texto = ajudas[0]->browser()->toPlainText();
  EXPECT_TRUE(texto.contains("Antes tarde do que nunca !"));
  EXPECT_TRUE(texto.contains("Esc"));
  EXPECT_TRUE(texto.contains(QString::fromStdString(a.dir.path())));
  // The sample board is a picture of the document, not a missing image.
  const QVariant imagem = ajudas[0]->browser()->document()->resource(QTextDocument::ImageResource, QUrl("exemplo"));
  EXPECT_FALSE(imagem.value<QImage>().isNull());
  // It grows with the window's size, as the text does.
  auto figura = [&] {
    return ajudas[0]->browser()->document()->resource(QTextDocument::ImageResource, QUrl("exemplo")).value<QImage>();
  };
  const QImage base = figura();
  a.janela->zoom().setFactor(3);
  QCoreApplication::processEvents();  // the new application font reaches open windows
  EXPECT_EQ(figura().size(), base.size() * 3);
  EXPECT_EQ(figura().pixel(3 * 7 + 2, 3 * 5 + 1), base.pixel(7, 5));
  a.janela->zoom().setFactor(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(figura().size(), base.size());
  ajudas[0]->close();
}

TEST(TramalexTamanho, DragsThroughTheEnlargedBoardFindTheSameWords) {
  Ambiente a;
  a.gerar(3);
  for (int z : {2, 3}) {
    SCOPED_TRACE(z);
    a.janela->zoom().setFactor(z);
    QGraphicsView* v = a.janela->zoom().view();
    ASSERT_NE(v, nullptr);
    // The board sits at (8, 8) of the content; every 1× point becomes the middle of a z × z square.
    auto tela = [&](QPoint celula) { return (celula + QPoint(8, 8)) * z + QPoint(z / 2, z / 2); };
    const int k = z - 1;  // words 1 and 2
    const Entrada p = a.e().TabelaPalavras[k];
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, tela(a.centro(p.ColunaInicio, p.LinhaInicio)));
    EXPECT_EQ(a.e().ColunaArrastoInicio, p.ColunaInicio);
    EXPECT_EQ(a.e().LinhaArrastoInicio, p.LinhaInicio);
    QTest::mouseMove(v->viewport(), tela(a.centro(p.ColunaFim, p.LinhaFim)));
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, tela(a.centro(p.ColunaFim, p.LinhaFim)));
    EXPECT_TRUE(common::isTrue(a.e().TabelaPalavras[k].Encontrada));
    EXPECT_EQ(a.e().PalavrasEncontradas, k);
  }
  a.janela->zoom().setFactor(1);
  EXPECT_EQ(a.janela->zoom().view(), nullptr);
  EXPECT_EQ(a.janela->Picture1()->window(), a.janela.get());
}

// The grey background keeps its double-click ("Autor") at every size.
TEST(TramalexTamanho, BackgroundDoubleClickOpensAutorAtEverySize) {
  Ambiente a;
  const QPoint fundo = testing_support::fundoCinza(a.janela->zoom(), QSize(640, 440));
  ASSERT_GE(fundo.x(), 0);
  for (int z : {1, 2, 3}) {
    SCOPED_TRACE(z);
    a.janela->zoom().setFactor(z);
    for (Autor* velho : a.janela->findChildren<Autor*>()) velho->close();
    testing_support::duploClique(a.janela->zoom(), fundo);
    bool aberto = false;
    for (Autor* d : a.janela->findChildren<Autor*>()) aberto = aberto || d->isVisible();
    EXPECT_TRUE(aberto);
  }
  a.janela->zoom().setFactor(1);
}
