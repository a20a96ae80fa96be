// Rovavevu for everyone: the help page, the names a screen reader reads, and the window's
// size (clicks land on the same identifiers and clue lines, the board stays crisp).
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "JanelaFixture.h"
#include "common/Files.h"
#include "common/Win1252.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/Zoom.h"
#include "support/Acessibilidade.h"
#include "support/Ampliado.h"
#include "crossword/ui/Aparencia.h"
#include "crossword/ui/Criando.h"
#include "crossword/ui/EditarPalavras.h"

using namespace rovavevu;
using namespace teste;

namespace {

// A click at a point of the window's content given in 1× units, through whatever shows it.
void clicar(JanelaReal& j, QPoint p1x) {
  const int z = j.janela->zoom().factor();
  if (QGraphicsView* v = j.janela->zoom().view())
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p1x * z + QPoint(z / 2, z / 2));
  else if (QWidget* alvo = j.janela->zoom().content()->childAt(p1x))
    QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(j.janela->zoom().content(), p1x));
  else
    ADD_FAILURE() << "nothing at " << p1x.x() << ", " << p1x.y();
}

}  // namespace

TEST(RovavevuAcesso, HelpPageAndTheEditorsFieldNames) {
  JanelaReal j;
  QAction* ajuda = j.acao(QStringLiteral("Como &jogar"));
  ASSERT_NE(ajuda, nullptr);
  EXPECT_EQ(ajuda->shortcut(), QKeySequence(Qt::Key_F1));
  ajuda->trigger();
  ajuda->trigger();
  const auto ajudas = j.janela->findChildren<common::HelpWindow*>();
  ASSERT_EQ(ajudas.size(), 1);
  const QString texto = ajudas[0]->browser()->toPlainText();
  for (const char* parte : {"Backspace", "Socorro", "10, 20 ou 30 minutos", "Antes tarde do que nunca !", "Recordes.Dat"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte;
  EXPECT_TRUE(texto.contains(QString::fromStdString(j.dir.path())));
  EXPECT_FALSE(ajudas[0]->browser()->document()->resource(QTextDocument::ImageResource, QUrl("exemplo")).value<QImage>().isNull());
  ajudas[0]->close();

  // The word editor's four fields read as their labels.
  j.menu("P&alavras");
  auto* editor = j.janela->findChild<EditarPalavras*>();
  ASSERT_NE(editor, nullptr);
  const char* nomes[] = {"Palavra", "Dica Fácil", "Dica Média", "Dica Difícil"};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k + 1))->accessibleName(),
              QString::fromUtf8(nomes[k]));
  editor->close();
}

namespace {

// A crossword on the screen, with the keyboard on its board, as a blind player has it.
struct Cruzada : JanelaReal {
  QWidget* tabuleiro;
  QWidget* dicas;
  Cruzada() {
    tabuleiro = filho<QWidget>(QStringLiteral("Image2_1"))->parentWidget();
    dicas = filho<QLabel>(QStringLiteral("Label1_0"))->parentWidget();
    testing_support::darFoco(janela.get(), tabuleiro);
    menu("&Novo");
    testing_support::darFoco(janela.get(), tabuleiro);
  }
  QAccessibleTableInterface* tabela() { return testing_support::interfaceDe(tabuleiro)->tableInterface(); }
  QString celula(int x, int y) { return tabela()->cellAt(y - 1, x - 1)->text(QAccessible::Name); }
  void tecla(int key, const QString& texto = {}) {
    QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(janela.get(), &k);
  }
  QString palavra(int n) { return QString::fromStdString(common::cp1252ToUtf8(estado().PalavraAcentuada[n])).trimmed(); }
  QString dica(int n) { return QString::fromStdString(common::cp1252ToUtf8(estado().Dicas[estado().Dificuldade][n])).trimmed(); }
  // The pattern of word n as the typed letters stand: known letters, "_" for the others.
  QString padrao(int n) {
    QStringList r;
    for (char c : estado().LetrasDigitadas) r << (c == '-' ? QStringLiteral("_") : QString(QChar(c)));
    return QString::fromUtf8("Palavra %1, %2, %3 letras: %4")
        .arg(QChar(u'a' + n - 1))
        .arg(common::isTrue(estado().Horizontal[n]) ? "horizontal" : "vertical")
        .arg(estado().Tamanho[n])
        .arg(r.join(' '));
  }
};

}  // namespace

