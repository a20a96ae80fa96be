#!/usr/bin/env bash
# Shared by run.sh and test.sh: checks the Debian 12 packages, configures and builds.
#   tools/setup.sh          what the three programs need to build and run, and only them
#   tools/setup.sh --test   also the test and packaging tools, the tests and benchmarks
# Idempotent and quick when nothing changed. Missing packages are installed when running as
# root; anyone else is told the exact command to run as root.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
mode=run
[[ "${1:-}" == "--test" ]] && mode=test

# Building and running the programs.
RUN_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libpulse-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
  qt6-translations-l10n libxcb1-dev libxcb-shm0-dev)
# Run time on a Wayland desktop: Qt's Wayland platform, for the screen saver's "/s" and "/c".
RUN_PACKAGES+=(qt6-wayland)
# Tests, benchmarks and the package checks.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev xvfb xdotool x11-utils imagemagick
  poppler-utils xclip pulseaudio dpkg-dev file desktop-file-utils appstream)
# Test only: the spelling check of the shipped words and clues (pt-BR dictionary and library).
TEST_PACKAGES+=(hunspell-pt-br libhunspell-dev)
# Test only: the screen saver's end-to-end test runs Brelmo under the real Debian screen-saver daemon.
TEST_PACKAGES+=(xscreensaver)
# Test only: xrandr, for the two monitors of that test.
TEST_PACKAGES+=(x11-xserver-utils)
# Test only: the screen saver on a Wayland desktop: a headless compositor (sway), a virtual
# keyboard (wtype), a window below that logs its keys (wev) and screenshots (grim).
TEST_PACKAGES+=(sway wtype wev grim)
# Test only: the games played through the accessibility tree, as a screen reader reads them
# (the AT-SPI bus, a private session bus to carry it, and the Python bindings of libatspi,
# lighter than python3-pyatspi, which pulls the GTK accessibility bridge).
TEST_PACKAGES+=(at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi)
# Test only: the packages measured against Debian's standard, lintian and hardening-check (which
# Debian 12 ships in devscripts only).
TEST_PACKAGES+=(lintian devscripts)

packages=("${RUN_PACKAGES[@]}")
[[ $mode == test ]] && packages+=("${TEST_PACKAGES[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Faltam pacotes do sistema. Como administrador (root), rode:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "e depois rode este comando de novo." >&2
    exit 1
  fi
  echo "Instalando pacotes: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The build folder keeps what it was configured with; the test mode switches tests on.
cache="$BUILD_DIR/CMakeCache.txt"
configure=()
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  configure=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  # A compiler cache, where the machine has one, makes rebuilds in fresh folders cheap.
  command -v ccache >/dev/null && configure+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  if [[ $mode == test ]]; then configure+=(-DQZ_TESTS=ON -DQZ_BENCH=ON)
  else configure+=(-DQZ_TESTS=OFF -DQZ_BENCH=OFF); fi
elif [[ $mode == test ]] && grep -q '^QZ_TESTS:BOOL=OFF\|^QZ_BENCH:BOOL=OFF' "$cache"; then
  configure=(-DQZ_TESTS=ON -DQZ_BENCH=ON)
fi
if ((${#configure[@]})); then
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD_DIR" "${configure[@]}" ${CMAKE_EXTRA_ARGS:-}
fi

targets=${NINJA_TARGETS:-}
[[ -z "$targets" && $mode == run ]] && targets=programs
# shellcheck disable=SC2086
cmake --build "$BUILD_DIR" -- -j"${QZ_JOBS:-$(nproc)}" $targets
