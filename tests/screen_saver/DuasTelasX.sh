#!/usr/bin/env bash
# Brelmo /s on a display with two X screens (no Xinerama): each screen gets a saver window of
# its own over its own desktop picture, and a key press ends them both.
#   DuasTelasX.sh BRELMO_BINARY
set -u
brelmo=$(realpath "$1")
. "$(dirname "$0")/comum_x11.sh"
requer Xvfb xdotool import convert compare display

preparar_trabalho brelmo-telas
falha() { echo "FALHA: $*"; cat "$work/brelmo.log" 2>/dev/null; exit 1; }

iniciar_xvfb -screen 0 640x480x24 -screen 1 480x360x24 || falha "o Xvfb não iniciou"
convert -size 640x480 gradient:'#20c020'-'#c0c020' "$work/desk0.png"
convert -size 480x360 gradient:'#2020c0'-'#c020c0' "$work/desk1.png"
DISPLAY="$DISPLAY.0" display -window root "$work/desk0.png" 2>/dev/null
DISPLAY="$DISPLAY.1" display -window root "$work/desk1.png" 2>/dev/null

# A copy of its own, with a private home: the settings file starts with the defaults.
mkdir -p "$work/bin" "$work/rt" "$work/home"
chmod 700 "$work/rt"
cp "$brelmo" "$work/bin/Brelmo"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/rt" \
  "$work/bin/Brelmo" /s > "$work/brelmo.log" 2>&1 &
processo=$!

# Each screen shows its own desktop with shapes on it (the other screen's picture pasted
# over it, or a screen left alone, fails).
sobre_o_desktop() {
  local t d
  for t in 0 1; do
    DISPLAY="$DISPLAY.$t" import -window root "$work/tela$t.png" 2>/dev/null || return 1
    d=$(diferentes "$work/tela$t.png" "$(identify -format '%wx%h+0+0' "$work/desk$t.png")" "$work/desk$t.png")
    [ "$d" -gt 0 ] && [ "$d" -lt 60000 ] || return 1
  done
}
esperar 60 sobre_o_desktop || falha "as duas telas não mostram formas sobre o próprio desktop"

xdotool key space
esperar 30 eval '! kill -0 $processo 2>/dev/null' || falha "uma tecla não encerrou o Brelmo"
processo=""
echo "OK: uma janela por tela X, cada uma sobre o seu desktop; uma tecla encerrou"
