#pragma once
// Word-list files (*.CP): signed 16-bit count minus one, length-prefixed Windows-1252
// words, then the 59-byte signature with no length before it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cacapalavras {

using Palavras = std::vector<std::string>;  // Windows-1252 words

// The order of the sorted list boxes: ascending, case-insensitive, accents sorting with
// their base letter and only breaking ties (so ÁGUA stays between AGORA and AGULHA).
bool precede(std::string_view a, std::string_view b);
void ordenar(Palavras& palavras);
// Names are UTF-8; they are compared through their Windows-1252 form.
void ordenarNomes(std::vector<std::string>& nomes);

std::string codificarListaCP(const Palavras& palavras);
// Written over an existing file from its first byte without shortening it: the old tail
// stays after the new signature, where no reader looks.
std::string sobreporListaCP(std::string_view antigo, const Palavras& palavras);
bool gravarListaCP(const std::filesystem::path& arquivo, const Palavras& palavras);

enum class ErroLista { Nenhum, Ilegivel, ContagemNegativa, Truncado };
struct LeituraLista {
  Palavras palavras;
  ErroLista erro = ErroLista::Nenhum;
  bool ok() const { return erro == ErroLista::Nenhum; }
};
// The readers' common step: n at offset 0, then n + 1 words. The signature is not read.
LeituraLista decodificarListaCP(std::string_view dados);
LeituraLista lerListaCP(const std::filesystem::path& arquivo);
// The editor accepts only 0 <= n <= 16000.
bool editorAceita(std::string_view dados);

// A word as the editor stores it: 2..16 accepted capitals. Returns the reason it is not.
std::optional<std::string> motivoPalavraInvalida(std::string_view palavra);

// List names (file name less its last three characters) of the "*.CP" files of the
// folder, the extension matched ignoring case, in alphabetical order.
std::vector<std::string> nomesListas(const std::filesystem::path& pasta);
// A typed list name stays inside the program's folder: no separators, drive colons,
// control characters, nor "." or "..".
bool nomeListaValido(std::string_view nome);
std::filesystem::path arquivoLista(const std::filesystem::path& pasta, const std::string& nome);

// The generator's pool: the words of the named lists joined in order. nullopt when a list
// cannot be read or the joined count would not fit its signed 16-bit counter; a list that
// cannot be read leaves its file name (UTF-8) in ilegivel.
inline constexpr std::size_t kMaximoPalavrasJuntas = 32767;
std::optional<Palavras> juntarListas(const std::filesystem::path& pasta, const std::vector<std::string>& nomes,
                                     std::string* ilegivel = nullptr);

}  // namespace cacapalavras
