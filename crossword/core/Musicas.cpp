/*
 * Lists a folder's MIDI files in name order and chooses the reduced soundfont only for the
 * installed folder. It also picks the next piece, either in order or at random.
 */
#include "crossword/core/Musicas.h"

#include <algorithm>

#include "common/Files.h"
#include "common/Win1252.h"

namespace rovavevu {

bool ehMidi(const std::string& nome) {
  return nome.size() >= 4 && common::equalsIgnoreCase(std::string_view(nome).substr(nome.size() - 4), ".mid");
}

std::vector<std::string> listarMusicas(const std::filesystem::path& pasta, std::size_t limite) {
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    std::error_code ec;
    if (!entrada.is_regular_file(ec)) continue;
    std::string nome = common::pathToUtf8(entrada.path().filename());
    if (ehMidi(nome)) nomes.push_back(std::move(nome));
  }
  // Sorted before the cut, so the pieces kept are the first ones by name.
  std::sort(nomes.begin(), nomes.end());
  if (nomes.size() > limite) nomes.resize(limite);
  return nomes;
}

std::string soundfontDasMusicas(const std::filesystem::path& pasta, const std::filesystem::path& enviados) {
  std::error_code ec;
  // A path that cannot be compared, such as a missing folder, counts as different and gives the
  // empty name.
  if (!std::filesystem::equivalent(pasta, enviados, ec)) return {};
  return common::pathToUtf8(enviados / kSoundfontDasMusicas);
}

std::int16_t escolherMusica(std::int16_t atual, std::int16_t total, bool sorteio, common::IRandom& random) {
  // A MusicaAtual of 0, right after a scan, gives 1; the last piece wraps to 1.
  if (!sorteio) return static_cast<std::int16_t>(atual >= total ? 1 : atual + 1);
  for (;;) {
    const auto k = static_cast<long>(random.next() * static_cast<float>(total)) + 1;
    if (k >= 1 && k <= total) return static_cast<std::int16_t>(k);
  }
}

}  // namespace rovavevu
