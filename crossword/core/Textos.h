#pragma once
// Every text the crossword game shows, in one place (UTF-8). A carriage return is the
// line break inside a message.
namespace rovavevu::textos {

inline constexpr char kTituloAviso[] = "Quiro Zembalotte adverte";
inline constexpr char kTituloPrincipal[] = "Quiro Zembalotte - Palavras-Rovavevu 4.0";
inline constexpr char kPrefixoTituloArquivo[] = "Palavras-Rovavevu 4.0 [";
inline constexpr char kImpossivelContinuar[] = "É impossível continuar !\r\r";
inline constexpr char kBancoAusente[] =
    "          O arquivo de palavras não existe. Clique no menu 'Editar' e após em 'Palavras' para "
    "criar um novo arquivo, ou reinstale o aplicativo.";
inline constexpr char kBancoCurto[] = "O arquivo de palavras deve conter no mínimo 26 palavras.";

inline constexpr char kTituloCriando[] = "Criando Palavras-Rovavevu...";
inline constexpr char kCancelar[] = "&Cancelar";
inline constexpr char kFrameDificuldade[] = "Dificuldade do jogo:";
inline constexpr char kFacil[] = "&Fácil";
inline constexpr char kMedio[] = "&Médio";
inline constexpr char kDificil[] = "&Difícil";

}  // namespace rovavevu::textos
