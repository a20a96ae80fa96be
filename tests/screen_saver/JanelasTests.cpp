#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "common/Files.h"
#include "common_qt/HelpWindow.h"
#include "common_qt/Surface.h"
#include "screen_saver/draw/Arte.h"
#include "screen_saver/ui/Hospede.h"
#include "screen_saver/ui/Preview.h"
#include "screen_saver/ui/SSconfig.h"
#include "screen_saver/ui/SSzurpa.h"
#include "support/Fakes.h"

using namespace brelmo;
using testing_support::FakeClock;
using testing_support::FakeDialogs;
using testing_support::ScriptedRandom;
using testing_support::TempDir;

namespace {

// Records the preset of every colour dialog.
class DialogosCor : public FakeDialogs {
 public:
  std::optional<common::Rgb> chooseColor(common::Rgb preset) override {
    presets.push_back(preset);
    return FakeDialogs::chooseColor(preset);
  }
  std::vector<common::Rgb> presets;
};

bool mesmaCelula(const QImage& quadro, int forma) {
  const QImage faixa = faixaFormas();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (quadro.pixel(x, y) != faixa.pixel(32 * forma + x, y)) return false;
  return true;
}

class Config : public ::testing::Test {
 protected:
  std::string arquivo() const { return dir.file("Brelmo.QZx"); }
  std::optional<std::string> bytes() const { return common::readFile(arquivo()); }
  TempDir dir;
  DialogosCor dialogs;
  Configuracao cfg;
};

}  // namespace

TEST_F(Config, AbreComMultiplasCoresEFormaUnica) {
  SSconfig d(cfg, arquivo(), dialogs);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Configurar Proteção de Tela - Zurpa"));
  EXPECT_TRUE(d.Check2->isChecked());
  EXPECT_FALSE(d.Command3->isEnabled());
  EXPECT_EQ(d.Command3->cor(), common::paletteColor(7));
  EXPECT_EQ(d.Command3->toolTip(), QString::fromUtf8("Clique aqui para selecionar uma cor"));
  EXPECT_EQ(d.CorEscolhida, -1);
  EXPECT_EQ(d.HScroll1->value(), 98);
  EXPECT_EQ(d.HScroll2->value(), 1);
  EXPECT_EQ(d.HScroll1->minimum(), 1);
  EXPECT_EQ(d.HScroll1->maximum(), 99);
  EXPECT_EQ(d.HScroll2->maximum(), 50);
  EXPECT_EQ(d.HScroll2->pageStep(), 5);
  EXPECT_FALSE(d.Check1->isChecked());
  EXPECT_FALSE(d.Check3->isChecked());
  EXPECT_TRUE(d.Command4[0]->isEnabled());
  EXPECT_TRUE(mesmaCelula(d.Picture1->imagem, 0));
  EXPECT_EQ(d.Picture1->geometry(), QRect(207, 48, 38, 38));
  EXPECT_EQ(d.Command2->geometry(), QRect(224, 120, 65, 25));
  EXPECT_FALSE(bytes());  // nothing written by opening
}

TEST_F(Config, DesmarcarMultiplasCoresDaVermelhoPuro) {
  cfg.CorForma = 0x00336699;
  SSconfig d(cfg, arquivo(), dialogs);
  EXPECT_FALSE(d.Check2->isChecked());
  EXPECT_TRUE(d.Command3->isEnabled());
  EXPECT_EQ(d.Command3->cor(), 0x00336699u);
  d.Check2->click();
  EXPECT_EQ(d.CorEscolhida, -1);
  EXPECT_FALSE(d.Command3->isEnabled());
  d.Check2->click();
  EXPECT_EQ(d.CorEscolhida, 0x0000FF);  // not the colour used before
  EXPECT_EQ(d.Command3->cor(), 0x0000FFu);
  EXPECT_TRUE(d.Command3->isEnabled());
}

TEST_F(Config, DialogoDeCorPresetECancelar) {
  cfg.CorForma = 0x00112233;
  SSconfig d(cfg, arquivo(), dialogs);
  dialogs.colors = {std::nullopt, common::Rgb{0x00ABCDEF}};
  d.Command3->click();
  EXPECT_EQ(d.CorEscolhida, 0x00112233);  // cancelled: the preset stays
  d.Command3->click();
  EXPECT_EQ(d.CorEscolhida, 0x00ABCDEF);
  EXPECT_EQ(d.Command3->cor(), 0x00ABCDEFu);
  EXPECT_EQ(dialogs.presets, (std::vector<common::Rgb>{0x00112233, 0x00112233}));
}

