#include "common_qt/AppSetup.h"

#include "common_qt/Icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <cstdio>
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
}

void installTranslations(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* tr = new QTranslator(&app);
  if (tr->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(tr);
}

void identifyProgram(QApplication& app, const char* program) {
  app.setWindowIcon(programIcon(program));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quirozembalotte.") + QLatin1String(program));
}

}  // namespace common