TEST(RovavevuAcesso, BoardIsATableOfEmptySquaresIdentifiersAndLettersToFind) {
  Cruzada j;
  Estado& e = j.estado();
  QAccessibleInterface* tab = testing_support::interfaceDe(j.tabuleiro);
  EXPECT_EQ(tab->text(QAccessible::Name), "Tabuleiro");
  ASSERT_EQ(j.tabela()->rowCount(), kLinhas);
  ASSERT_EQ(j.tabela()->columnCount(), kColunas);
  EXPECT_EQ(tab->text(QAccessible::Description),
            QString::fromUtf8("Faltam 26 palavras. Digite a letra de uma palavra para preenchê-la."));
  const int n = 3, x = e.Coluna[n], y = e.Linha[n];
  const bool h = common::isTrue(e.Horizontal[n]);
  const int ix = h ? x - 1 : x, iy = h ? y : y - 1;
  EXPECT_EQ(j.celula(ix, iy), QString("linha %1, coluna %2: palavra c, %3, %4 letras")
                                  .arg(iy).arg(ix).arg(h ? "horizontal" : "vertical").arg(e.Tamanho[n]));
  EXPECT_EQ(j.celula(x, y), QString("linha %1, coluna %2: letra desconhecida").arg(y).arg(x));
  for (int cx = 1; cx <= kColunas; ++cx)
    for (int cy = 1; cy <= kLinhas; ++cy)
      if (e.Grade[cx][cy] == 0) {
        EXPECT_EQ(j.celula(cx, cy), QString("linha %1, coluna %2: vazio").arg(cy).arg(cx));
        cx = kColunas + 1;
        break;
      }
  // The identifier reads its clue after it, and is pressed like its hot spot: the word is chosen.
  QAccessibleInterface* id = j.tabela()->cellAt(iy - 1, ix - 1);
  EXPECT_EQ(id->text(QAccessible::Description), j.dica(n));
  EXPECT_EQ(j.tabela()->cellAt(y - 1, x - 1)->text(QAccessible::Description), "");
  ASSERT_EQ(id->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  id->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(e.PalavraAtual, n);
  j.digitarFaltando(n);
  ASSERT_EQ(e.Resolvida[n], kTrue);
  // Solved: its letters read as the board shows them, and its identifier says so.
  const QString letra = QString::fromStdString(common::cp1252ToUtf8(std::string(1, char(e.Grade[x][y]))));
  EXPECT_EQ(j.celula(x, y), QString("linha %1, coluna %2: %3").arg(y).arg(x).arg(letra));
  EXPECT_TRUE(j.celula(ix, iy).endsWith(" (resolvida)"));
  EXPECT_TRUE(id->actionInterface()->actionNames().isEmpty());
}

TEST(RovavevuAcesso, TheWordBeingTypedReadsItsPatternAndClueAndItsEndIsTold) {
  Cruzada j;
  Estado& e = j.estado();
  testing_support::GravadorAcessivel g;
  j.tecla(Qt::Key_C, "c");
  ASSERT_EQ(e.Digitando, kTrue);
  const int n = 3;
  ASSERT_EQ(g.focados().size(), 1);
  EXPECT_EQ(g.focados().back(), j.padrao(n));
  QAccessibleInterface* f = testing_support::focado(j.tabuleiro);
  EXPECT_EQ(f->text(QAccessible::Name), j.padrao(n));
  EXPECT_EQ(f->text(QAccessible::Description), j.dica(n));
  EXPECT_TRUE(f->state().focused);

  // Each letter moves the focus to the other speaking element, which reads the new pattern.
  const std::string certa = e.PalavraSemAcento[n];
  const int primeira = static_cast<int>(e.LetrasDigitadas.find('-'));
  j.tecla(Qt::Key_A + (certa[primeira] - 'A'), QString(QChar(certa[primeira]).toLower()));
  ASSERT_EQ(g.focados().size(), 2);
  EXPECT_EQ(g.focados().back(), j.padrao(n));
  EXPECT_TRUE(g.focados().back().contains(QChar(certa[primeira])));
  EXPECT_NE(testing_support::focado(j.tabuleiro), f);
  j.tecla(Qt::Key_Backspace);
  EXPECT_EQ(g.focados().back(), j.padrao(n));
  EXPECT_FALSE(g.focados().back().contains(QChar(certa[primeira])));

  // Enter's result: a solved word is said once, a wrong one comes as the message.
  g.limpar();
  j.digitarFaltando(n);
  ASSERT_EQ(e.Resolvida[n], kTrue);
  EXPECT_EQ(g.focados().count("Palavra resolvida: " + j.palavra(n)), 1);
  EXPECT_EQ(testing_support::focado(j.tabuleiro)->text(QAccessible::Name), "Palavra resolvida: " + j.palavra(n));
  j.tecla(Qt::Key_D, "d");
  for (char c : e.LetrasDigitadas)
    if (c == '-') j.tecla(Qt::Key_Z, "z");
  ASSERT_FALSE(j.dialogs.messages.empty());
  EXPECT_EQ(j.dialogs.messages.back().text, "Palavra incorreta !\r\rTente novamente.");
  // Back on the board, which says what remains.
  EXPECT_EQ(testing_support::focado(j.tabuleiro), testing_support::interfaceDe(j.tabuleiro));
}

// The typing cursor blinks every 250 ms: nothing a screen reader reads changes.
TEST(RovavevuAcesso, NoEventOnABlinkAndFewOnAKey) {
  Cruzada j;
  j.tecla(Qt::Key_E, "e");
  ASSERT_EQ(j.estado().Digitando, kTrue);
  testing_support::GravadorAcessivel g;
  for (int i = 0; i < 8; ++i) j.janela->jogo().tiqueCursor();
  EXPECT_TRUE(g.eventos.empty());
  const std::string certa = j.estado().PalavraSemAcento[5];
  const int primeira = static_cast<int>(j.estado().LetrasDigitadas.find('-'));
  j.tecla(Qt::Key_A + (certa[primeira] - 'A'), QString(QChar(certa[primeira]).toLower()));
  EXPECT_LE(g.eventos.size(), 2u);
  g.limpar();
  j.tecla(Qt::Key_Escape);
  EXPECT_EQ(g.eventos.size(), 1u);
}

TEST(RovavevuAcesso, CluesAreAListThePageCornerAButtonAndTabReachesTheLevels) {
  Cruzada j;
  QAccessibleInterface* lista = testing_support::interfaceDe(j.dicas);
  EXPECT_EQ(lista->role(), QAccessible::List);
  EXPECT_EQ(lista->text(QAccessible::Name), "Dicas");
  ASSERT_EQ(lista->childCount(), kPalavras + 1);
  // Each clue once, with its letter; the second page is readable but off the screen.
  EXPECT_EQ(lista->child(0)->text(QAccessible::Name), "a. " + j.dica(1));
  EXPECT_EQ(lista->child(25)->text(QAccessible::Name), "z. " + j.dica(26));
  EXPECT_TRUE(lista->child(13)->state().offscreen);
  int mesmas = 0;
  for (int i = 0; i < lista->childCount(); ++i) mesmas += lista->child(i)->text(QAccessible::Name) == "a. " + j.dica(1);
  EXPECT_EQ(mesmas, 1);
  lista->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(j.estado().PalavraAtual, 2);
  j.digitarFaltando(2);
  EXPECT_EQ(lista->child(1)->text(QAccessible::Name), "b. " + j.dica(2) + " (resolvida)");
  EXPECT_TRUE(lista->child(1)->actionInterface()->actionNames().isEmpty());

  QAccessibleInterface* canto = lista->child(kPalavras);
  EXPECT_EQ(canto->role(), QAccessible::Button);
  EXPECT_EQ(canto->text(QAccessible::Name), QString::fromUtf8("Próxima página das dicas"));
  canto->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(common::isTrue(j.estado().PrimeiraPagina));
  EXPECT_FALSE(lista->child(13)->state().offscreen);

  // Tab goes from the board to the level options, which read their names.
  QTest::keyClick(j.tabuleiro, Qt::Key_Tab);
  auto* opcao = qobject_cast<QRadioButton*>(QApplication::focusWidget());
  ASSERT_NE(opcao, nullptr);
  EXPECT_TRUE(opcao->objectName().startsWith("Option"));
  EXPECT_FALSE(testing_support::interfaceDe(opcao)->text(QAccessible::Name).isEmpty());
  // A letter typed there still chooses a word.
  QTest::keyClick(opcao, Qt::Key_C);
  EXPECT_EQ(j.estado().PalavraAtual, 3);
}

// The arrows move an unseen cursor that reads the board; not while a word is typed.
TEST(RovavevuAcesso, ArrowsReadTheBoardWhileNoWordIsTyped) {
  Cruzada j;
  testing_support::GravadorAcessivel g;
  j.tecla(Qt::Key_Right);
  j.tecla(Qt::Key_Right);
  j.tecla(Qt::Key_Down);
  ASSERT_EQ(g.focados().size(), 3);
  EXPECT_EQ(g.focados()[0], j.celula(1, 1));
  EXPECT_EQ(g.focados()[2], j.celula(2, 2));
  EXPECT_EQ(testing_support::focado(j.tabuleiro), j.tabela()->cellAt(1, 1));
  j.tecla(Qt::Key_A, "a");
  g.limpar();
  j.tecla(Qt::Key_Down);
  EXPECT_TRUE(g.eventos.empty());
  // The word ends: the cursor's cell has the focus again.
  j.tecla(Qt::Key_Escape);
  EXPECT_EQ(g.focados().back(), j.celula(2, 2));
  // Nothing was drawn for it.
  QImage antes = j.janela->jogo().tabuleiro.picture1.copy();
  j.tecla(Qt::Key_Left);
  EXPECT_EQ(j.janela->jogo().tabuleiro.picture1, antes);
}

// Shown larger the board is in a graphics scene and never has the focus itself: the keys
// reach the window all the same, and what they do is still read.
TEST(RovavevuAcesso, TheBoardIsStillReadWhenTheWindowIsShownLarger) {
  Cruzada j;
  j.janela->zoom().setFactor(2);
  testing_support::darFoco(j.janela.get(), j.janela.get());
  testing_support::GravadorAcessivel g;
  j.tecla(Qt::Key_Right);
  j.tecla(Qt::Key_B, "b");
  ASSERT_EQ(g.focados().size(), 2);
  EXPECT_EQ(g.focados()[0], j.celula(1, 1));
  EXPECT_EQ(g.focados()[1], j.padrao(2));
  EXPECT_TRUE(testing_support::focado(j.tabuleiro)->state().focused);
  j.janela->zoom().setFactor(1);
}

TEST(RovavevuAcesso, HelpLetterAndNewGameAreTold) {
  Cruzada j;
  testing_support::GravadorAcessivel g;
  j.menu("&Socorro !!!");
  testing_support::darFoco(j.janela.get(), j.tabuleiro);
  int x = 0, y = 0;
  for (int cx = 1; cx <= kColunas; ++cx)
    for (int cy = 1; cy <= kLinhas; ++cy)
      if (j.estado().GradeSocorro[cx][cy] == 255) x = cx, y = cy;
  ASSERT_GT(x, 0);
  const QString letra = QString::fromStdString(common::cp1252ToUtf8(std::string(1, char(j.estado().Grade[x][y]))));
  EXPECT_EQ(g.focados().back(), QString("Letra revelada na linha %1, coluna %2: %3").arg(y).arg(x).arg(letra));
  j.menu("&Novo");
  testing_support::darFoco(j.janela.get(), j.tabuleiro);
  EXPECT_EQ(g.focados().back(), QString::fromUtf8("Palavras cruzadas com 26 palavras. Faltam 26. Digite a letra "
                                                  "de uma palavra para preenchê-la."));
  EXPECT_EQ(g.focados().count(g.focados().back()), 1);
}

TEST(RovavevuTamanho, ClicksLandOnTheSameWordsAndTheBoardStaysCrispAtEverySize) {
  JanelaReal j;
  j.menu("&Novo");
  Estado& e = j.estado();
  const Tabuleiro& t = j.janela->jogo().tabuleiro;
  // The 1× positions: the board at (8, 0), the clue panel at (376, 80), its lines at (42, 46 + 16k).
  const QPoint linha3(376 + 42 + 20, 80 + 46 + 16 * 3 + 8);
  clicar(j, linha3);
  const int daLinha = e.PalavraAtual;
  ASSERT_EQ(e.Digitando, kTrue);
  QTest::keyClick(j.janela.get(), Qt::Key_Escape);

  for (int z : {2, 3, 1}) {
    SCOPED_TRACE(z);
    j.janela->zoom().setFactor(z);
    EXPECT_EQ(common::readZoom(j.dir.file(kArquivoTamanho)), z);
    for (int n : {2, 7, 19}) {
      clicar(j, QPoint(8 + t.image2[n].x + 8, t.image2[n].y + 8));
      EXPECT_EQ(e.PalavraAtual, n);
      QTest::keyClick(j.janela.get(), Qt::Key_Escape);
    }
    clicar(j, linha3);
    EXPECT_EQ(e.PalavraAtual, daLinha);
    QTest::keyClick(j.janela.get(), Qt::Key_Escape);
    if (QGraphicsView* v = j.janela->zoom().view()) {
      // Each board pixel is a z × z square of the same colour.
      const QImage tela = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // The part of the board on screen, left of the clue panel (which covers its last columns).
      const int largura = std::min(376 - 8, tela.width() / z - 8), altura = std::min(kAlturaTabuleiro, tela.height() / z);
      ASSERT_GT(largura, 200);
      int diferentes = 0;
      for (int y = 0; y < altura; y += 5)
        for (int x = 0; x < largura; x += 3)
          for (QPoint d : {QPoint(0, 0), QPoint(z - 1, z - 1)})
            if (tela.pixel((8 + x) * z + d.x(), y * z + d.y()) != t.picture1.pixel(x, y)) ++diferentes;
      EXPECT_EQ(diferentes, 0);
    } else {
      // Back at 1×: the content is the window's own child again.
      EXPECT_NE(j.filho<QWidget>(QStringLiteral("Image2_1")), nullptr);
    }
  }
}

TEST(RovavevuTamanho, DialogsOpenAtTheSizeAndTheChoiceIsRemembered) {
  QSize base;
  {
    JanelaReal j;
    j.menu("&Aparência");
    auto* d = j.janela->findChild<Aparencia*>();
    ASSERT_NE(d, nullptr);
    base = d->size();
    const QRect filho = d->findChildren<QWidget*>().first()->geometry();
    j.janela->zoom().setFactor(2);  // applied at once to the open dialog
    EXPECT_EQ(d->size(), base * 2);
    EXPECT_EQ(d->findChildren<QWidget*>().first()->geometry(),
              QRect(filho.topLeft() * 2, filho.size() * 2));
    d->close();
    EXPECT_EQ(*common::readFile(j.dir.file(kArquivoTamanho)), "2\r\n");
  }
  JanelaReal j2;
  common::writeZoom(j2.dir.file(kArquivoTamanho), 3);
  j2.janela = std::make_unique<Rovavevu>(common::ProgramFolders::inOne(j2.dir.path()), &j2.servicos);
  EXPECT_EQ(j2.janela->zoom().factor(), 3);
  EXPECT_NE(j2.janela->zoom().view(), nullptr);
  j2.janela->zoom().setFactor(1);
  EXPECT_EQ(j2.janela->zoom().view(), nullptr);
}

// The grey background keeps its double-click ("Autor") at every size, and the pictures of
// dialogs grow with them like the boards: the progress dialog's animation is a crisp square
// per pixel.
TEST(RovavevuTamanho, BackgroundDoubleClickAndTheProgressAnimationAtEverySize) {
  JanelaReal j;
  const QPoint fundo = testing_support::fundoCinza(j.janela->zoom(), QSize(624, 440));
  ASSERT_GE(fundo.x(), 0);
  for (int z : {1, 2, 3}) {
    SCOPED_TRACE(z);
    j.janela->zoom().setFactor(z);
    QString titulo;
    {
      QObject guarda;
      QTimer::singleShot(0, &guarda, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          titulo = d->windowTitle();
          d->done(0);
        }
      });
      testing_support::duploClique(j.janela->zoom(), fundo);
    }
    EXPECT_EQ(titulo, QStringLiteral("Autor"));

    ICriando& criando = j.janela->abrirCriando();
    criando.exibirQuadro(1);
    auto* dialogo = j.janela->findChild<Criando*>();
    ASSERT_NE(dialogo, nullptr);
    QWidget* animacao = dialogo->findChild<QWidget*>(QStringLiteral("animacao"));
    ASSERT_NE(animacao, nullptr);
    const QImage quadro = dialogo->quadro();
    ASSERT_EQ(quadro.size(), QSize(32, 32));
    const QImage tela = animacao->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(tela.size(), QSize(32 * z, 32 * z));
    int diferentes = 0;
    for (int y = 0; y < tela.height(); ++y)
      for (int x = 0; x < tela.width(); ++x)
        if (tela.pixel(x, y) != quadro.pixel(x / z, y / z)) ++diferentes;
    EXPECT_EQ(diferentes, 0);
    j.janela->fecharCriando();
  }
  j.janela->zoom().setFactor(1);
}
