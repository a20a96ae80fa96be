#pragma once
// Saved boards (*.cp2, and *.cp1 of the previous version): 900 tagged values.
#include <string>
#include <string_view>

#include "wordsearch/core/Modelo.h"

namespace cacapalavras {

inline constexpr int kValoresCP2 = 900;

// The 900 values of the current state; agora is the clock (value 800 = agora -
// InicioJogo) and dataHora the text of value 2 after "Data: ".
std::string codificarCP2(const Estado& e, float agora, const std::string& dataHora);

// "dd/mm/yyyy - hh:mm:ss"
std::string formatarDataHora(int dia, int mes, int ano, int hora, int minuto, int segundo);

enum class AberturaCP2 { Aberto, Invalido, Danificado };
// Fills the board fields of e from the file data (steps 4 to 9 of the opening). On any
// failure e's board fields are left unspecified and the caller clears the board.
AberturaCP2 decodificarCP2(std::string_view dados, Estado& e, float agora);

}  // namespace cacapalavras
