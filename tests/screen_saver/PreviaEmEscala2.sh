#!/usr/bin/env bash
# Brelmo at a desktop scale of 2 inside a window nested in another program's window (as in the
# daemon's settings preview, which shows the whole desktop shrunk): one screen pixel per pixel,
# so a shape covers the area of a 32 x 32 cell. In a window placed on the root window (a
# daemon's full-screen window) the same run draws it at 64 x 64.
#   PreviaEmEscala2.sh BRELMO_BINARY
set -u
brelmo=$(realpath "$1")
. "$(dirname "$0")/comum_x11.sh"
requer Xvfb xdotool xwininfo import convert display

preparar_trabalho brelmo-previa
falha() { echo "FALHA: $*"; cat "$work/brelmo.log" 2>/dev/null; exit 1; }
mkdir -p "$work/home" "$work/rt"
chmod 700 "$work/rt"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" XDG_CONFIG_HOME="$work/home/.config"

iniciar_xvfb -screen 0 1280x1024x24 || falha "o Xvfb não iniciou"
# The other program's window: a plain grey picture in a top-level window.
convert -size 400x300 xc:'#808080' "$work/cinza.png"
display -geometry +0+0 "$work/cinza.png" 2>/dev/null &
outros=$!
esperar 10 xdotool search --onlyvisible --class display >/dev/null || falha "a janela de fora não apareceu"
fora=$(xdotool search --onlyvisible --class display | head -n1)
# A window nested in it: the small credits window of "/p".
"$brelmo" /p "$fora" > "$work/brelmo.log" 2>&1 &
previa=$!
outros="$outros $previa"
esperar 10 xdotool search --name '^Preview$' >/dev/null || falha "a janela de dentro não apareceu"
dentro=$(xdotool search --name '^Preview$' | head -n1)

# The extent (the larger of width and height) of the blue shape in window $1, drawn at the lowest
# speed (a step a second) on black; 0 while none is drawn. The credits are red and green, with no
# blue at all.
extensao() {
  import -window "$1" "$work/janela.png" 2>/dev/null || { echo 0; return; }
  convert "$work/janela.png" -channel B -separate +channel -threshold 10% "$work/azul.png"
  if [ "$(convert "$work/azul.png" -format "%[fx:int(mean*w*h)]" info:)" -eq 0 ]; then echo 0; return; fi
  convert "$work/azul.png" -trim -format "%[fx:max(w,h)]" info:
}
primeira_forma() {  # waits for the first stamp in window $1 and echoes its extent
  local n=0 i
  for i in $(seq 50); do
    n=$(extensao "$1")
    [ "$n" -gt 0 ] && break
    sleep 0.1
  done
  echo "$n"
}
desenhar_em() {
  QT_SCALE_FACTOR=2 "$brelmo" --window-id "$1" --velocidade 1 --cor 0000FF >> "$work/brelmo.log" 2>&1 &
  processo=$!
}

# The first shape lands at random: now and then at a corner, where the window's edges cut it
# both ways and it measures less than it is. A shape too small is drawn again, by a new run, up
# to three times; one too large never comes from a cut.
medir_em() {  # window to draw in, window to read; echoes the first shape's extent
  desenhar_em "$1"
  primeira_forma "$2"
  kill "$processo"; wait "$processo" 2>/dev/null; processo=""
}

for tentativa in 1 2 3; do
  n=$(medir_em "$dentro" "$dentro")
  [ "$n" -gt 20 ] && break
done
# A circle of 32 x 32 is 29 pixels across (45 after a second step); one of 64 x 64 is 58.
[ "$n" -gt 20 ] && [ "$n" -le 48 ] || falha "na prévia aninhada a forma mede $n pixels (esperado: um círculo de 32 x 32)"

# The same on the root window (a daemon's full-screen window stands there), large enough that the
# edge hardly ever cuts the shape both ways.
kill $outros 2>/dev/null
outros=""
raiz=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
for tentativa in 1 2 3; do
  m=$(medir_em "$raiz" root)
  [ "$m" -ge 52 ] && break
done
[ "$m" -ge 52 ] || falha "na janela raiz a forma mede $m pixels (esperado: um círculo de 64 x 64)"
echo "OK: a forma mede $n pixels na prévia aninhada e $m na janela raiz"
