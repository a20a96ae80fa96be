/*
 * Builds a test fixture around the main window: the constructor ensures one application object,
 * writes a sorted word list to Teste.CP in the temporary folder, then opens the window with the
 * fakes as its services. The helpers act only through the window's own calls and synthetic Qt
 * events, turning board cells into drags on Picture1.
 */
#pragma once
// A real Tramalex main window in a temporary folder, with scripted dialogs, a fake clock,
// fake sound and a recording printer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "common/Files.h"
#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/ListaCP.h"
#include "wordsearch/ui/CacaPalavras.h"
#include "wordsearch/ui/CriarNovo.h"

namespace cacapalavras {

inline void garantirAplicacao() {
  // Static because QApplication keeps references to argc and argv for its lifetime; the
  // application is made once and shared by every test.
  static int argc = 1;
  static char nome[] = "wordsearch_ui_tests";
  static char* argv[] = {nome, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

inline Palavras palavrasDeTeste(int n) {
  Palavras p;
  const char* base[] = {"CASA", "BOLA", "DADO", "FACA", "GATO", "LAGO", "MALA", "NABO", "PATO", "RABO",
                        "SAPO", "TACO", "VACA", "BECO", "CEDO", "DEDO", "FOCA", "GOLA", "MOLA", "NOME",
                        "POTE", "ROSA", "SOLA", "TELA", "VELA", "BATE", "CAFE", "DOCE", "FOGO", "JOGO",
                        "LOBO", "MODO", "NOVO", "OVOS", "PELE", "RODA", "SEDE", "TOCA", "UVAS", "ZONA"};
  // Index 3 is the accented ÁGUA, converted to Windows-1252, before the list is sorted.
  for (int i = 0; i < n; ++i) p.push_back(common::utf8ToCp1252(i == 3 ? "ÁGUA" : base[i]));
  ordenar(p);
  return p;
}

struct Ambiente {
  testing_support::TempDir dir;
  testing_support::FakeDialogs dialogs;
  testing_support::FakeSound som;
  testing_support::FakeClock relogio{36001.0f, 0.0f};
  testing_support::ScriptedRandom random{{}, 9};
  testing_support::FakeEventPump eventos;
  testing_support::FakePrinter impressora;
  std::unique_ptr<CacaPalavras> janela;

  explicit Ambiente(int palavras = 40) {
    garantirAplicacao();
    if (palavras > 0) common::writeFileAtomic(dir.file("Teste.CP"), codificarListaCP(palavrasDeTeste(palavras)));
    abrirJanela();
  }
  void abrirJanela() {
    // The fakes are declared before janela, so they are destroyed after it; a second call replaces
    // and destroys the previous window.
    janela = std::make_unique<CacaPalavras>(Servicos{dialogs, som, relogio, random, eventos, common::ProgramFolders::inOne(dir.path()), &impressora});
  }
  Controle& c() { return janela->controle(); }
  Estado& e() { return janela->controle().e; }

  // F2, the options, "Iniciar".
  void gerar(int nivel = 2, bool expandir = false, const char* digito = nullptr) {
    janela->novo();
    CriarNovo* d = janela->criarNovo();
    // A failing ASSERT returns from gerar only, not from the test.
    ASSERT_NE(d, nullptr);
    (nivel == 1 ? d->Option1 : nivel == 3 ? d->Option3 : d->Option2)->setChecked(true);
    d->Check1->setChecked(expandir);
    if (digito) {
      // Types the digit into Combo1 as a key press: "5" sends Qt::Key_5 with the text "5".
      QKeyEvent k(QEvent::KeyPress, Qt::Key_0 + (digito[0] - '0'), Qt::NoModifier, QString::fromLatin1(digito));
      QCoreApplication::sendEvent(d->Combo1, &k);
    }
    d->Command1->click();
    QCoreApplication::processEvents();
  }

  QPoint centro(int c, int r) {
    const int s = tamanhoCelula(e());
    // Cells are 1-based: with a cell size of 20, cell (3, 2) centres at (50, 30).
    return {(c - 1) * s + s / 2, (r - 1) * s + s / 2};
  }
  void mouse(QEvent::Type t, QPoint p) {
    QMouseEvent ev(t, QPointF(p), QPointF(janela->Picture1()->mapToGlobal(p)), Qt::LeftButton,
                   t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(janela->Picture1(), &ev);
  }
  void arrastar(QPoint de, QPoint para) {
    mouse(QEvent::MouseButtonPress, de);
    mouse(QEvent::MouseMove, para);
    mouse(QEvent::MouseButtonRelease, para);
  }
  void arrastarPalavra(int k, bool inverso = false) {
    const Entrada& p = e().TabelaPalavras[k];
    const QPoint a = centro(p.ColunaInicio, p.LinhaInicio), b = centro(p.ColunaFim, p.LinhaFim);
    inverso ? arrastar(b, a) : arrastar(a, b);
  }
  void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent k(QEvent::KeyPress, key, mods, texto);
    // Keys go to the main window, not to Picture1.
    QCoreApplication::sendEvent(janela.get(), &k);
  }
};

}  // namespace cacapalavras
