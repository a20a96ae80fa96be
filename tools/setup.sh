#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what is missing (Debian 12, as root), configure
# and build. Idempotent and quick when nothing changed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-multimedia-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
  qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils
  imagemagick poppler-utils xclip pulseaudio libxcb1-dev)
# Test only: the spelling check of the shipped words and clues (pt-BR dictionary and library).
PACKAGES+=(hunspell-pt-br libhunspell-dev)
# Test only: the screen saver's end-to-end test runs Brelmo under the real Debian screen-saver daemon.
PACKAGES+=(xscreensaver)
# Test only: xrandr, for the two monitors of that test.
PACKAGES+=(x11-xserver-utils)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Instalando pacotes: ${missing[*]}"
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  launcher=()
  # A compiler cache, where the machine has one, makes rebuilds in fresh folders cheap.
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" ${CMAKE_EXTRA_ARGS:-}
fi
cmake --build "$BUILD_DIR" -- -j"$(nproc)" ${NINJA_TARGETS:-}
