#!/usr/bin/env bash
# Brelmo on a Wayland desktop without Xwayland (a headless sway with two outputs): "/s" covers
# both outputs natively, over black, takes the keyboard from the window below and ends on a key
# that never reaches that window; "/c" shows the settings dialog.
#   NoWayland.sh BRELMO_BINARY
# Exit 77 (skipped) only when sway or the Wayland tools are not installed.
set -u
brelmo=$(realpath "$1")
. "$(dirname "$0")/comum_x11.sh"
requer sway swaymsg wtype wev grim convert compare

preparar_trabalho brelmo-wayland
chmod 755 "$work"
falha() {
  echo "FALHA: $*"
  echo "--- brelmo:"; cat "$work/brelmo.log" 2>/dev/null
  echo "--- janela de baixo (wev):"; grep -E "key|enter|leave" "$work/wev.log" 2>/dev/null | tail -20
  echo "--- sway:"; tail -n 15 "$work/sway.log" 2>/dev/null
  exit 1
}

# sway refuses to run as root: then it and the programs run as nobody.
mkdir -p "$work/rt" "$work/home/.config/brelmo" "$work/bin"
chmod 700 "$work/rt"
# Speed 1, one shape: a shape a second, so the outputs stay nearly all black.
printf '\0\0\377\377\377\377\1\0\0\0\0\1' > "$work/home/.config/brelmo/Brelmo.QZx"
cp "$brelmo" "$work/bin/Brelmo"
cat > "$work/sway.conf" <<EOS
xwayland disable
output HEADLESS-1 resolution 640x480 position 0 0
output HEADLESS-2 resolution 480x360 position 640 0
EOS
como_usuario=(env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/rt"
  XDG_CONFIG_HOME="$work/home/.config")
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work/rt" "$work/home" "$work/bin"
  como_usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups "${como_usuario[@]}")
fi
touch "$work/sway.log" "$work/wev.log" "$work/brelmo.log"
chmod 666 "$work/sway.log" "$work/wev.log" "$work/brelmo.log"

"${como_usuario[@]}" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway -c "$work/sway.conf" > "$work/sway.log" 2>&1 &
xpid=$!
socket() { ls "$work/rt" 2>/dev/null | grep -E '^wayland-[0-9]+$' | head -n1; }
tem_socket() { [ -n "$(socket)" ]; }
esperar 10 tem_socket || falha "o sway não iniciou"
wl=("${como_usuario[@]}" WAYLAND_DISPLAY="$(socket)")
sway_msg() { "${wl[@]}" SWAYSOCK="$(ls "$work"/rt/sway-ipc.*.sock)" swaymsg "$@"; }
arvore() { sway_msg -t get_tree 2>/dev/null | tr -d ' \n'; }

# A keyboard that stays plugged in: a headless compositor has none, and a program binds a
# keyboard only once the seat has one.
"${wl[@]}" wtype -s 600000 &
outros=$!
# The window below: wev prints every key it receives.
"${wl[@]}" stdbuf -oL wev > "$work/wev.log" 2>&1 &
outros="$outros $!"
tem_wev() { arvore | grep -q "\"app_id\":\"wev\""; }
esperar 10 tem_wev || falha "a janela de baixo não apareceu"

# A Wayland session: Brelmo picks the native platform by itself.
"${wl[@]}" XDG_SESSION_TYPE=wayland "$work/bin/Brelmo" /s > "$work/brelmo.log" 2>&1 &
processo=$!
telas_cheias() {
  [ "$(arvore | grep -o '"fullscreen_mode":1,[^{}]*"app_id":"io.github.quirozembalotte.brelmo"' | wc -l)" -eq 2 ] &&
    sway_msg '[app_id="io.github.quirozembalotte.brelmo" con_id=__focused__] nop' >/dev/null 2>&1
}
esperar 10 telas_cheias || falha "o protetor não cobriu as duas saídas com o teclado"

# Over black on both outputs: a few shapes, no desktop and no empty buffer.
preto() {  # the share of black pixels of output $1 ($2 bytes of pixels), in percent, about
  local claros
  claros=$("${wl[@]}" grim -t ppm -o "$1" - 2>/dev/null | tail -c "$2" | tr -d '\000' | wc -c)
  echo $((100 - 100 * claros / $2))
}
sobre_o_preto() { [ "$(preto HEADLESS-1 $((640 * 480 * 3)))" -ge 97 ] && [ "$(preto HEADLESS-2 $((480 * 360 * 3)))" -ge 97 ]; }
esperar 5 sobre_o_preto ||
  falha "as saídas não estão pretas: $(preto HEADLESS-1 $((640 * 480 * 3)))% e $(preto HEADLESS-2 $((480 * 360 * 3)))% de preto"

"${wl[@]}" wtype -k F2
esperar 5 eval '! kill -0 $processo 2>/dev/null' || falha "uma tecla não encerrou o protetor"
wait "$processo"
processo=""
# Nothing of that key reached the window below, though the keyboard is now its own.
esperar 5 grep -q 'wl_keyboard\] enter' "$work/wev.log" || falha "a janela de baixo não recebeu o teclado de volta"
if grep -q 'wl_keyboard\] key:' "$work/wev.log"; then falha "a tecla chegou à janela de baixo"; fi
"${wl[@]}" wtype -k F3
esperar 5 grep -q 'wl_keyboard\] key:' "$work/wev.log" || falha "a janela de baixo não recebe teclas (teste sem efeito)"

# The settings dialog draws natively: its light grey face (192, 192, 192), which wev's
# checkerboard does not have, covers a good part of the output.
prata() {
  "${wl[@]}" grim -o HEADLESS-1 "$work/home/saida.png" 2>/dev/null &&
    convert "$work/home/saida.png" -fill black +opaque "#c0c0c0" -fill white -opaque "#c0c0c0" \
      -format "%[fx:int(mean*w*h)]" info:
}
"${wl[@]}" XDG_SESSION_TYPE=wayland "$work/bin/Brelmo" /c > "$work/brelmo.log" 2>&1 &
processo=$!
tem_config() { arvore | grep -q '"name":"ConfigurarProteçãodeTela-Zurpa"'; }
esperar 10 tem_config || falha "a janela de configurações não apareceu"
desenhada() { [ "$(prata)" -gt 15000 ]; }
esperar 5 desenhada || falha "a janela de configurações não foi desenhada"
sway_msg '[app_id="io.github.quirozembalotte.brelmo"] kill' >/dev/null
esperar 10 eval '! kill -0 $processo 2>/dev/null' || falha "fechar a janela de configurações não encerrou o programa"
processo=""
echo "OK: /s nativo nas duas saídas sobre o preto, encerrado por uma tecla que não chegou à janela de baixo; /c desenhado"
