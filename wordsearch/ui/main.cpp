#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "common/Files.h"
#include "common/Random.h"
#include "common_qt/AppSetup.h"
#include "common_qt/QtPrinter.h"
#include "common_qt/QtServices.h"
#include "common_qt/QtSound.h"
#include "wordsearch/draw/Desenho.h"
#include "wordsearch/ui/CacaPalavras.h"

int main(int argc, char** argv) {
  common::prepareEnvironment();
  QApplication app(argc, argv);
  common::installTranslations(app);

  common::QtClock relogio;
  common::StdRandom random;
  common::QtDialogs dialogs;
  common::QtSound som;
  common::QtEventPump eventos;
  common::QtPrinter impressora;
  cacapalavras::CacaPalavras janela({dialogs, som, relogio, random, eventos, common::executableDir(), &impressora});
  if (!janela.iniciado()) return 1;
  dialogs.setParent(&janela);
  som.setOnLateFailure([&janela] { janela.controle().falhaSom(); });
  janela.setWindowIcon(QIcon(QPixmap::fromImage(cacapalavras::desenharMao())));
  // Without a window manager a maximised window keeps its size: give it the screen too.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  return app.exec();
}
