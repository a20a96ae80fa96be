#include <QApplication>
#include <QScreen>

#include "common/Folders.h"
#include "crossword/control/FolhasPdf.h"
#include "crossword/core/Textos.h"
#include "common_qt/AppSetup.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/SingleInstance.h"
#include "crossword/core/LinhaDeComando.h"
#include "crossword/ui/Rovavevu.h"

int main(int argc, char** argv) {
  // --help and --version answer on the terminal, and worksheets are made, without a display.
  const auto linha = rovavevu::interpretarLinha(common::argumentos(argc, argv));
  if (linha.acao == common::RespostaLinha::Acao::Folhas) return rovavevu::linhaDeComandoPdf(argc, argv, linha.folhas);
  if (!linha.iniciar()) return common::responder(linha);
  common::prepareEnvironment();
  if (!common::displayReachable()) return 1;
  // The font configuration loads while Qt starts.
  common::TrabalhoAntecipado fontes(common::carregarConfiguracaoDeFontes);
  QApplication app(argc, argv);
  fontes.join();
  // While the window is made, other threads open the session bus for the accessibility
  // bridge and draw what the first picture needs.
  common::TrabalhoAntecipado barramento(common::abrirBarramentoDaSessao);
  common::TrabalhoAntecipado desenhos(rovavevu::Rovavevu::anteciparDesenhos);
  common::installTranslations(app);
  common::identifyProgram(app, "rovavevu");
  common::SingleInstance instancia(QStringLiteral("rovavevu"));
  if (!instancia.isFirst()) return 0;
  auto pastas = common::programFolders("rovavevu");
  const auto copia = common::ShippedCopy::attach(pastas, {"Palavras.Dat"});
  rovavevu::Rovavevu janela(pastas, nullptr, QGuiApplication::primaryScreen()->availableGeometry());
  // Without a window manager a maximise request is not honoured: cover the screen.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  instancia.setOnActivate([&janela] { common::bringToFront(&janela); });
  common::programIconAfterFirstPaint(app, "rovavevu", &janela);
  // What the first picture needs; the music or the entry sound and a first run's appearance
  // dialog follow once the window has painted (Rovavevu::iniciar), and so does the copy of
  // the word database into the user's folder.
  janela.iniciar();
  common::copiarDepoisDaPrimeiraPintura(&janela, copia, [&janela](const std::string& aviso) {
    janela.jogo().servicos().dialogs.message(aviso, rovavevu::textos::kTituloAviso, common::Icon::Warning,
                                             common::Buttons::Ok);
  });
  const int codigo = app.exec();
  copia->join();
  return codigo;
}
