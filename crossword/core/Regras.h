#pragma once
// Small rules of the crossword game that need no window: the rating of a finished game
// and the settings file Rovavevu.CFG.
#include <string>
#include <string_view>

#include "crossword/core/Estado.h"

namespace rovavevu {

// "Meus parabéns !" up to 10 minutes, "Muito bom !" to 25, "Bom !" to 40, "Regular !" to
// 60, "Antes tarde do que nunca !" above.
const char* avaliacao(long minutos);

inline constexpr char kArquivoConfiguracao[] = "Rovavevu.CFG";

struct Configuracao {
  common::Rgb CorFundo;
  std::uint8_t CorLetra = 12;
  Bool16 ComSom = kTrue;
  Bool16 ComMusica = kTrue;
  std::string PastaMusicas;  // UTF-8
  Bool16 ComSorteio = kTrue;
};

// The defaults written on a first run: CorFundo by the number of colours of the screen.
Configuracao configuracaoPadrao(bool maisDe256Cores, const std::string& pastaPrograma);
// Six lines, each ended by CR LF.
std::string formatarConfiguracao(const Configuracao& c);
// Missing lines keep the defaults; numbers are the leading number of their line.
Configuracao lerConfiguracao(std::string_view texto, const Configuracao& padrao);

// The leading number of a text ("  12abc" → 12, "x" → 0), as the old runtime's Val.
long numeroInicial(std::string_view texto);

}  // namespace rovavevu
