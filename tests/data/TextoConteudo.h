#pragma once
// How the content tests read a clue or a list word (Windows-1252): its words, its fill-in
// gap, and the words that must never reach a player.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace conteudo {

// A letter of Portuguese text in Windows-1252, either case, accented or not.
bool letra(unsigned char c);

// The words of a free text, as the dictionary takes them: runs of letters and digits,
// joined by a hyphen or an apostrophe that stands between two of them (arco-íris, d'água,
// chamá-lo). Runs holding a digit are numbers or formulas (1969, 3º, H2O) and are left
// out; every other character separates words. The typographic apostrophe becomes '.
std::vector<std::string> palavrasDoTexto(std::string_view texto);

// The pieces of a hyphenated word ("guarda-chuva" → guarda, chuva); a plain word alone.
std::vector<std::string> partesDoHifen(const std::string& palavra);

// Length of the fill-in gap that starts at byte i of a clue: 3 for "...", 1 for the
// one-character ellipsis, 0 when none starts there. Dots right after a letter only trail
// off ("cheia, nova...") and are no gap.
std::size_t lacunaEm(std::string_view dica, std::size_t i);

// Upper case with accents folded: the form every comparison of the content tests uses.
std::string dobrar(std::string_view texto);

// A line of an allow-list kept beside the sources: its fields (UTF-8, split by '|' and
// trimmed), the last one the reason the entry is allowed.
struct LinhaPermitida {
  std::size_t numero;
  std::vector<std::string> campos;
};
// The lines of an allow-list with `campos` fields each ('#' comments and blank lines
// skipped). The first malformed line goes to problema as "linha N: motivo", `formato`
// showing the expected layout; the lines before it are returned.
std::vector<LinhaPermitida> lerPermitidas(std::string_view texto, std::size_t campos, const std::string& formato,
                                          std::string& problema);

// Insults, slurs, sexual and police slang, drugs and drunkenness: never an answer, a word
// of a clue or a list word. The word is compared whole, upper case, accents folded.
bool proibida(std::string_view palavra);
// What a list for school must not hold besides: alcoholic drinks and weapons.
bool proibidaNasListas(std::string_view palavra);

}  // namespace conteudo