TEST_F(Config, EscolhaDeFormaDaAVolta) {
  cfg.Forma = 6;
  SSconfig d(cfg, arquivo(), dialogs);
  EXPECT_TRUE(mesmaCelula(d.Picture1->imagem, 6));
  d.Command4[1]->click();
  EXPECT_EQ(d.FormaEscolhida, 0);
  EXPECT_TRUE(mesmaCelula(d.Picture1->imagem, 0));
  d.Command4[0]->click();
  EXPECT_EQ(d.FormaEscolhida, 6);
  d.Command4[0]->click();
  EXPECT_EQ(d.FormaEscolhida, 5);
  EXPECT_TRUE(mesmaCelula(d.Picture1->imagem, 5));
}

TEST_F(Config, OkGravaOsSeisValoresNaOrdemDoArquivo) {
  SSconfig d(cfg, arquivo(), dialogs);
  d.Check2->click();                     // pure red
  d.HScroll1->setValue(d.HScroll1->maximum());
  d.HScroll2->setValue(d.HScroll2->minimum());
  d.Command4[0]->click();                // shape 6
  d.Check1->click();
  d.Check3->click();                     // multiple shapes: chooser grey and disabled
  EXPECT_EQ(d.Picture1->imagem.pixel(5, 5), common::paletteQColor(7).rgb());
  EXPECT_FALSE(d.Command4[1]->isEnabled());
  d.Command1->click();
  EXPECT_EQ(bytes(), std::string("\xFF\xFF\xFF\x00\x00\x00\x63\x00\x06\xFF\xFF\x01", 12));
  EXPECT_FALSE(d.isVisible());
}

TEST_F(Config, OkComExtremosOpostos) {
  cfg.MultiplasFormas = common::kTrue;
  cfg.Forma = 2;
  SSconfig d(cfg, arquivo(), dialogs);
  EXPECT_FALSE(d.Command4[0]->isEnabled());
  EXPECT_EQ(d.Picture1->imagem.pixel(20, 20), common::paletteQColor(7).rgb());
  d.HScroll1->setValue(0);    // clamped to the minimum
  d.HScroll2->setValue(80);   // and to the maximum
  d.Command1->click();
  // The shape last shown stays stored along with multiple shapes on.
  EXPECT_EQ(bytes(), std::string("\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x02\xFF\xFF\x32", 12));
}

TEST_F(Config, CancelarEFecharNaoGravamNada) {
  {
    SSconfig d(cfg, arquivo(), dialogs);
    d.show();
    d.HScroll1->setValue(3);
    d.Command2->click();
    EXPECT_FALSE(d.isVisible());
  }
  {
    SSconfig d(cfg, arquivo(), dialogs);
    d.show();
    d.HScroll1->setValue(3);
    d.close();
  }
  EXPECT_FALSE(bytes());
  EXPECT_EQ(cfg, Configuracao{});
}

TEST_F(Config, FalhaAoGravarAvisa) {
  std::filesystem::create_directory(arquivo());  // a folder in the file's place
  SSconfig d(cfg, arquivo(), dialogs);
  d.Command1->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, common::Icon::Error);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(Config, DuploCliqueAbreAutorQueFechaJunto) {
  SSconfig d(cfg, arquivo(), dialogs);
  d.show();
  QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(150, 140));
  ASSERT_TRUE(d.autor());
  EXPECT_TRUE(d.autor()->isVisible());
  EXPECT_FALSE(d.autor()->isModal());
  d.close();
  QApplication::processEvents();
  EXPECT_TRUE(!d.autor() || !d.autor()->isVisible());
}

