#!/usr/bin/env bash
# Brelmo as a hack of Debian's xscreensaver daemon, on Xvfb with two side-by-side monitors
# (RandR monitors on one X screen): after activation both monitors animate over the desktop
# picture that was on screen before, the daemon starts each copy once, and a key press ends it.
#   SobODaemon.sh BRELMO_BINARY [FOLDER_FOR_SCREENSHOTS]
# Exit 77 (skipped) only when the daemon or the X tools are not installed.
set -u
brelmo=$(realpath "$1")
capturas=${2:-}

. "$(dirname "$0")/comum_x11.sh"
requer xscreensaver xscreensaver-command Xvfb xrandr xdotool import convert compare display

preparar_trabalho brelmo-daemon
chmod 755 "$work"
falha() {
  echo "FALHA: $*"
  echo "--- daemon:"; tail -n 25 "$work/daemon.log" 2>/dev/null
  echo "--- lançamentos:"; cat "$work/bin/lancamentos" 2>/dev/null
  exit 1
}

# The daemon refuses to run as root: then it and its hacks run as nobody.
mkdir -p "$work/home" "$work/bin" "$work/rt"
cp "$brelmo" "$work/bin/Brelmo"
cat > "$work/bin/brelmo-run" <<EOS
#!/bin/sh
echo "\$\$ \$XSCREENSAVER_WINDOW \$*" >> "$work/bin/lancamentos"
exec "$work/bin/Brelmo" "\$@"
EOS
chmod 755 "$work/bin/brelmo-run"
touch "$work/bin/lancamentos"
cat > "$work/home/.xscreensaver" <<EOS
timeout:	0:30:00
cycle:		0:00:00
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
grabDesktopImages:	True
mode:		one
selected:	0
programs:	"Brelmo"  $work/bin/brelmo-run --root \\n
EOS
chmod 700 "$work/rt"
como_usuario=(env HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" XDG_CONFIG_HOME="$work/home/.config")
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work/home" "$work/bin" "$work/rt"
  como_usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups "${como_usuario[@]}")
fi

iniciar_xvfb -screen 0 1280x480x24 || falha "o Xvfb não iniciou"
xrandr --setmonitor esquerdo 640/169x480/127+0+0 screen >/dev/null &&
  xrandr --setmonitor direito 640/169x480/127+640+0 none >/dev/null || falha "xrandr --setmonitor"

# The desktop: a gradient from left to right, so a picture in the wrong place shows.
convert -size 480x1280 gradient:'#e03010'-'#1040e0' -rotate -90 "$work/desktop.png"
display -window root "$work/desktop.png" 2>/dev/null
convert "$work/desktop.png" -crop 640x480+0+0 +repage "$work/desk0.png"
convert "$work/desktop.png" -crop 640x480+640+0 +repage "$work/desk1.png"

# Pixels of monitor $2 (0 left, 1 right) of screenshot $1 that differ from picture $3.
monitor() { diferentes "$1" "640x480+$(($2 * 640))+0" "$3"; }
foto() { import -window root "$work/$1.png" 2>/dev/null; }

"${como_usuario[@]}" xscreensaver -no-splash -verbose > "$work/daemon.log" 2>&1 &
processo=$!
esperar 30 "${como_usuario[@]}" xscreensaver-command -time >/dev/null 2>&1 || falha "o daemon não respondeu"
"${como_usuario[@]}" xscreensaver-command -activate >/dev/null 2>&1 || falha "xscreensaver-command -activate"

# Both monitors show the earlier desktop with shapes on it: most pixels are the desktop's, some
# are not.
sobre_o_desktop() {
  foto tela1 || return 1
  local m d
  for m in 0 1; do
    d=$(monitor "$work/tela1.png" $m "$work/desk$m.png")
    [ "$d" -gt 0 ] && [ "$d" -lt 150000 ] || return 1
  done
}
esperar 60 sobre_o_desktop || falha "os dois monitores não mostram formas sobre o desktop"
cp "$work/tela1.png" "$work/antes.png"
# ... and they move: each monitor changes from one screenshot to the next.
convert "$work/antes.png" -crop 640x480+0+0 +repage "$work/antes0.png"
convert "$work/antes.png" -crop 640x480+640+0 +repage "$work/antes1.png"
animam() {
  foto tela2 || return 1
  [ "$(monitor "$work/tela2.png" 0 "$work/antes0.png")" -gt 0 ] &&
    [ "$(monitor "$work/tela2.png" 1 "$work/antes1.png")" -gt 0 ]
}
esperar 30 animam || falha "as formas não se movem nos dois monitores"
if [ -n "$capturas" ]; then
  mkdir -p "$capturas"
  cp "$work/desktop.png" "$capturas/0-desktop.png"
  cp "$work/antes.png" "$capturas/1-ativo.png"
  cp "$work/tela2.png" "$capturas/2-depois.png"
fi

# One copy per monitor, each started once and still running: no restart storm.
sleep 2  # time for a storm to show: every quick restart adds a line
foto tela3
[ -n "$capturas" ] && cp "$work/tela3.png" "$capturas/3-mais-tarde.png"
n=$(wc -l < "$work/bin/lancamentos")
[ "$n" -eq 2 ] || falha "o daemon iniciou o Brelmo $n vezes (esperado: 2)"
[ "$(cut -d' ' -f2 "$work/bin/lancamentos" | sort -u | wc -l)" -eq 2 ] || falha "as duas cópias usam a mesma janela"
pids=$(cut -d' ' -f1 "$work/bin/lancamentos")
for p in $pids; do kill -0 "$p" 2>/dev/null || falha "a cópia $p terminou sozinha"; done

# A key press ends the saver: both copies end and the desktop is back.
xdotool key space
acabou() { for p in $pids; do kill -0 "$p" 2>/dev/null && return 1; done; return 0; }
esperar 30 acabou || falha "uma tecla não encerrou o Brelmo"
desktop_de_volta() {
  foto tela4 || return 1
  [ "$(monitor "$work/tela4.png" 0 "$work/desk0.png")" -lt 100 ] &&
    [ "$(monitor "$work/tela4.png" 1 "$work/desk1.png")" -lt 100 ]
}
esperar 30 desktop_de_volta || falha "o desktop não voltou depois da tecla"
echo "OK: dois monitores animados sobre o desktop, 2 lançamentos, encerrado por uma tecla"
