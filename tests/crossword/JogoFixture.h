/*
 * Provides the shared setup for the controller tests: a recording window double, a fixed 36-word
 * list, and a Fixture that wires a fake clock, random source, dialogs, sound and event pump into a
 * real Jogo over a temporary program folder. Tests write Palavras.Dat through banco, generate,
 * then drive play through the helpers. The helpers call only Jogo's public entry points and read
 * its estado.
 */
#pragma once
// A controller with fake services and a fake window, for the crossword game tests.
#include <fstream>
#include <string>
#include <vector>

#include "Invariantes.h"
#include "common/Win1252.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/BancoPalavras.h"
#include "support/Fakes.h"

namespace teste {

using namespace rovavevu;
using namespace testing_support;

// Records what the controller asks of the window: a counter for each open and close call, plus the
// last title and enable flag, so tests can check that calls come in pairs.
struct JanelaFalsa : IJanela {
  bool habilitada = true;
  std::string titulo;
  int criandoAbertos = 0, criandoFechados = 0, atualizacoes = 0;
  teste::CriandoFalso criando;
  void habilitarPrincipal(bool h) override { habilitada = h; }
  bool principalHabilitada() const override { return habilitada; }
  void definirTitulo(const std::string& t) override { titulo = t; }
  void atualizarTabuleiro() override { ++atualizacoes; }
  // Resets the progress double on every opening, so criando.valor shows only the latest
  // generation's progress.
  ICriando& abrirCriando() override {
    ++criandoAbertos;
    criando = {};
    return criando;
  }
  void fecharCriando() override { ++criandoFechados; }
  int respostasAbertas = 0, respostasFechadas = 0, recentesAtualizados = 0;
  bool cursorLigado = false;
  void abrirRespostas() override { ++respostasAbertas; }
  void fecharRespostas() override { ++respostasFechadas; }
  void ligarCursor(bool l) override { cursorLigado = l; }
  void atualizarRecentes() override { ++recentesAtualizados; }
};

inline std::vector<std::string> palavras() {
  // Thirty-six words, more than the 26 a board takes, and several of them accented, so accented
  // and plain forms differ.
  const char* utf8[] = {"CASA", "BOLA", "GATO", "PEIXE", "AMOR", "SOL", "LUA", "ÁGUA", "CORAÇÃO", "LIMÃO",
                        "ESCOLA", "JANELA", "CADEIRA", "ÁRVORE", "FLORESTA", "PÁSSARO", "CAFÉ", "PÃO", "MESA",
                        "TERRA", "RIO", "MAR", "AREIA", "PEDRA", "NUVEM", "CHUVA", "VENTO", "FOGO", "LIVRO",
                        "PAPEL", "CANETA", "RELÓGIO", "SAPATO", "CAMISA", "ESTRELA", "PLANETA"};
  std::vector<std::string> out;
  // Stored as Windows-1252, the encoding the word records are built from.
  for (const char* p : utf8) out.push_back(common::utf8ToCp1252(p));
  return out;
}

struct Fixture {
  TempDir dir;
  FakeClock clock{45000.5f, 0.0f};
  ScriptedRandom random{{}, 99};
  FakeDialogs dialogs;
  FakeSound sound;
  FakeEventPump eventos;
  JanelaFalsa janela;
  // Declared last because members are built in declaration order, so every fake that Jogo refers
  // to already exists when Jogo is constructed.
  Jogo jogo{{clock, random, dialogs, sound, eventos}, common::ProgramFolders::inOne(dir.path()), janela};

  void banco(const std::vector<std::string>& lista) {
    std::ofstream(dir.file("Palavras.Dat"), std::ios::binary) << codificarBanco(teste::conjunto(lista));
  }
  // A freshly generated crossword from the word list above.
  void novaCruzada() {
    banco(palavras());
    jogo.GerarCruzada();
    // Clears what generation itself reported, so a test sees only the dialogs and sounds of the
    // steps that follow.
    dialogs.messages.clear();
    sound.played.clear();
  }
  // Types a word letter by letter (Windows-1252 codes).
  void digitar(const std::string& texto) {
    // The cast comes first so accented bytes reach the game as codes 128–255 rather than as
    // negative values.
    for (char c : texto) jogo.teclaPressionada(static_cast<unsigned char>(c));
  }
  // Selects word n and types the letters it still misses.
  void resolver(int n) {
    jogo.DigitarOn(n);
    // DigitarOn may leave typing off, and then nothing is typed.
    if (!common::isTrue(jogo.estado.Digitando)) return;
    const std::string falta = jogo.estado.LetrasDigitadas;
    // Each '-' in LetrasDigitadas marks a missing letter at that index, and the plain form
    // supplies it: for CASA, "-A-A" types C at index 0 and S at index 2.
    for (std::size_t i = 0; i < falta.size(); ++i)
      if (falta[i] == '-') jogo.teclaPressionada(static_cast<unsigned char>(jogo.estado.PalavraSemAcento[n][i]));
  }
  // The number of the first unsolved word whose accented form differs from the plain one.
  int palavraAcentuada() const {
    for (int n = 1; n <= kPalavras; ++n)
      if (jogo.estado.PalavraAcentuada[n] != jogo.estado.PalavraSemAcento[n]) return n;
    // Returns 0 when every word reads the same with and without accents.
    return 0;
  }
};

}  // namespace teste