TEST(PreviewJanela, CreditosDepoisBlobAposCincoSegundos) {
  ScriptedRandom random({0.5f, 0.5f});  // PosX 75, PosY 55
  FakeClock clock;
  Preview p(random, clock);
  EXPECT_EQ(p.size(), QSize(152, 112));
  EXPECT_EQ(p.estado().PosX, 75);
  EXPECT_EQ(p.estado().PosY, 55);
  // Text is antialiased on black: its pixels are shades of the label's colour.
  const auto temCor = [&](int y0, int y1, bool verde) {
    for (int y = y0; y < y1; ++y)
      for (int x = 8; x < 145; ++x) {
        const QRgb c = p.superficie().pixel(x, y);
        const int cor = verde ? qGreen(c) : qRed(c), outra = verde ? qRed(c) : qGreen(c);
        if (cor > 128 && outra == 0 && qBlue(c) == 0) return true;
      }
    return false;
  };
  EXPECT_TRUE(temCor(8, 25, true));
  EXPECT_TRUE(temCor(32, 49, false));
  EXPECT_TRUE(temCor(56, 73, true));
  EXPECT_TRUE(temCor(88, 105, false));
  EXPECT_FALSE(temCor(25, 32, true) || temCor(25, 32, false));
  EXPECT_FALSE(temCor(106, 112, false));

  const QImage antes = p.superficie();
  random.push(0.5f);
  random.push(0.5f);
  p.Timer1_Timer(4900);
  EXPECT_EQ(p.superficie(), antes);
  p.Timer1_Timer(5000);  // steps of 0: the blob lands at (75, 55)
  const QImage blob = imagemBlob();
  EXPECT_EQ(p.superficie().pixel(79, 59), blob.pixel(4, 4));
  EXPECT_EQ(p.superficie().pixel(75 + 9, 59), antes.pixel(75 + 9, 59));
}

namespace {

class Saver : public ::testing::Test {
 protected:
  void SetUp() override {
      cfg.LimparAoIniciar = common::kTrue;
    cfg.CorForma = 0x0000FF;
    cfg.Quantidade = 3;
    cfg.Velocidade = 99;
  }
  Configuracao cfg;
  ScriptedRandom random;
  FakeClock clock;
};

}  // namespace

TEST_F(Saver, CarregaPretoEDesenhaAcadaTick) {
  random = ScriptedRandom({0.5f, 0.5f});  // shape 1 starts at (160, 100)
  SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
  EXPECT_EQ(s.intervalo(), 1);
  EXPECT_GE(s.periodoQuadro(), 16);  // drawn no faster than the screen shows, ticks made up per frame
  EXPECT_EQ(random.seeds(), 1);
  EXPECT_EQ(s.estado().MaxX, 319);
  EXPECT_EQ(s.estado().MaxY, 199);
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 320; x += 7) ASSERT_EQ(s.superficie().pixel(x, y), qRgb(0, 0, 0));
  // No change this tick; then shape 1 steps by 0 and lands where it stands.
  random.push(0.0f);
  random.push(0.5f);
  random.push(0.5f);
  ASSERT_EQ(s.estado().PosX[1], 160);
  ASSERT_EQ(s.estado().PosY[1], 100);
  s.Timer1_Timer();
  EXPECT_EQ(s.estado().PosX[1], 160);
  EXPECT_EQ(s.estado().PosY[1], 100);
  // Pure red on black: the stamp shows the stored shading of shape 0, corner to corner.
  const QImage formas = faixaFormas();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(s.superficie().pixel(160 + x, 100 + y), formas.pixel(x, y));
  EXPECT_EQ(s.superficie().pixel(159, 116), qRgb(0, 0, 0));
  EXPECT_EQ(s.superficie().pixel(192, 116), qRgb(0, 0, 0));
}

// On a screen of twice the density the snapshot keeps every screen pixel, while the shapes,
// their steps and the mouse rule count in squares of 2 × 2 screen pixels.
TEST_F(Saver, NumaTelaDensaAsFormasGuardamSeuTamanho) {
  random = ScriptedRandom({0.5f, 0.5f});  // shape 1 starts at (160, 100), in squares
  SSzurpa s(cfg, random, clock, QRect(0, 0, 640, 400), false, {}, 2);
  EXPECT_EQ(s.superficie().size(), QSize(640, 400));
  EXPECT_EQ(s.estado().MaxX, 319);
  EXPECT_EQ(s.estado().MaxY, 199);
  random.push(0.0f);
  random.push(0.5f);
  random.push(0.5f);
  s.Timer1_Timer();
  ASSERT_EQ(s.estado().PosX[1], 160);
  // Drawn at the screen's resolution: the 64 x 64 shape, not the 32 x 32 one in blocks.
  const QImage formas = faixaFormas(2);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(s.superficie().pixel(320 + x, 200 + y), formas.pixel(x, y)) << x << "," << y;
  EXPECT_NE(formas.copy(0, 0, 64, 64), faixaFormas().copy(0, 0, 32, 32).scaled(64, 64));
  EXPECT_EQ(s.superficie().pixel(319, 232), qRgb(0, 0, 0));
  EXPECT_EQ(s.superficie().pixel(384, 232), qRgb(0, 0, 0));

  // A step of one square moves the shape two screen pixels.
  random.push(0.0f);
  random.push(0.5f + 1.0f / 32);
  random.push(0.5f);
  s.Timer1_Timer();
  EXPECT_EQ(s.estado().PosX[1], 161);
  EXPECT_EQ(s.superficie().pixel(322 + 63, 200 + 16), formas.pixel(63, 16));

  s.show();
  QTest::mouseMove(&s, QPoint(100, 100));
  QTest::mouseMove(&s, QPoint(103, 100));  // one square and a half: still the same spot
  EXPECT_TRUE(s.isVisible());
  QTest::keyClick(&s, Qt::Key_F12);  // the credits window at the same scale
  QWidget* pv = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Preview*>(w) && w->isVisible()) pv = w;
  ASSERT_TRUE(pv);
  EXPECT_EQ(pv->geometry(), QRect(0, 0, 304, 224));
  QTest::mouseMove(&s, QPoint(106, 100));
  EXPECT_FALSE(s.isVisible());
}

