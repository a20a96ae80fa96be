#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common_qt/QtServices.h"
#include "common_qt/QtSound.h"
#include "resources/tools/Sintese.h"
#include "support/Esperar.h"
#include "support/Fakes.h"

using testing_support::Env;
using testing_support::esperarEventos;
using testing_support::TempDir;

namespace {

struct Sons {
  TempDir dir;
  Sons() {
    std::filesystem::create_directories(dir.file("OUTROS"));
    EXPECT_TRUE(sintese::gravar(dir.file("OUTROS/OK1.wav"), sintese::tom(440, 0.05, 0.5)));
    EXPECT_TRUE(sintese::gravar(dir.file("OUTROS/LONGO.wav"), sintese::tom(440, 3.0, 0.5)));
    std::ofstream(dir.file("OUTROS/RUIM.wav"), std::ios::binary) << "RIFF\x04\x00\x00\x00WAVEjunk";
  }
};

// A silent sound server for the test: the one test.sh started, else one of our own on a private
// socket (pulseaudio is installed with the other test tools).
class ServidorDeSom {
 public:
  ServidorDeSom() {
    const char* rt = std::getenv("XDG_RUNTIME_DIR");
    if (rt && std::filesystem::exists(std::string(rt) + "/pulse/native")) return;
    const std::string socket = dir_.file("native");
    proprio_ = std::make_unique<QProcess>();
    proprio_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proprio_->start(QStringLiteral("pulseaudio"),
                    {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L", "module-null-sink", "-L",
                     QString::fromStdString("module-native-protocol-unix socket=" + socket)});
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) QThread::msleep(50);
    pronto_ = std::filesystem::exists(socket);
    if (pronto_) servidor_ = std::make_unique<Env>("PULSE_SERVER", "unix:" + socket);
  }
  ~ServidorDeSom() {
    servidor_.reset();
    if (proprio_) {
      proprio_->terminate();
      proprio_->waitForFinished(3000);
    }
  }
  bool pronto() const { return pronto_; }

 private:
  TempDir dir_;
  std::unique_ptr<QProcess> proprio_;
  std::unique_ptr<Env> servidor_;
  bool pronto_ = true;
};

}  // namespace

// What cannot be played is refused at once; the rest is played on the sound server by the
// player's thread, on a silent sound server.
TEST(QtSound, PlaysSynthesisedWavAndRefusesWhatItCannotPlay) {
  Sons s;
  ServidorDeSom servidor;
  ASSERT_TRUE(servidor.pronto()) << "no sound server could be started (is pulseaudio installed?)";
  common::QtSound som(QString::fromStdString(s.dir.path()));
  int falhas = 0;
  som.setOnLateFailure([&] { ++falhas; });
  EXPECT_FALSE(som.play("NADA", "OUTROS"));
  EXPECT_FALSE(som.play("RUIM", "OUTROS"));
  EXPECT_TRUE(som.play("LONGO", "OUTROS"));
  EXPECT_TRUE(som.play("OK1", "OUTROS"));  // replaces the long one
  EXPECT_FALSE(esperarEventos([&] { return falhas > 0; }, 500));
  som.stop();
  // The long sound, stopped: the player stays usable and still reports nothing.
  EXPECT_TRUE(som.play("LONGO", "OUTROS"));
  som.stop();
  EXPECT_FALSE(esperarEventos([&] { return falhas > 0; }, 300));
}

// With no sound server the sound is accepted and its failure comes later, from the event
// loop, once; each new sound tries again.
TEST(QtSound, ReportsANoServerFromTheEventLoop) {
  Sons s;
  Env servidor("PULSE_SERVER", "unix:" + s.dir.file("nenhum-servidor"));
  common::QtSound som(QString::fromStdString(s.dir.path()));
  int falhas = 0;
  som.setOnLateFailure([&] { ++falhas; });
  EXPECT_TRUE(som.play("OK1", "OUTROS"));
  EXPECT_EQ(falhas, 0) << "reported from the event loop, not from inside play()";
  ASSERT_TRUE(esperarEventos([&] { return falhas == 1; }));
  EXPECT_TRUE(som.play("OK1", "OUTROS"));
  EXPECT_TRUE(esperarEventos([&] { return falhas == 2; }));
}

TEST(QtSound, ParsesOnlyPcmWav) {
  common::WavData w;
  const std::string bom = sintese::wav(sintese::tom(440, 0.01, 0.5));
  ASSERT_TRUE(common::parseWav(QByteArray::fromStdString(bom), w));
  EXPECT_EQ(w.sampleRate, sintese::kTaxa);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.samples.size(), static_cast<qsizetype>(bom.size() - 44));
  for (std::size_t corte : {0u, 11u, 20u, 30u, 43u}) EXPECT_FALSE(common::parseWav(QByteArray::fromStdString(bom.substr(0, corte)), w)) << corte;
  std::string enorme = bom;
  enorme[40] = '\xFF';  // data chunk claims more than the file holds
  enorme[41] = '\xFF';
  EXPECT_FALSE(common::parseWav(QByteArray::fromStdString(enorme), w));
}

TEST(QtDialogs, OldFiltersBecomeQtFilters) {
  EXPECT_EQ(common::qtFilter("QZ Caça-Palavras 1.0 (*.cp1)|*.cp1|QZ Caça-Palavras 2.0 (*.cp2)|*.cp2").toStdString(),
            "QZ Caça-Palavras 1.0 (*.cp1);;QZ Caça-Palavras 2.0 (*.cp2)");
  EXPECT_EQ(common::qtFilter("A (*.a;*.b)|*.a;*.b").toStdString(), "A (*.a *.b)");
  EXPECT_EQ(common::messageText("a\rb\r\rc").toStdString(), "a\nb\n\nc");
}
