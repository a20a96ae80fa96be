#pragma once
// What the user told the xscreensaver daemon about pictures of the desktop: whether a saver
// may show one at all ("grabDesktopImages"), and the folder of pictures to show instead
// ("chooseRandomImages", "imageDirectory"). Read the way the daemon's own image tool reads
// them: the user's ~/.xscreensaver first, then the system's defaults.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brelmo {

struct PreferenciasImagem {
  // Unsaid anywhere: no picture of the desktop, since it may show what the user keeps private.
  bool mostrarDesktop = false;
  bool imagensAleatorias = false;
  std::filesystem::path pastaImagens;
};

// The user's file (keys written bare, "grabDesktopImages:\tTrue") and the system's defaults
// (app-defaults, "*grabDesktopImages:\tFalse"): each key is taken from the first file that
// gives it a usable value. A missing or unreadable file counts as saying nothing. A folder
// starting with "~" is taken from `home`.
PreferenciasImagem lerPreferenciasImagem(const std::filesystem::path& arquivoUsuario,
                                         const std::filesystem::path& padroesSistema,
                                         const std::filesystem::path& home);

// $HOME/.xscreensaver (empty without HOME) and /etc/X11/app-defaults/XScreenSaver.
std::filesystem::path arquivoPreferenciasUsuario();
std::filesystem::path arquivoPadroesSistema();

// Regular files under `pasta` (its subfolders included, symbolic links to folders not
// followed, so a loop ends), in a stable order, at most `limite` of them.
std::vector<std::filesystem::path> arquivosDaPasta(const std::filesystem::path& pasta, std::size_t limite = 5000);

}  // namespace brelmo
