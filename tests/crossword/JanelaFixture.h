#pragma once
// The real main window with scripted dialogs and a fake clock, for the window tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "JogoFixture.h"
#include "common_qt/QtServices.h"
#include "crossword/ui/Rovavevu.h"

namespace teste {

struct JanelaReal {
  testing_support::TempDir dir;
  testing_support::FakeClock clock{45000.5f, 0.0f};
  testing_support::ScriptedRandom random{{}, 77};
  testing_support::FakeDialogs dialogs;
  testing_support::FakeSound sound;
  common::QtEventPump eventos;
  rovavevu::Servicos servicos{clock, random, dialogs, sound, eventos};
  std::unique_ptr<rovavevu::Rovavevu> janela;

  explicit JanelaReal(bool comBanco = true) {
    if (comBanco)
      std::ofstream(dir.file("Palavras.Dat"), std::ios::binary) << rovavevu::codificarBanco(conjunto(palavras()));
    // Not a first run: the appearance dialog would take the activation.
    std::ofstream(dir.file("Rovavevu.CFG"), std::ios::binary)
        << "13172735\r\n12\r\nCom Som\r\nSem Musica\r\n" << dir.path() << "\r\nCom Sorteio\r\n";
    janela = std::make_unique<rovavevu::Rovavevu>(common::ProgramFolders::inOne(dir.path()), &servicos);
    // Shown maximised from the start: a restored main window maximises itself a moment
    // later and would take the activation from a dialog under test.
    janela->showMaximized();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    janela->iniciar();
  }
  rovavevu::Estado& estado() { return janela->jogo().estado; }
  QAction* acao(const QString& texto) {
    for (QAction* a : janela->findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  void menu(const char* texto) {
    if (QAction* a = acao(QString::fromUtf8(texto))) return a->trigger();
    ADD_FAILURE() << "no menu item " << texto;
  }
  template <typename T>
  T* filho(const QString& nome) {
    return janela->findChild<T*>(nome);
  }
  // Types the letters word n still misses, as keys on the window.
  void digitarFaltando(int n) {
    const std::string falta = estado().LetrasDigitadas;
    for (std::size_t i = 0; i < falta.size(); ++i)
      if (falta[i] == '-')
        QTest::keyClick(janela.get(), static_cast<char>(std::tolower(estado().PalavraSemAcento[n][i])));
  }
};

}  // namespace teste
