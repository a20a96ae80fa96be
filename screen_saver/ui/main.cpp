// Brelmo: the screen saver's entry procedure (IniciarProtetor).
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Random.h"
#include "common_qt/AppSetup.h"
#include "common_qt/QtServices.h"
#include "screen_saver/core/SSzurpaModulo.h"
#include "screen_saver/core/Textos.h"
#include "screen_saver/ui/Plataforma.h"
#include "screen_saver/ui/Preview.h"
#include "screen_saver/ui/SSconfig.h"
#include "screen_saver/ui/SSzurpa.h"

namespace {

using namespace brelmo;

std::filesystem::path executavel() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) p = std::filesystem::absolute(QCoreApplication::applicationFilePath().toStdString(), ec);
  return p;
}

// Ends the program when the host window goes away: nothing tells an embedded child.
void vigiarHospede(QObject* dono, std::uint32_t host) {
  auto* t = new QTimer(dono);
  QObject::connect(t, &QTimer::timeout, [host] {
    if (!plataforma::janelaExiste(host)) QCoreApplication::exit(0);
  });
  t->start(250);
}

QRect areaDasTelas() {
  QRect r;
  for (QScreen* s : QGuiApplication::screens()) r |= s->geometry();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  common::prepareEnvironment();
  // Window ids, embedding and the desktop snapshot need the X11 platform.
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (!common::displayReachable()) return 1;
  QApplication app(argc, argv);
  common::installTranslations(app);
  common::identifyProgram(app, "brelmo");

  // 1. One instance only; a lock left by a crashed instance is stale and taken over.
  const QString pastaLock = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QDir().mkpath(pastaLock);
  QLockFile lock(pastaLock + QStringLiteral("/Brelmo.lock"));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) return 0;

  // 2. The command line as one text, as the system handed it over.
  std::string linha;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linha += ' ';
    linha += argv[i];
  }

  // 3. and 4.
  const std::string PastaWindows = LocalizarWindows(pastasDeProtetores());
  const auto exe = executavel();
  const auto arquivo = caminhoConfiguracao(common::programFolders("brelmo").config);
  Configuracao cfg;
  common::QtDialogs dialogs;
  switch (LerArquivoConfiguracao(arquivo, cfg)) {
    case Leitura::Lida: break;
    case Leitura::FalhaRecuperada: return 0;
    case Leitura::FalhaGrave:
      dialogs.message(std::string(textos::kErroGravarConfiguracao) + arquivo.string(), textos::kTituloProtetor,
                      common::Icon::Error, common::Buttons::Ok);
      return 1;
  }

  // 5. and 6.
  const char* xsw = std::getenv("XSCREENSAVER_WINDOW");
  const Comando cmd = decidirModo(linha, exe.parent_path().string(), PastaWindows, dialogs, xsw ? xsw : "");

  plataforma::encerrarComSigterm();
  common::QtClock clock;
  common::StdRandom random;
  std::unique_ptr<QWidget> janela;
  switch (cmd.modo) {
    case Modo::Salvar: {
      janela = std::make_unique<SSzurpa>(cfg, random, clock, areaDasTelas(), false);
      janela->show();
      break;
    }
    case Modo::Configurar: {
      janela = std::make_unique<SSconfig>(cfg, arquivo, dialogs);
      dialogs.setParent(janela.get());
      janela->show();
      break;
    }
    case Modo::Preview:
    case Modo::JanelaHospede: {
      // A bare "/p" or a window that does not exist gives nothing to draw in.
      auto p = std::make_unique<Preview>(random, clock);
      if (!plataforma::embutir(p.get(), cmd.janela)) return 0;
      vigiarHospede(p.get(), cmd.janela);
      janela = std::move(p);
      break;
    }
    case Modo::Raiz: {
      const std::uint32_t host = cmd.janela ? cmd.janela : plataforma::janelaRaiz();
      const auto tamanho = plataforma::tamanhoJanela(host);
      if (!tamanho) return 0;
      auto z = std::make_unique<SSzurpa>(cfg, random, clock, QRect(QPoint(0, 0), *tamanho), true);
      if (!plataforma::embutir(z.get(), host)) return 0;
      vigiarHospede(z.get(), host);
      janela = std::move(z);
      break;
    }
    case Modo::Nenhum: return 0;
  }
  return app.exec();
}