TEST(PreviewJanela, NumaTelaDensaOBlobEOsCreditosCrescem) {
  ScriptedRandom random({0.5f, 0.5f});
  FakeClock clock;
  Preview p(random, clock, 2);
  EXPECT_EQ(p.size(), QSize(304, 224));
  EXPECT_EQ(p.superficie().size(), QSize(304, 224));
  // The first credit line sits twice as low and is drawn with more pixels than at 1×.
  auto verdes = [](const QImage& img, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGreen(img.pixel(x, y)) > 128 && qRed(img.pixel(x, y)) == 0) ++n;
    return n;
  };
  ScriptedRandom random1({0.5f, 0.5f});
  Preview p1(random1, clock);
  EXPECT_EQ(verdes(p.superficie(), 0, 16), 0);
  EXPECT_GT(verdes(p.superficie(), 16, 50), 3 * verdes(p1.superficie(), 8, 25));
  const QImage antes = p.superficie();
  random.push(0.5f);
  random.push(0.5f);
  p.Timer1_Timer(5000);  // the blob lands at (75, 55): screen pixel (150, 110)
  const QImage blob = imagemBlob(2);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const QRgb mascara = blob.pixel(2 * kBlob + x, y), cor = blob.pixel(x, y);
      ASSERT_EQ(p.superficie().pixel(150 + x, 110 + y) & 0xFFFFFF, ((antes.pixel(150 + x, 110 + y) & mascara) | cor) & 0xFFFFFF)
          << x << "," << y;
    }
  EXPECT_NE(p.superficie().pixel(150 + 9, 110 + 9), antes.pixel(150 + 9, 110 + 9));
}

TEST_F(Saver, TeclasCliqueEMovimentoEncerram) {
  {
    SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
    s.show();
    QTest::keyClick(&s, Qt::Key_F12);
    EXPECT_TRUE(s.isVisible());
    QWidget* pv = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Preview*>(w) && w->isVisible()) pv = w;
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->geometry(), QRect(0, 0, 152, 112));
    QTest::keyClick(&s, Qt::Key_F12);  // placed there again, still one preview
    // The saver goes when the key is let go, so that the release stays with it.
    QTest::keyPress(&s, Qt::Key_A);
    EXPECT_TRUE(s.isVisible());
    QTest::keyPress(&s, Qt::Key_A, {}, -1);  // held: the repeats change nothing
    QTest::keyRelease(&s, Qt::Key_A);
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(pv->isVisible());
  }
  {
    SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
    s.show();
    QTest::mousePress(&s, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(s.isVisible());
    QTest::mouseRelease(&s, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(s.isVisible());
  }
  for (bool tecla : {true, false}) {  // held down: it goes anyway, a moment later
    SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
    s.show();
    if (tecla)
      QTest::keyPress(&s, Qt::Key_Space);
    else
      QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(SSzurpa::kSegurarAteEncerrar / 2);
    EXPECT_TRUE(s.isVisible()) << tecla;
    for (int i = 0; i < 200 && s.isVisible(); ++i) QTest::qWait(10);
    EXPECT_FALSE(s.isVisible()) << tecla;
  }
  {  // a key already down when the saver appeared: its release alone ends nothing
    SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
    s.show();
    QTest::keyRelease(&s, Qt::Key_B);
    EXPECT_TRUE(s.isVisible());
  }
  {
    SSzurpa s(cfg, random, clock, QRect(0, 0, 320, 200), false);
    s.show();
    QTest::mouseMove(&s, QPoint(100, 100));
    QTest::mouseMove(&s, QPoint(101, 100));
    EXPECT_TRUE(s.isVisible());
    QTest::mouseMove(&s, QPoint(103, 100));
    EXPECT_FALSE(s.isVisible());
  }
}

// Escape takes the close box's path in both windows of the settings mode: the about box
// goes and leaves the settings dialog open; the settings dialog goes storing nothing.
TEST_F(Config, EscapeFechaComoACaixaDeFechar) {
  for (bool noAutor : {true, false}) {
    SCOPED_TRACE(noAutor ? "Autor" : "SSconfig");
    std::filesystem::remove(arquivo());
    SSconfig d(cfg, arquivo(), dialogs);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QWidget* alvo = &d;
    if (noAutor) {
      QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(150, 140));
      alvo = d.autor();
      ASSERT_NE(alvo, nullptr);
    }
    QPointer<QWidget> guarda(alvo);
    QApplication::setActiveWindow(alvo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(alvo));
    QTest::keyClick(alvo, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guarda || !guarda->isVisible());
    EXPECT_FALSE(bytes());
    EXPECT_EQ(d.isVisible(), noAutor);  // the settings dialog stays until it is closed itself
  }
}

