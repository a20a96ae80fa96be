#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <filesystem>
#include <fstream>

#include "common_qt/QtServices.h"
#include "common_qt/QtSound.h"
#include "resources/tools/Sintese.h"
#include "support/Fakes.h"

using testing_support::TempDir;

TEST(QtSound, PlaysSynthesisedWavAndReportsWhatItCannotPlay) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("OUTROS"));
  ASSERT_TRUE(sintese::gravar(dir.file("OUTROS/OK1.wav"), sintese::tom(440, 0.05, 0.5)));
  {
    std::ofstream(dir.file("OUTROS/RUIM.wav"), std::ios::binary) << "RIFF\x04\x00\x00\x00WAVEjunk";
  }
  common::QtSound som(QString::fromStdString(dir.path()));
  EXPECT_FALSE(som.play("NADA", "OUTROS"));
  EXPECT_FALSE(som.play("RUIM", "OUTROS"));
  // test.sh starts a silent sound server; without one there is no output to play on.
  const bool haSaida = !QMediaDevices::defaultAudioOutput().isNull();
  EXPECT_EQ(som.play("OK1", "OUTROS"), haSaida);
  EXPECT_EQ(som.play("OK1", "OUTROS"), haSaida);  // a new sound replaces the one playing
  som.stop();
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
