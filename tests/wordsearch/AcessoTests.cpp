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
#include "support/Acessibilidade.h"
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

// The board is a table of the letters the player sees, named by row letter and column
// number as printed; its focus is the keyboard's cursor.
TEST(TramalexAcesso, BoardIsATableOfTheVisibleLettersWhoseFocusFollowsTheCursor) {
  for (bool expandido : {false, true}) {
    SCOPED_TRACE(expandido);
    Ambiente a;
    testing_support::darFoco(a.janela.get(), a.janela->Picture1());
    QAccessibleInterface* tab = testing_support::interfaceDe(a.janela->Picture1());
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->tableInterface(), nullptr);
    EXPECT_EQ(tab->text(QAccessible::Name), "Tabuleiro");
    // No board yet: an empty table that says what to do, and it has the focus.
    EXPECT_EQ(tab->tableInterface()->rowCount(), 0);
    EXPECT_EQ(tab->text(QAccessible::Description), QString::fromUtf8("Nenhum jogo. F2 começa um novo."));
    EXPECT_TRUE(a.janela->Picture1()->hasFocus());

    a.gerar(3, expandido);
    testing_support::darFoco(a.janela.get(), a.janela->Picture1());
    QAccessibleTableInterface* t = tab->tableInterface();
    ASSERT_EQ(t->rowCount(), linhasVisiveis(a.e()));
    ASSERT_EQ(t->columnCount(), colunasVisiveis(a.e()));
    for (auto [l, c] : {std::pair{0, 0}, {2, 11}, {t->rowCount() - 1, t->columnCount() - 1}}) {
      QAccessibleInterface* cel = t->cellAt(l, c);
      ASSERT_NE(cel, nullptr);
      const QString letra = QString::fromStdString(common::cp1252ToUtf8(std::string(1, char(a.e().GradeCP[c + 1][l + 1]))));
      EXPECT_EQ(cel->text(QAccessible::Name),
                QString("linha %1, coluna %2: %3").arg(QChar(u'A' + l)).arg(c + 1).arg(letra));
      ASSERT_NE(cel->tableCellInterface(), nullptr);
      EXPECT_EQ(cel->tableCellInterface()->rowIndex(), l);
      EXPECT_EQ(cel->tableCellInterface()->columnIndex(), c);
      EXPECT_EQ(tab->indexOfChild(cel), l * t->columnCount() + c);
    }
    EXPECT_EQ(t->rowDescription(2), "C");
    EXPECT_EQ(t->columnDescription(11), "12");

    testing_support::GravadorAcessivel g;
    a.tecla(Qt::Key_Right);  // shows the cursor where it is
    a.tecla(Qt::Key_Right);
    a.tecla(Qt::Key_Down);
    ASSERT_EQ(g.focados().size(), 3);
    EXPECT_EQ(g.focados()[2], t->cellAt(1, 1)->text(QAccessible::Name));
    QAccessibleInterface* f = testing_support::focado(a.janela->Picture1());
    EXPECT_EQ(f, t->cellAt(1, 1));
    EXPECT_TRUE(f->state().focused);
    // Against the edge the cursor stays, and nothing is said again.
    irPara(a, 1, 1);
    g.limpar();
    a.tecla(Qt::Key_Up);
    a.tecla(Qt::Key_Left);
    EXPECT_TRUE(g.eventos.empty());
  }
}