TEST_F(Saver, EmbutidaSegueOTamanhoDoHospede) {
  cfg.LimparAoIniciar = common::kFalse;
  cfg.Velocidade = 1;
  cfg.Quantidade = 1;
  QImage desktop(600, 450, QImage::Format_RGB32);
  for (int y = 0; y < desktop.height(); ++y)
    for (int x = 0; x < desktop.width(); ++x) desktop.setPixel(x, y, qRgb(x % 256, y % 256, 77));
  bool escalada = false;
  const auto fonte = [&](QSize t) {
    return instantaneo::Foto{escalada ? desktop.scaled(t) : desktop.copy(QRect(QPoint(0, 0), t)), escalada};
  };
  random = ScriptedRandom({0.5f, 0.5f, 0.0f, 0.5f, 0.5f});  // starts at (200, 150), then a step of 0
  SSzurpa s(cfg, random, clock, QRect(0, 0, 400, 300), true, fonte);
  EXPECT_EQ(s.superficie().pixel(10, 10), desktop.pixel(10, 10));
  s.Timer1_Timer();
  const QRgb carimbo = s.superficie().pixel(216, 166);
  ASSERT_NE(carimbo, desktop.pixel(216, 166));

  std::optional<QSize> hospede = QSize(400, 300);
  seguirHospede(&s, [&] { return hospede; }, 5);
  s.show();
  hospede = QSize(600, 450);
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.superficie().size() == QSize(600, 450); }, 5000));
  EXPECT_EQ(s.size(), QSize(600, 450));
  EXPECT_EQ(s.estado().MaxX, 599);
  EXPECT_EQ(s.estado().MaxY, 449);
  EXPECT_EQ(s.superficie().pixel(216, 166), carimbo);  // the trail stays
  for (const QPoint p : {QPoint(400, 0), QPoint(599, 449), QPoint(0, 300), QPoint(500, 100)})
    EXPECT_EQ(s.superficie().pixel(p), desktop.pixel(p)) << p.x() << "," << p.y();

  // A desktop shrunk into a preview no longer matches at another size: it is taken again whole.
  escalada = true;
  hospede = QSize(300, 200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.superficie().size() == QSize(300, 200); }, 5000));
  EXPECT_EQ(s.superficie().pixel(216, 166), desktop.scaled(300, 200).pixel(216, 166));
}

TEST_F(Config, F1AbreUmaAjudaComAsFormasEOsCamposTemNomes) {
  SSconfig d(cfg, arquivo(), dialogs);
  EXPECT_EQ(d.HScroll1->accessibleName(), "Velocidade");
  EXPECT_EQ(d.HScroll2->accessibleName(), "Quantidade");
  QTest::keyClick(&d, Qt::Key_F1);
  QTest::keyClick(&d, Qt::Key_F1);
  ASSERT_NE(d.ajuda(), nullptr);
  EXPECT_EQ(d.findChildren<common::HelpWindow*>().size(), 1);
  const QString texto = d.findChild<common::HelpWindow*>()->browser()->toPlainText();
  EXPECT_TRUE(texto.contains(QString::fromUtf8("Limpar a tela ao iniciar")));
  EXPECT_FALSE(d.findChild<common::HelpWindow*>()
                   ->browser()
                   ->document()
                   ->resource(QTextDocument::ImageResource, QUrl("formas"))
                   .value<QImage>()
                   .isNull());
  // Closing the dialog takes its help along.
  d.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(d.ajuda(), nullptr);
}
