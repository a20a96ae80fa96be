#pragma once
// Checks shared by the crossword tests.
#include <string>
#include <vector>

#include "crossword/core/Estado.h"
#include "crossword/core/Gerador.h"

namespace teste {

// Every rule a finished crossword must keep; returns the first broken one, or "".
std::string violacao(const rovavevu::Estado& e);

// A word set of 26 records from plain words (Windows-1252), with clues "d1 WORD" etc.
std::vector<rovavevu::RegistroPalavra> conjunto(const std::vector<std::string>& palavras);

struct CriandoFalso : rovavevu::ICriando {
  int valor = 0;
  int quadros = 0;
  int valorProgresso() const override { return valor; }
  void definirProgresso(int v) override { valor = v; }
  void exibirQuadro(int) override { ++quadros; }
};

}  // namespace teste
