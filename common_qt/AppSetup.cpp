#include "common_qt/AppSetup.h"

#include "common_qt/Icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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

void prepareEnvironment() {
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
