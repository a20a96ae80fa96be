// Brelmo: the screen saver's entry procedure (IniciarProtetor).
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Random.h"
#include "common_qt/AppSetup.h"
#include "common_qt/Icons.h"
#include "common_qt/QtServices.h"
#include "common_qt/SingleInstance.h"
#include "screen_saver/core/PreferenciasDaemon.h"
#include "screen_saver/core/SSzurpaModulo.h"
#include "screen_saver/core/Textos.h"
#include "screen_saver/draw/Arte.h"
#include "screen_saver/draw/ImagemDeFundo.h"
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

bool sessaoWayland() {
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* tipo = std::getenv("XDG_SESSION_TYPE");
  return (w && *w) || (tipo && std::string_view(tipo) == "wayland");
}

}  // namespace

int main(int argc, char** argv) {
  // The command line as one text, as the system handed it over.
  std::string linha;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) linha += ' ';
    linha += argv[i];
  }
  const char* xswAmbiente = std::getenv("XSCREENSAVER_WINDOW");
  const std::string xsw = xswAmbiente ? xswAmbiente : "";

  // What needs no screen is answered before one is looked for.
  const Comando previo = interpretarLinha(normalizarLinha(linha), xsw);
  if (previo.ajuda) {
    std::cout << textos::kUso;
    return 0;
  }
  if (previo.versao) {
    std::cout << textos::kVersao << std::endl;
    return 0;
  }
  if (!previo.erros.empty()) {
    for (const auto& e : previo.erros) avisar(e);
    std::cerr << textos::kDicaUso << std::endl;
    return 2;
  }
  if (!previo.janelaInvalida.empty()) {
    avisar(previo.janelaInvalida);
    return 1;
  }
  // A screen-saver daemon starts one copy per monitor, each for its own window, and starts
  // a copy again as soon as it ends: under a daemon every copy runs and nothing is asked.
  const bool hospede = linhaDeHospede(linha, xsw);
  // Any other switch ends at once, without a window and without looking for a screen.
  if (!hospede && previo.modo == Modo::Nenhum && !normalizarLinha(linha).empty()) return 0;

  // Window ids, embedding and the desktop snapshot need the X11 platform. On a Wayland
  // desktop the saver and the settings run there natively instead: under Xwayland the saver
  // would not get the keyboard, and without Xwayland nothing would show at all.
  const bool wayland = !hospede && sessaoWayland() &&
                       (previo.modo == Modo::Salvar || previo.modo == Modo::Configurar || normalizarLinha(linha).empty());
  qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb" : "xcb");
  if (!common::displayReachable()) return 1;

  // The settings dialog follows the desktop's scale; the animation works on the screen's
  // own pixels, so that its snapshot of the desktop is never reduced, and draws its shapes
  // itself at the desktop's scale.
  int escala = 1;
  if (previo.modo == Modo::Configurar) {
    common::prepareEnvironment();
  } else {
    escala = common::desktopScale();
    common::prepareDevicePixels();
  }
  // The saver's shapes are drawn while Qt starts.
  if (previo.modo == Modo::Salvar) anteciparFaixas(escala);

  // 1. One instance only of the modes the system starts; a lock left by a crashed
  // instance is stale and taken over.
  common::InstanceLock lock;
  if (!hospede) {
    lock = common::lockInstance(QStringLiteral("Brelmo"));
    if (lock.anotherCopy) return 0;
  }
  plataforma::encerrarComSigterm(hospede || !lock.lock ? std::string() : lock.lock->fileName().toStdString());

  // 3. and 4. Under a daemon the daemon's settings rule alone, as for its other savers: what
  // its line does not say takes the default that its settings dialog shows, and the settings
  // file is neither read nor created.
  const std::string PastaWindows = LocalizarWindows(pastasDeProtetores());
  const auto exe = executavel(argv[0]);
  const auto arquivo = caminhoConfiguracao(common::programFolders("brelmo").config);
  Configuracao cfg;
  Leitura leitura = Leitura::Lida;
  if (hospede) {
    aplicar(previo.opcoes, cfg);
  } else {
    leitura = LerArquivoConfiguracao(arquivo, cfg);
    if (leitura == Leitura::FalhaRecuperada) return 0;
  }
  // The desktop of "/s" is read while the rest of the program starts. Not after the
  // start-up question: its box would be in the picture. A Wayland desktop lends no picture.
  if (!wayland && leitura == Leitura::Lida && previo.modo == Modo::Salvar && !common::isTrue(cfg.LimparAoIniciar))
    instantaneo::anteciparTelas();

  QApplication app(argc, argv);
  common::installTranslations(app);
  common::identifyProgram(app, "brelmo");
  // The saver's own window shows no icon: its picture comes first, and any window after it
  // takes the icon then.
  const bool salvar = previo.modo == Modo::Salvar;
  if (!salvar) app.setWindowIcon(common::programIcon("brelmo"));
  common::QtDialogs dialogs;
  if (wayland && QGuiApplication::platformName() != QLatin1String("wayland")) avisar(textos::kAvisoSemWayland);
  if (leitura == Leitura::FalhaGrave) {
    dialogs.message(std::string(textos::kErroGravarConfiguracao) + arquivo.string(), textos::kTituloProtetor,
                    common::Icon::Error, common::Buttons::Ok);
    return 1;
  }

  // 5. and 6.
  const Comando cmd = decidirModo(linha, exe.parent_path().string(), PastaWindows, dialogs, xsw);

  common::QtClock clock;
  common::StdRandom random;
  std::vector<std::unique_ptr<QWidget>> janelas;
  switch (cmd.modo) {
    case Modo::Salvar: {
      if (sessaoWayland()) {
        // One full-screen window per output, over black: the compositor places them and
        // gives the keyboard to the newest.
        const auto semFoto = [](QSize) { return instantaneo::Foto{}; };
        for (QScreen* tela : QGuiApplication::screens()) {
          auto z = std::make_unique<SSzurpa>(cfg, random, clock, tela->geometry(), false, semFoto, escala);
          z->setScreen(tela);
          janelas.push_back(std::move(z));
        }
        for (auto& j : janelas) j->showFullScreen();
        break;
      }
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
        return 1;
      }
      // The daemon's screenshot only where the user lets savers show the desktop; else a
      // picture of the user's own folder, where they chose one, else black.
      const PreferenciasImagem prefs = lerPreferenciasImagem(arquivoPreferenciasUsuario(), arquivoPadroesSistema(),
                                                             arquivoPreferenciasUsuario().parent_path());
      auto fundo = std::make_shared<std::optional<QImage>>();
      auto fonte = [host, prefs, fundo, &random](QSize t) -> instantaneo::Foto {
        if (prefs.mostrarDesktop) return instantaneo::doHospede(host, t);
        if (!*fundo)
          *fundo = prefs.imagensAleatorias ? imagemAoAcaso(arquivosDaPasta(prefs.pastaImagens), random) : QImage();
        if ((*fundo)->isNull()) return {};
        return {ajustadaNaTela(**fundo, t), true};
      };
      // A settings preview nested in the daemon's dialog shows the desktop shrunk: its shapes
      // stay at one screen pixel per pixel.
      const int e = plataforma::sobreARaiz(host) ? escala : 1;
      auto z = std::make_unique<SSzurpa>(cfg, random, clock, QRect(QPoint(0, 0), *tamanho), true, fonte, e);
      if (!plataforma::embutir(z.get(), host)) return 1;
      seguirHospede(z.get(), [host] { return plataforma::tamanhoJanela(host); });
      janelas.push_back(std::move(z));
      break;
    }
    case Modo::Nenhum:
      if (hospede) {
        avisar(textos::kAvisoSemJanela);
        return 1;
      }
      return 0;
  }
  if (salvar && !janelas.empty()) common::programIconAfterFirstPaint(app, "brelmo", janelas.front().get());
  return app.exec();
}
