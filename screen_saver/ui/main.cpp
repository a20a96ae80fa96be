// Brelmo: the screen saver's entry procedure (IniciarProtetor).
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Random.h"
#include "common_qt/AppSetup.h"
#include "common_qt/QtServices.h"
#include "common_qt/SingleInstance.h"
#include "screen_saver/core/SSzurpaModulo.h"
#include "screen_saver/core/Textos.h"
#include "screen_saver/draw/Arte.h"
#include "screen_saver/ui/Hospede.h"
#include "screen_saver/ui/Instantaneo.h"
#include "screen_saver/ui/Plataforma.h"
#include "screen_saver/ui/Preview.h"
#include "screen_saver/ui/SSconfig.h"
#include "screen_saver/ui/SSzurpa.h"

namespace {

using namespace brelmo;

std::filesystem::path executavel(const char* argv0) {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) p = std::filesystem::absolute(argv0, ec);
  return p;
}

// The first monitor of each X screen: each X screen is a desktop of its own, with its own
// coordinates, and gets a saver window of its own.
std::vector<QScreen*> umaTelaPorDesktop() {
  std::vector<QScreen*> r;
  for (QScreen* s : QGuiApplication::screens()) {
    bool visto = false;
    for (QScreen* irma : s->virtualSiblings())
      if (std::find(r.begin(), r.end(), irma) != r.end()) visto = true;
    if (!visto) r.push_back(s);
  }
  return r;
}

QRect areaDoDesktop(QScreen* s) {
  QRect r;
  for (QScreen* irma : s->virtualSiblings()) r |= irma->geometry();
  return r;
}

void avisar(const std::string& texto) { std::cerr << "Brelmo: " << texto << std::endl; }

}  // namespace

