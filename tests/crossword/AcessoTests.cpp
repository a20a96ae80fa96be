// Rovavevu for everyone: the help page, the names a screen reader reads, and the window's
// size (clicks land on the same identifiers and clue lines, the board stays crisp).
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "JanelaFixture.h"
#include "common/Files.h"
#include "common/Win1252.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/Zoom.h"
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

TEST(RovavevuAcesso, HelpNamesAndTheAnnouncementOfASolvedWord) {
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

  j.menu("&Novo");
  Estado& e = j.estado();
  ASSERT_EQ(e.CruzadaAtiva, kTrue);
  EXPECT_EQ(j.filho<QWidget>(QStringLiteral("Image2_3"))->accessibleName(), "Palavra c");
  // The clue lines are read as the clues they show.
  QLabel* linha = j.filho<QLabel>(QStringLiteral("Label1_0"));
  bool achou = false;
  for (QWidget* w : j.janela->findChildren<QWidget*>())
    if (w->accessibleName() == linha->text().trimmed() && w != linha) achou = true;
  EXPECT_TRUE(achou);

  QTest::keyClick(j.janela.get(), 'a');
  if (common::isTrue(e.Digitando)) j.digitarFaltando(1);
  ASSERT_EQ(e.Resolvida[1], kTrue);
  const QString palavra = QString::fromStdString(common::cp1252ToUtf8(e.PalavraAcentuada[1])).trimmed();
  EXPECT_EQ(j.filho<QWidget>(QStringLiteral("Image2_1"))->parentWidget()->accessibleDescription(),
            "Palavra resolvida: " + palavra);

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
