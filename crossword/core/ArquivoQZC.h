#pragma once
// Saved crosswords (*.qzc): exactly 2000 tagged values written back to back.
#include <optional>
#include <string>
#include <string_view>

#include "crossword/core/Estado.h"

namespace rovavevu {

inline constexpr int kValoresQZC = 2000;
inline constexpr char kCabecalhoQZC40[] = "Quiro Zembalotte - Palavras-Rovavevu 4.0";
inline constexpr char kCabecalhoQZC30[] = "Quiro Zembalotte - Palavras-Rovavevu 3.0";

enum class VersaoQZC { Invalido, V30, V40 };

// The 40 bytes at offset 4 name the version; anything else is not a saved crossword.
VersaoQZC versaoQZC(std::string_view bytes);

// The 2000 values of the current game. decorrido = clock − InicioJogo at the moment of
// saving; dataHora = "dd/mm/yyyy - hh:mm:ss" (local); caminho = the path saved to (UTF-8).
std::string codificarQZC(const Estado& estado, float decorrido, const std::string& dataHora,
                         const std::string& caminho);

// Restores the word slots, Grade, GradePreenchida, GradeSocorro (zero for a 3.0 file),
// PalavrasRestantes, Dificuldade, SolucaoExibida and PrimeiraPagina into estado, and
// returns the saved elapsed seconds. A damaged file (cut short, a value of the wrong
// type, a word that would leave the board) returns nullopt and leaves estado untouched.
std::optional<float> decodificarQZC(std::string_view bytes, VersaoQZC versao, Estado& estado);

}  // namespace rovavevu
