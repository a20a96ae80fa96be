#!/usr/bin/env bash
# Both games played as a blind player plays them: on a private Xvfb with its own session bus
# and accessibility bus, a script that reads nothing but the accessibility tree finishes a
# word search and fills a crossword word, pressing keys as a player does.
#   PeloLeitorDeTela.sh TRAMALEX_BINARY ROVAVEVU_BINARY
# Exit 77 (skipped) only when Xvfb, xdotool, the accessibility bus or the Python bindings of
# libatspi are not installed.
set -u
tramalex=$(realpath "$1")
rovavevu=$(realpath "$2")
aqui=$(cd "$(dirname "$0")" && pwd)

. "$aqui/../screen_saver/comum_x11.sh"
requer Xvfb xdotool dbus-run-session
if [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "SKIP: o barramento de acessibilidade ou o Python do libatspi não está instalado (tools/setup.sh instala at-spi2-core, gir1.2-atspi-2.0, python3-gi)"
  exit 77
fi

preparar_trabalho leitor-de-tela
iniciar_xvfb -screen 0 1280x1024x24 || { echo "FALHA: o Xvfb não iniciou"; exit 1; }
mkdir -p "$work/home" "$work/rt"
chmod 700 "$work/rt"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Rovavevu as after its first run, quiet: no appearance dialog, no sound, no music; and
# shown at twice the size, where its board sits in a graphics scene (Tramalex plays at 1×).
mkdir -p "$XDG_CONFIG_HOME/rovavevu"
printf '13172735\r\n12\r\nSem Som\r\nSem Musica\r\n%s\r\nSem Sorteio\r\n' "$work" > "$XDG_CONFIG_HOME/rovavevu/Rovavevu.CFG"
printf '2\r\n' > "$XDG_CONFIG_HOME/rovavevu/Tamanho.CFG"

# The session bus starts the accessibility bus on demand, and both end with the script.
dbus-run-session -- /usr/bin/python3 "$aqui/pelo_leitor.py" "$tramalex" "$rovavevu" "$(dirname "$rovavevu")/Palavras.Dat"
