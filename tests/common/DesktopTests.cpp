// What makes the programs behave as desktop programs: one copy per game, their icons, and
// where the file dialogs start.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QDeadlineTimer>
#include <QWidget>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <unistd.h>

#include "common_qt/Icons.h"
#include "common_qt/QtServices.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/SingleInstance.h"
#include "support/Esperar.h"
#include "support/Fakes.h"

using testing_support::Env;
using testing_support::esperarEventos;
using testing_support::TempDir;

TEST(SingleInstance, SecondStartWakesTheFirstAndTheLockIsFreedOnExit) {
  TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  Env rt("XDG_RUNTIME_DIR", dir.path());
  int chamadas = 0;
  {
    common::SingleInstance primeira(QStringLiteral("jogo"));
    ASSERT_TRUE(primeira.isFirst());
    primeira.setOnActivate([&] { ++chamadas; });
    common::SingleInstance outroJogo(QStringLiteral("outro"));
    EXPECT_TRUE(outroJogo.isFirst());  // each game has its own lock

    common::SingleInstance segunda(QStringLiteral("jogo"));
    EXPECT_FALSE(segunda.isFirst());
    EXPECT_TRUE(esperarEventos([&] { return chamadas == 1; }));
    common::SingleInstance terceira(QStringLiteral("jogo"));
    EXPECT_FALSE(terceira.isFirst());
    EXPECT_TRUE(esperarEventos([&] { return chamadas == 2; }));
  }
  common::SingleInstance depois(QStringLiteral("jogo"));
  EXPECT_TRUE(depois.isFirst());
}

// Nothing in the environment stops a start: a runtime folder of another user sends the
// lock to the user's own cache folder, and with no private folder at all, or a lock that
// cannot be made, the game runs without the check instead of taking itself for a second copy.
TEST(SingleInstance, TheEnvironmentNeverStopsAStart) {
  TempDir dir;
  const std::string alheio = dir.file("runtime-de-outro");
  std::filesystem::create_directories(alheio);
  std::filesystem::permissions(alheio, std::filesystem::perms::all);  // anyone may write: never ours
  [[maybe_unused]] const int deOutro = ::chown(alheio.c_str(), 65534, 65534);  // and another user's, as root
  Env rt("XDG_RUNTIME_DIR", alheio);
  Env cache("XDG_CACHE_HOME", dir.file("cache"));
  {
    common::SingleInstance primeira(QStringLiteral("jogo"));
    EXPECT_TRUE(primeira.isFirst());
    EXPECT_TRUE(std::filesystem::exists(dir.file("cache/jogo/jogo.lock")));
    EXPECT_FALSE(std::filesystem::exists(alheio + "/jogo.lock"));
    common::SingleInstance segunda(QStringLiteral("jogo"));
    EXPECT_FALSE(segunda.isFirst());  // the check still works there
  }
  {
    // A copy killed while it held the lock leaves the file behind, not the lock.
    const pid_t filho = ::fork();
    if (filho == 0) {
      const auto trava = common::lockInstance(QStringLiteral("jogo"));
      ::kill(::getpid(), trava.lock ? SIGKILL : SIGTERM);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not get the lock";
    EXPECT_TRUE(std::filesystem::exists(dir.file("cache/jogo/jogo.lock")));
    common::SingleInstance depois(QStringLiteral("jogo"));
    EXPECT_TRUE(depois.isFirst());
  }
  {
    // The lock's name is taken by a folder, or by a link: the lock cannot be made.
    std::filesystem::remove(dir.file("cache/jogo/jogo.lock"));
    std::filesystem::create_directories(dir.file("cache/jogo/jogo.lock/dentro"));
    common::SingleInstance primeira(QStringLiteral("jogo"));
    EXPECT_TRUE(primeira.isFirst());
    std::filesystem::remove_all(dir.file("cache/jogo/jogo.lock"));
    std::filesystem::create_symlink(dir.file("alvo"), dir.file("cache/jogo/jogo.lock"));
    common::SingleInstance segunda(QStringLiteral("jogo"));
    EXPECT_TRUE(segunda.isFirst());
    EXPECT_FALSE(std::filesystem::exists(dir.file("alvo")));
    std::filesystem::remove(dir.file("cache/jogo/jogo.lock"));
  }
  {
    std::ofstream(dir.file("arquivo")) << "";
    Env semCache("XDG_CACHE_HOME", dir.file("arquivo"));
    common::SingleInstance primeira(QStringLiteral("jogo"));
    common::SingleInstance segunda(QStringLiteral("jogo"));
    EXPECT_TRUE(primeira.isFirst());
    EXPECT_TRUE(segunda.isFirst());
    EXPECT_FALSE(std::filesystem::exists("/jogo.lock"));
  }
}

namespace {
struct Pintada : QWidget {
  int pinturas = 0;
  void paintEvent(QPaintEvent*) override { ++pinturas; }
};
}  // namespace

// What the start-up leaves for later runs after the first picture, once; a window that has
// already painted runs it at once.
TEST(PrimeiraPintura, RunsOnceTheWindowHasPaintedAndAtOnceWhenItHas) {
  Pintada w;
  w.resize(120, 80);
  int chamadas = 0, pinturasAntes = -1;
  std::string ordem;
  common::depoisDaPrimeiraPintura(&w, [&] {
    ++chamadas;
    pinturasAntes = w.pinturas;
    ordem += "a";
  });
  common::depoisDaPrimeiraPintura(&w, [&] { ordem += "b"; });
  QCoreApplication::processEvents();
  EXPECT_EQ(chamadas, 0);  // not shown yet
  w.show();
  ASSERT_TRUE(esperarEventos([&] { return chamadas == 1; }));
  EXPECT_GT(pinturasAntes, 0);
  EXPECT_EQ(ordem, "ab");  // all that waited, in the order it was asked for
  w.hide();
  w.show();
  esperarEventos([] { return false; }, 100);
  EXPECT_EQ(chamadas, 1);
  common::depoisDaPrimeiraPintura(&w, [&] { ++chamadas; });
  EXPECT_EQ(chamadas, 2);
}

// Work started ahead runs beside the window's thread; join() and the destructor wait for it,
// so that nothing it draws is read half made.
TEST(PrimeiraPintura, WorkAheadRunsOnAThreadOfItsOwnAndIsWaitedFor) {
  for (const bool destrutor : {false, true}) {
    std::atomic<bool> feito{false};
    std::thread::id onde;
    {
      common::TrabalhoAntecipado t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        onde = std::this_thread::get_id();
        feito = true;
      });
      if (!destrutor) {
        t.join();
        EXPECT_TRUE(feito);
      }
    }
    EXPECT_TRUE(feito) << destrutor;
    EXPECT_NE(onde, std::this_thread::get_id()) << destrutor;
  }
}

