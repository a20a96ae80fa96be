// What the daemon's preferences allow a saver to show, and a picture of the user's folder in
// place of the desktop.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "screen_saver/core/PreferenciasDaemon.h"
#include "screen_saver/draw/ImagemDeFundo.h"
#include "support/Fakes.h"

using namespace brelmo;
using testing_support::ScriptedRandom;
using testing_support::TempDir;

namespace {

void escrever(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

}  // namespace

TEST(PreferenciasImagem, UsuarioPrimeiroDepoisOsPadroesDoSistema) {
  TempDir d;
  const std::string usuario = d.file("xscreensaver"), sistema = d.file("XScreenSaver");
  const auto ler = [&] { return lerPreferenciasImagem(usuario, sistema, "/home/ana"); };
  // Neither file: nothing may show the desktop.
  EXPECT_FALSE(ler().mostrarDesktop);
  EXPECT_FALSE(ler().imagensAleatorias);

  // Debian's defaults say no; with them alone the answer is no.
  escrever(sistema,
           "! comment\n*grabDesktopImages:\tFalse\n*chooseRandomImages:\tTrue\n*imageDirectory:\t/usr/share/bg\n");
  EXPECT_FALSE(ler().mostrarDesktop);
  EXPECT_TRUE(ler().imagensAleatorias);
  EXPECT_EQ(ler().pastaImagens, "/usr/share/bg");

  // The user's file wins key by key; the list of programs continued over lines does not
  // hide what follows it.
  escrever(usuario,
           "programs:\t\"Brelmo\" brelmo --root \\n\\\n\t\tgrabDesktopImages: False \\n\\\n\t\tqix -root\\n\n"
           "grabDesktopImages:\tTrue\nimageDirectory:\t~/Imagens\n");
  EXPECT_TRUE(ler().mostrarDesktop);
  EXPECT_TRUE(ler().imagensAleatorias);
  EXPECT_EQ(ler().pastaImagens, "/home/ana/Imagens");

  // Other spellings of a boolean, letter case, and a value that is none: the next file decides.
  for (const auto& [linha, esperado] : std::vector<std::pair<std::string, bool>>{
           {"grabDesktopImages: on\n", true},
           {"GRABDESKTOPIMAGES:\tyes\n", true},
           {"grabDesktopImages:\tOff\n", false},
           {"grabDesktopImages:\ttalvez\n", false},
           {"grabDesktopImages:\n", false},
           {"# grabDesktopImages: True\n", false}}) {
    escrever(usuario, linha);
    EXPECT_EQ(ler().mostrarDesktop, esperado) << linha;
  }
  escrever(sistema, "XScreenSaver.grabDesktopImages: True\r\n");
  escrever(usuario, "grabDesktopImages:\ttalvez\n");
  EXPECT_TRUE(ler().mostrarDesktop);

  // A folder in place of a file, binary junk: read as saying nothing.
  std::filesystem::remove(usuario);
  std::filesystem::create_directory(usuario);
  escrever(sistema, std::string("\0\xff:\n\n::\\", 8));
  EXPECT_FALSE(ler().mostrarDesktop);
}

TEST(PreferenciasImagem, ArquivosDaPastaComSubpastasSemSeguirLacos) {
  TempDir d;
  namespace fs = std::filesystem;
  fs::create_directories(d.file("fotos/sub"));
  escrever(d.file("fotos/b.png"), "x");
  escrever(d.file("fotos/sub/a.jpg"), "x");
  fs::create_directory_symlink(d.file("fotos"), d.file("fotos/sub/laco"));
  const auto r = arquivosDaPasta(d.file("fotos"));
  EXPECT_EQ(r, (std::vector<fs::path>{d.file("fotos/b.png"), d.file("fotos/sub/a.jpg")}));
  EXPECT_EQ(arquivosDaPasta(d.file("fotos"), 1).size(), 1u);
  EXPECT_TRUE(arquivosDaPasta(d.file("nenhuma")).empty());
  EXPECT_TRUE(arquivosDaPasta("").empty());
}

TEST(ImagemDeFundo, PassaPorCimaDoQueNaoEhImagemEAjustaNaTela) {
  TempDir d;
  QImage foto(40, 20, QImage::Format_RGB32);
  foto.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(foto.save(QString::fromStdString(d.file("boa.png"))));
  escrever(d.file("quebrada.png"), std::string("\x89PNG\r\n\x1a\n garbage", 17));
  escrever(d.file("texto.jpg"), "não é uma foto");
  const std::vector<std::filesystem::path> arquivos{d.file("quebrada.png"), d.file("texto.jpg"), d.file("boa.png")};

  // The draws land on the bad files first; they are passed over until the good one.
  ScriptedRandom random({0.0f, 0.0f, 0.0f});
  const QImage img = imagemAoAcaso(arquivos, random);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(40, 20));

  ScriptedRandom semSorte({0.0f, 0.9f});
  EXPECT_TRUE(imagemAoAcaso({d.file("quebrada.png"), d.file("texto.jpg")}, semSorte).isNull());
  EXPECT_TRUE(imagemAoAcaso({}, semSorte).isNull());

  // Fitted whole, centred on black: 40 x 20 in 100 x 100 is 100 x 50 from y 25.
  const QImage t = ajustadaNaTela(img, QSize(100, 100));
  ASSERT_EQ(t.size(), QSize(100, 100));
  EXPECT_EQ(t.pixel(50, 10), qRgb(0, 0, 0));
  EXPECT_EQ(t.pixel(50, 24), qRgb(0, 0, 0));
  EXPECT_EQ(t.pixel(0, 25), qRgb(10, 200, 30));
  EXPECT_EQ(t.pixel(99, 74), qRgb(10, 200, 30));
  EXPECT_EQ(t.pixel(50, 75), qRgb(0, 0, 0));
  EXPECT_EQ(ajustadaNaTela(QImage(), QSize(3, 3)).pixel(1, 1), qRgb(0, 0, 0));
}
