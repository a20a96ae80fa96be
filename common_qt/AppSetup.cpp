#include "common_qt/AppSetup.h"

#include "common_qt/Icons.h"
#include "common_qt/PrimeiraPintura.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace common {

bool displayReachable() {
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && !plataforma.startsWith("xcb")) return true;
  const QByteArray tela = qgetenv("DISPLAY");
  if (tela.isEmpty()) {
    std::fputs("Nenhuma tela gráfica encontrada: a variável DISPLAY está vazia.\n"
               "Abra o programa dentro de uma sessão gráfica (X11 ou Xwayland).\n", stderr);
    return false;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  const bool ok = !xcb_connection_has_error(c);
  xcb_disconnect(c);
  if (!ok)
    std::fprintf(stderr, "Não foi possível abrir a tela gráfica \"%s\".\n"
                         "Verifique se a sessão gráfica está aberta e se este usuário tem acesso a ela.\n",
                 tela.constData());
  return ok;
}

QByteArray wholeScaleFactor(const QByteArray& text) {
  bool ok = false;
  const double f = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(f)) return {};
  return QByteArray::number(std::max(1.0, std::round(f)), 'f', 0);
}

void prepareEnvironment() {
  // A fractional factor would blur the boards: 1.5 becomes 2, 1.25 becomes 1.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    const QByteArray inteiro = wholeScaleFactor(qgetenv("QT_SCALE_FACTOR"));
    if (inteiro.isEmpty()) qunsetenv("QT_SCALE_FACTOR");
    else qputenv("QT_SCALE_FACTOR", inteiro);
  }
  // The desktop's own factor (Xft.dpi / 96, per-screen factors) is rounded by Qt.
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // Without this, 144 dpi rounded to 2× would shrink every font to 72 dpi to compensate.
  if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY")) qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
}

void prepareDevicePixels() {
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Qt applies these two even with its own scaling off.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

namespace {

int arredondado(double f) {
  if (!std::isfinite(f) || f < 1) return 1;
  return static_cast<int>(std::min(16.0, std::round(f)));
}

// The value of one X resource ("Xft.dpi:\t192" on a line of its own), or empty.
QByteArray recurso(const QByteArray& recursos, const QByteArray& nome) {
  for (const QByteArray& linha : recursos.split('\n')) {
    const int dois = linha.indexOf(':');
    if (dois > 0 && linha.left(dois).trimmed() == nome) return linha.mid(dois + 1).trimmed();
  }
  return {};
}

}  // namespace

int desktopScaleFrom(const QByteArray& scaleFactor, const QByteArray& screenFactors, const QByteArray& enableHighDpi,
                     const QByteArray& resources) {
  bool ok = false;
  double global = scaleFactor.trimmed().toDouble(&ok);
  if (!ok) global = 1;
  int tela = 1;
  if (!screenFactors.trimmed().isEmpty()) {
    // "2;1" or "HDMI-1=2;DP-1=1": the first screen's.
    QByteArray primeiro = screenFactors.split(';').first();
    if (const int igual = primeiro.indexOf('='); igual >= 0) primeiro = primeiro.mid(igual + 1);
    tela = arredondado(primeiro.trimmed().toDouble());
  } else if (enableHighDpi.trimmed() != "0") {
    const double dpi = recurso(resources, "Xft.dpi").toDouble(&ok);
    if (ok && dpi > 0) tela = arredondado(dpi / 96.0);
  }
  return std::min(16, arredondado(global) * tela);
}

int desktopScale() {
  QByteArray recursos;
  if (xcb_connection_t* c = xcb_connect(nullptr, nullptr); !xcb_connection_has_error(c)) {
    const xcb_screen_t* tela = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_property_reply_t* r = tela ? xcb_get_property_reply(
        c, xcb_get_property(c, 0, tela->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20), nullptr)
        : nullptr;
    if (r) {
      recursos = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
      std::free(r);
    }
    xcb_disconnect(c);
  } else {
    xcb_disconnect(c);
  }
  return desktopScaleFrom(qgetenv("QT_SCALE_FACTOR"), qgetenv("QT_SCREEN_SCALE_FACTORS"),
                          qgetenv("QT_ENABLE_HIGHDPI_SCALING"), recursos);
}

void installTranslations(QApplication& app) {
  // A platform theme's file and colour dialogs (GTK's on GNOME) would speak the desktop's
  // language beside our Portuguese buttons: Qt's own dialogs, whatever the theme.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* tr = new QTranslator(&app);
  if (tr->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(tr);
}

void identifyProgram(QApplication&, const char* program) {
  // The window class (WM_CLASS) is the application's name: the command's, as the desktop
  // entries' StartupWMClass says, whatever the executable is called (the build tree's
  // "Rovavevu", the saver's hack "Brelmo").
  QCoreApplication::setApplicationName(QLatin1String(program));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quirozembalotte.") + QLatin1String(program));
}

void programIconAfterFirstPaint(QApplication& app, const char* program, QWidget* janela) {
  // The windows already shown take the icon when it is set.
  depoisDaPrimeiraPintura(janela, [&app, program] { app.setWindowIcon(programIcon(program)); });
}

}  // namespace common
