#include <QApplication>
#include <QScreen>

#include "common/Folders.h"
#include "wordsearch/control/FolhasPdf.h"
#include "wordsearch/core/Textos.h"
#include "common/Random.h"
#include "common_qt/AppSetup.h"
#include "common_qt/PrimeiraPintura.h"
#include "common_qt/SingleInstance.h"
#include "common_qt/QtPrinter.h"
#include "common_qt/QtServices.h"
#include "common_qt/QtSound.h"
#include "wordsearch/core/LinhaDeComando.h"
#include "wordsearch/ui/CacaPalavras.h"

int main(int argc, char** argv) {
  // --help and --version answer on the terminal, and worksheets are made, without a display.
  const auto linha = cacapalavras::interpretarLinha(common::argumentos(argc, argv));
  if (linha.acao == common::RespostaLinha::Acao::Folhas) return cacapalavras::linhaDeComandoPdf(argc, argv, linha.folhas);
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
  common::TrabalhoAntecipado desenhos(cacapalavras::CacaPalavras::anteciparDesenhos);
  common::installTranslations(app);
  common::identifyProgram(app, "tramalex");
  common::SingleInstance instancia(QStringLiteral("tramalex"));
  if (!instancia.isFirst()) return 0;

  common::QtClock relogio;
  common::StdRandom random;
  common::QtDialogs dialogs;
  common::QtSound som;
  common::QtEventPump eventos;
  common::QtPrinter impressora;
  auto pastas = common::programFolders("tramalex");
  const auto copia = common::ShippedCopy::attach(pastas, {"*.CP"});
  cacapalavras::CacaPalavras janela({dialogs, som, relogio, random, eventos, pastas, &impressora}, nullptr,
                                    QGuiApplication::primaryScreen()->availableGeometry());
  if (!janela.iniciado()) return 1;
  dialogs.setParent(&janela);
  instancia.setOnActivate([&janela] { common::bringToFront(&janela); });
  common::programIconAfterFirstPaint(app, "tramalex", &janela);
  common::depoisDaPrimeiraPintura(&janela, [&janela] { janela.aplicarCursores(); });
  som.setOnLateFailure([&janela] { janela.controle().falhaSom(); });
  // Without a window manager a maximised window keeps its size: give it the screen too.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  // The copy of the shipped lists into the user's folder waits for the first picture.
  common::copiarDepoisDaPrimeiraPintura(&janela, copia, [&dialogs](const std::string& aviso) {
    dialogs.message(aviso, cacapalavras::textos::kTituloAdverte, common::Icon::Warning, common::Buttons::Ok);
  });
  const int codigo = app.exec();
  copia->join();
  return codigo;
}
