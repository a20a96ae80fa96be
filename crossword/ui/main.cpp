#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "common/Folders.h"
#include "crossword/control/FolhasPdf.h"
#include "common/TextosArquivos.h"
#include "crossword/core/Textos.h"
#include "common_qt/AppSetup.h"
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
  QApplication app(argc, argv);
  common::installTranslations(app);
  common::identifyProgram(app, "rovavevu");
  common::SingleInstance instancia(QStringLiteral("rovavevu"));
  if (!instancia.isFirst()) return 0;
  const auto sincronia = common::syncShippedFiles(common::programFolders("rovavevu"), {"Palavras.Dat"});
  const auto pastas = common::afterSync(common::programFolders("rovavevu"), sincronia);
  rovavevu::Rovavevu janela(pastas);
  // Without a window manager a maximise request is not honoured: cover the screen.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  instancia.setOnActivate([&janela] { common::bringToFront(&janela); });
  janela.iniciar();
  if (const auto aviso = common::textos::avisoPastaDados(sincronia, pastas))
    QTimer::singleShot(0, &janela, [&janela, texto = *aviso] {
      janela.jogo().servicos().dialogs.message(texto, rovavevu::textos::kTituloAviso, common::Icon::Warning, common::Buttons::Ok);
    });
  return app.exec();
}
