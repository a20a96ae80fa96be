#pragma once
// The word database Palavras.Dat: fixed 128-byte records, no header, no trailer.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/core/Estado.h"

namespace rovavevu {

inline constexpr std::size_t kTamanhoRegistro = 128;
inline constexpr char kArquivoPalavras[] = "Palavras.Dat";

// Record count: file length / 128 rounded to the nearest whole number, halves to even.
std::size_t contarRegistros(std::uintmax_t tamanhoArquivo);

// Every record the count gives; a last record cut short is completed with spaces.
std::vector<RegistroPalavra> decodificarBanco(std::string_view bytes);
// Record i (0-based, below the count) of the same.
RegistroPalavra registroDoBanco(std::string_view bytes, std::size_t i);
std::string codificarBanco(const std::vector<RegistroPalavra>& registros);

// The word as the generator takes it: upper case, trimmed of spaces.
std::string palavraDoRegistro(const RegistroPalavra& r);

enum class SituacaoBanco { Ok, Ausente, Curto };
// The check made before every generation. The file name is matched without regard to case.
SituacaoBanco verificarBanco(const std::filesystem::path& pasta);
std::filesystem::path caminhoBanco(const std::filesystem::path& pasta);

// Reads the whole database; an unreadable file gives no records.
std::vector<RegistroPalavra> lerBanco(const std::filesystem::path& arquivo);
// The file's bytes as they are, empty when it cannot be read.
std::string lerBytesBanco(const std::filesystem::path& arquivo);

// Sort order the editor leaves the file in: ascending, case-insensitive, on the whole record.
bool registroAntes(const RegistroPalavra& a, const RegistroPalavra& b);

}  // namespace rovavevu