int main(int argc, char** argv) {
  // Window ids, embedding and the desktop snapshot need the X11 platform.
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (!common::displayReachable()) return 1;

  // The command line as one text, as the system handed it over.
  std::string linha;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linha += ' ';
    linha += argv[i];
  }
  const char* xswAmbiente = std::getenv("XSCREENSAVER_WINDOW");
  const std::string xsw = xswAmbiente ? xswAmbiente : "";
  // The settings dialog follows the desktop's scale; the animation works on the screen's
  // own pixels, so that its snapshot of the desktop is never reduced, and enlarges its
  // shapes itself by the desktop's scale.
  int escala = 1;
  if (interpretarLinha(linha, xsw).modo == Modo::Configurar) {
    common::prepareEnvironment();
  } else {
    escala = common::desktopScale();
    common::prepareDevicePixels();
  }
  // A screen-saver daemon starts one copy per monitor, each for its own window, and starts
  // a copy again as soon as it ends: under a daemon every copy runs and nothing is asked.
  const bool hospede = linhaDeHospede(linha, xsw);

  // 1. One instance only of the modes the system starts; a lock left by a crashed
  // instance is stale and taken over.
  common::InstanceLock lock;
  if (!hospede) {
    lock = common::lockInstance(QStringLiteral("Brelmo"));
    if (lock.anotherCopy) return 0;
  }

  // 3. and 4.
  const std::string PastaWindows = LocalizarWindows(pastasDeProtetores());
  const auto exe = executavel(argv[0]);
  const auto arquivo = caminhoConfiguracao(common::programFolders("brelmo").config);
  Configuracao cfg;
  const Leitura leitura = LerArquivoConfiguracao(arquivo, cfg);
  if (leitura == Leitura::FalhaRecuperada && !hospede) return 0;
  // The desktop of "/s" is read while the rest of the program starts. Not after the
  // start-up question: its box would be in the picture.
  if (leitura == Leitura::Lida && normalizarLinha(linha).starts_with("/s") && !common::isTrue(cfg.LimparAoIniciar))
    instantaneo::anteciparTelas();

  QApplication app(argc, argv);
  common::installTranslations(app);
  common::identifyProgram(app, "brelmo");
  common::QtDialogs dialogs;
  if (leitura == Leitura::FalhaRecuperada) avisar(textos::kAvisoConfiguracaoRefeita + arquivo.string());
  if (leitura == Leitura::FalhaGrave) {
    if (!hospede) {
      dialogs.message(std::string(textos::kErroGravarConfiguracao) + arquivo.string(), textos::kTituloProtetor,
                      common::Icon::Error, common::Buttons::Ok);
      return 1;
    }
    avisar(textos::kAvisoConfiguracaoPadrao + arquivo.string());
  }

  // 5. and 6.
  const Comando cmd = decidirModo(linha, exe.parent_path().string(), PastaWindows, dialogs, xsw);
  if (hospede) {
    aplicar(cmd.opcoes, cfg);
    for (const auto& o : cmd.ignoradas) avisar(textos::kAvisoOpcaoIgnorada + o);
  }

  plataforma::encerrarComSigterm();
  common::QtClock clock;
  common::StdRandom random;
  std::vector<std::unique_ptr<QWidget>> janelas;
  switch (cmd.modo) {
    case Modo::Salvar: {
      const auto desktops = umaTelaPorDesktop();
      for (std::size_t i = 0; i < desktops.size(); ++i) {
        QScreen* tela = desktops[i];
        const QRect area = areaDoDesktop(tela);
        auto fonte = [tela, area, i](QSize t) {
          const QRect r(area.topLeft(), t);
          QImage img = instantaneo::telaAntecipada(static_cast<int>(i), r);
          return instantaneo::Foto{img.isNull() ? instantaneo::dasTelas(tela, r) : std::move(img)};
        };
        auto z = std::make_unique<SSzurpa>(cfg, random, clock, area, false, fonte, escala);
        z->setScreen(tela);
        z->setGeometry(area);
        janelas.push_back(std::move(z));
      }
      for (auto& j : janelas) j->show();
      break;
    }
    case Modo::Configurar: {
      auto c = std::make_unique<SSconfig>(cfg, arquivo, dialogs);
      dialogs.setParent(c.get());
      c->show();
      janelas.push_back(std::move(c));
      break;
    }
    case Modo::Preview: {
      // A bare "/p" or a window that does not exist gives nothing to draw in.
      auto p = std::make_unique<Preview>(random, clock);
      if (!plataforma::embutir(p.get(), cmd.janela)) return 0;
      seguirHospede(p.get(), [h = cmd.janela] { return plataforma::tamanhoJanela(h); });
      janelas.push_back(std::move(p));
      break;
    }
    case Modo::JanelaHospede:
    case Modo::Raiz: {
      // The daemon's window (--window-id, or XSCREENSAVER_WINDOW with --root), else the
      // root window itself.
      const std::uint32_t host = cmd.janela ? cmd.janela : cmd.modo == Modo::Raiz ? plataforma::janelaRaiz() : 0;
      const auto tamanho = plataforma::tamanhoJanela(host);
      if (!tamanho) {
        avisar(textos::kAvisoSemJanela);
        return 0;
      }
      auto fonte = [host](QSize t) { return instantaneo::doHospede(host, t); };
      // A settings preview nested in the daemon's dialog shows the desktop shrunk: its shapes
      // stay at one screen pixel per pixel.
      const int e = plataforma::sobreARaiz(host) ? escala : 1;
      auto z = std::make_unique<SSzurpa>(cfg, random, clock, QRect(QPoint(0, 0), *tamanho), true, fonte, e);
      if (!plataforma::embutir(z.get(), host)) return 0;
      seguirHospede(z.get(), [host] { return plataforma::tamanhoJanela(host); });
      janelas.push_back(std::move(z));
      break;
    }
    case Modo::Nenhum:
      if (hospede) avisar(textos::kAvisoSemJanela);
      return 0;
  }
  return app.exec();
}
