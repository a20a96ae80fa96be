#include "common_qt/WorksheetCommand.h"

#include <QGuiApplication>
#include <iostream>

#include "common/Random.h"

namespace common {

namespace {
// A carriage return is the line break of the games' messages.
std::string linhas(std::string texto) {
  for (char& c : texto)
    if (c == '\r') c = '\n';
  return texto;
}
}  // namespace

int runWorksheetCommand(int& argc, char** argv, const char* program, const WorksheetArgs& args,
                        const MakeWorksheets& make) {
  // Text and pages need fonts, never a screen: a terminal, a cron job or a server will do.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's notes for developers (a session with no runtime folder, say) are no news to the
  // user of a command; only its errors are.
  qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::cerr << texto.toStdString() << "\n";
  });
  // Only the program's name: Qt's own options (-platform xcb, say) make no sense for a file
  // and would ask for the display this command does without.
  int soNome = 1;
  char* nome[] = {argc > 0 ? argv[0] : const_cast<char*>(program), nullptr};
  QGuiApplication app(soNome, nome);
  const std::uint64_t semente = args.seed ? *args.seed : freshSeed();
  if (const auto falha = make(args, semente)) {
    std::cerr << program << ": " << linhas(*falha) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace common