TEST(TramalexAcesso, MarkingFromTheKeyboardIsToldAndTheListSaysWhatWasFound) {
  Ambiente a;
  a.gerar();
  testing_support::darFoco(a.janela.get(), a.janela->Picture1());
  testing_support::GravadorAcessivel g;
  const Entrada p = a.e().TabelaPalavras[1];
  const QString palavra = QString::fromStdString(common::cp1252ToUtf8(p.Texto)).trimmed();
  auto celula = [](int c, int l) { return QString("linha %1, coluna %2").arg(QChar(u'A' + l - 1)).arg(c); };

  irPara(a, p.ColunaInicio, p.LinhaInicio);
  a.tecla(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Marcação começa na %1.").arg(celula(p.ColunaInicio, p.LinhaInicio)));
  a.tecla(Qt::Key_Escape);
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Marcação desfeita."));

  // A selection that ends on no word says so; the screen would only drop the line.
  a.tecla(Qt::Key_Return);
  a.tecla(p.ColunaInicio < 5 ? Qt::Key_Right : Qt::Key_Left);
  const int c1 = a.c().cursorColuna;
  a.tecla(Qt::Key_Return);
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Nenhuma palavra da %1 à %2.")
                                    .arg(celula(p.ColunaInicio, p.LinhaInicio), celula(c1, p.LinhaInicio)));

  marcarPeloTeclado(a, 1);
  ASSERT_TRUE(common::isTrue(a.e().TabelaPalavras[1].Encontrada));
  EXPECT_EQ(g.focados().back(), "Palavra encontrada: " + palavra);
  EXPECT_EQ(g.focados().count("Palavra encontrada: " + palavra), 1);
  // The element that spoke has the focus, then the next arrow takes it back to a cell.
  EXPECT_EQ(testing_support::focado(a.janela->Picture1())->text(QAccessible::Name), "Palavra encontrada: " + palavra);
  a.tecla(Qt::Key_Left);
  EXPECT_EQ(testing_support::focado(a.janela->Picture1())->role(), QAccessible::ListItem);

  // The list: the 30 words in their order, the found one marked, the other page off screen.
  QAccessibleInterface* lista = testing_support::interfaceDe(a.janela->Picture2());
  ASSERT_EQ(lista->childCount(), kPalavras + 1);
  EXPECT_EQ(lista->text(QAccessible::Name), "Lista de palavras");
  EXPECT_EQ(lista->child(0)->text(QAccessible::Name), palavra);
  EXPECT_EQ(lista->child(0)->text(QAccessible::Description), "encontrada");
  EXPECT_EQ(lista->child(1)->text(QAccessible::Description), "");
  EXPECT_FALSE(lista->child(14)->state().offscreen);
  EXPECT_TRUE(lista->child(15)->state().offscreen);
  // The page corner is a button that turns the page.
  QAccessibleInterface* canto = lista->child(kPalavras);
  EXPECT_EQ(canto->role(), QAccessible::Button);
  EXPECT_EQ(canto->text(QAccessible::Name), QString::fromUtf8("Próxima página das palavras"));
  canto->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(common::isTrue(a.e().PrimeiraPagina));
  EXPECT_TRUE(lista->child(0)->state().offscreen);
  EXPECT_FALSE(lista->child(15)->state().offscreen);
}

// A screen reader drowns in events sent for nothing: a repaint sends none, a key press a few.
TEST(TramalexAcesso, NoEventForARepaintAndFewForAKey) {
  Ambiente a;
  a.gerar();
  testing_support::darFoco(a.janela.get(), a.janela->Picture1());
  a.tecla(Qt::Key_Right);
  testing_support::GravadorAcessivel g;
  for (int i = 0; i < 5; ++i) a.c().redesenhar();
  a.c().virarPagina();
  a.c().virarPagina();
  EXPECT_TRUE(g.eventos.empty());
  for (int tecla : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
    g.limpar();
    a.tecla(tecla);
    EXPECT_EQ(g.eventos.size(), 1u);
  }
  g.limpar();
  marcarPeloTeclado(a, 2);
  std::size_t naLista = 0;
  for (const auto& e : g.eventos) naLista += e.objeto == a.janela->Picture2();
  EXPECT_EQ(naLista, 1u);  // the description of the one word found
}

// A new board and a hint are told when the board has the keyboard back.
TEST(TramalexAcesso, NewBoardAndHintAreTold) {
  Ambiente a;
  testing_support::GravadorAcessivel g;
  a.gerar(2, true);
  // Read when the board has the keyboard back from the creation dialog.
  testing_support::darFoco(a.janela.get(), a.janela->Picture1());
  ASSERT_FALSE(g.focados().isEmpty());
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Caça-palavras de 22 colunas e 25 linhas. Faltam 30 palavras."));
  for (int k = 1; k < kPalavras; ++k) a.e().TabelaPalavras[k].Encontrada = kTrue;
  a.e().PalavrasEncontradas = kPalavras - 1;
  a.c().redesenhar();
  a.dialogs.answers.push_back(common::Answer::Yes);
  a.janela->menuDica->trigger();
  QCoreApplication::processEvents();
  const Entrada& p = a.e().TabelaPalavras[kPalavras];
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Dica: %1, da linha %2, coluna %3 à linha %4, coluna %5.")
                                    .arg(QString::fromStdString(common::cp1252ToUtf8(p.Texto)).trimmed())
                                    .arg(QChar(u'A' + p.LinhaInicio - 1))
                                    .arg(p.ColunaInicio)
                                    .arg(QChar(u'A' + p.LinhaFim - 1))
                                    .arg(p.ColunaFim));
}

TEST(TramalexAcesso, DialogFieldsAreNamedAfterTheirLabels) {
  Ambiente a;
  a.janela->novo();
  ASSERT_NE(a.janela->criarNovo(), nullptr);
  EXPECT_EQ(a.janela->criarNovo()->Combo1->accessibleName(), "Arquivo");
  a.janela->criarNovo()->close();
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
