#pragma once
// The background-music playlist: the MIDI files of one folder and the piece last started.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Services.h"

namespace rovavevu {

inline constexpr std::size_t kMaxMusicas = 512;
// Beside the tunes we ship: their instruments alone, taken out of the default soundfont at
// build time, so that the synthesiser does not hold the whole bank for eight instruments.
inline constexpr char kSoundfontDasMusicas[] = "Musicas.sf2";

struct ListaDeMusicas {
  std::vector<std::string> ListaMusicas;  // file names without folder, UTF-8
  std::int16_t TotalMusicas = 0;
  std::int16_t MusicaAtual = 0;  // 1..TotalMusicas; 0 right after a scan
};

// A name matching "*.mid", the extension in any case.
bool ehMidi(const std::string& nome);

// The MIDI files of a folder, at most `limite`. The directory listing of this platform
// comes in no useful order (hash order on most file systems), so the names are taken in
// name order, which makes "in list order" mean something to the player. Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<std::string> listarMusicas(const std::filesystem::path& pasta, std::size_t limite);

// The soundfont for the pieces of `pasta`: the one made for the tunes we ship when `pasta` is
// the folder they are installed in (`enviados`); empty for a folder of the player's.
std::string soundfontDasMusicas(const std::filesystem::path& pasta, const std::filesystem::path& enviados);

// The next piece: at random (the piece just played may come again) or in list order,
// wrapping past the last. total >= 1.
std::int16_t escolherMusica(std::int16_t atual, std::int16_t total, bool sorteio, common::IRandom& random);

}  // namespace rovavevu