// The buffer made before the widgets takes the window's geometry, and what the first picture
// shows is the window's drawing, not what the thread wrote; a resize before the window shows
// (a window manager's, say) replaces the buffer and still paints.
TEST(PrimeiraPintura, ABufferMadeAheadHoldsTheFirstPicture) {
  struct Vermelha : QWidget {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
  };
  for (const bool redimensionar : {false, true}) {
    Vermelha w;
    common::BufferAntecipado buffer(&w, QRect(10, 20, 300, 200));
    EXPECT_EQ(w.geometry(), QRect(10, 20, 300, 200));
    ASSERT_NE(w.backingStore(), nullptr);
    EXPECT_EQ(w.backingStore()->size(), QSize(300, 200));
    if (redimensionar) w.resize(320, 240);
    bool pintou = false;
    common::depoisDaPrimeiraPintura(&w, [&] { pintou = true; });
    w.show();
    ASSERT_TRUE(esperarEventos([&] { return pintou; }));
    auto* imagem = dynamic_cast<QImage*>(w.backingStore()->paintDevice());
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->size(), w.size() * w.devicePixelRatio()) << redimensionar;
    EXPECT_EQ(imagem->pixelColor(imagem->width() - 1, imagem->height() - 1), QColor(Qt::red)) << redimensionar;
  }
}

TEST(Icons, EachProgramHasItsOwnIconAsPixelsAndAsSvg) {
  std::vector<QRgb> centros;
  for (const char* p : {"rovavevu", "tramalex", "brelmo"}) {
    for (int size : {16, 48, 256}) {
      const QImage img = common::iconImage(p, size);
      ASSERT_EQ(img.size(), QSize(size, size)) << p;
      EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << p << " " << size;  // rounded corners
      EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 8)), 255) << p << " " << size;
    }
    centros.push_back(common::iconImage(p, 256).pixel(20, 128));
    const std::string svg = common::iconSvg(p);
    EXPECT_TRUE(svg.starts_with("<?xml")) << p;
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos) << p;
    EXPECT_TRUE(svg.ends_with("</svg>\n")) << p;
    // The SVG paints the same tile colour as the pixels.
    const QString tile = QColor(centros.back()).name();
    EXPECT_NE(svg.find("fill=\"" + tile.toStdString() + "\""), std::string::npos) << p;
  }
  EXPECT_NE(centros[0], centros[1]);
  EXPECT_NE(centros[1], centros[2]);
  EXPECT_FALSE(common::programIcon("tramalex").availableSizes().isEmpty());
}

TEST(FileDialogs, StartInDocumentsThenWhereTheUserLastSaved) {
  TempDir home;
  Env h("HOME", home.path());
  Env c("XDG_CONFIG_HOME", home.file(".config"));
  EXPECT_EQ(common::QtDialogs::startFolder(), QDir::homePath());  // no documents folder yet
  QDir(QString::fromStdString(home.path())).mkpath(QStringLiteral("Documents/jogos"));
  const QString documentos = QString::fromStdString(home.file("Documents"));
  EXPECT_EQ(common::QtDialogs::startFolder(), documentos);

  common::QtDialogs dialogs;
  QString pastaVista;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    pastaVista = dlg->directory().absolutePath();
    dlg->selectFile(documentos + QStringLiteral("/jogos/cruzada.qzc"));
    static_cast<QDialog*>(dlg)->accept();  // public in QDialog
  });
  common::FileDialogOptions o;
  o.title = "Salvar";
  o.filter = "Cruzadas (*.qzc)|*.qzc";
  o.initialPath = "cruzada.qzc";
  const auto nome = dialogs.saveFile(o);
  EXPECT_EQ(pastaVista, documentos);
  ASSERT_TRUE(nome.has_value());
  EXPECT_EQ(QString::fromStdString(*nome), documentos + QStringLiteral("/jogos/cruzada.qzc"));
  EXPECT_EQ(common::QtDialogs::startFolder(), documentos + QStringLiteral("/jogos"));
}
