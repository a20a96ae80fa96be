#!/usr/bin/env bash
# Brelmo under Debian's xscreensaver daemon with the lock, when the user said no to pictures of
# the desktop ("grabDesktopImages: False") and the settings dialog was reset to its defaults
# (its line then reads only "--root"): the locked screen shows no pixel of the desktop, the
# shapes are the defaults that the dialog shows (multiple colours), not those of the settings
# file (red stars), and a copy stopped by the daemon ends at once by its SIGTERM.
#   SobODaemonBloqueado.sh BRELMO_BINARY
# Exit 77 (skipped) only when the daemon or the X tools are not installed.
set -u
brelmo=$(realpath "$1")

. "$(dirname "$0")/comum_x11.sh"
requer xscreensaver xscreensaver-command Xvfb import convert compare display

preparar_trabalho brelmo-bloqueado
chmod 755 "$work"
falha() {
  echo "FALHA: $*"
  echo "--- daemon:"; tail -n 25 "$work/daemon.log" 2>/dev/null
  exit 1
}

# The daemon refuses to run as root: then it and its hacks run as nobody.
mkdir -p "$work/home/.config/brelmo" "$work/bin" "$work/rt"
cp "$brelmo" "$work/bin/Brelmo"
# The settings file says one red star at the lowest speed: none of it may show. (A saver that
# followed it would also leave the desktop in view.)
printf '\0\0\377\0\0\0\1\0\3\0\0\1' > "$work/home/.config/brelmo/Brelmo.QZx"
cat > "$work/home/.xscreensaver" <<EOS
timeout:	0:30:00
cycle:		0:00:00
lock:		True
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
grabDesktopImages:	False
chooseRandomImages:	False
mode:		one
selected:	0
programs:	"Brelmo"  $work/bin/Brelmo --root \\n
EOS
chmod 700 "$work/rt"
como_usuario=(env HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" XDG_CONFIG_HOME="$work/home/.config")
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work/home" "$work/bin" "$work/rt"
  como_usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups "${como_usuario[@]}")
fi

iniciar_xvfb -screen 0 640x480x24 || falha "o Xvfb não iniciou"
convert -size 480x640 gradient:'#e03010'-'#1040e0' -rotate -90 "$work/desktop.png"
display -window root "$work/desktop.png" 2>/dev/null

"${como_usuario[@]}" xscreensaver -no-splash -verbose > "$work/daemon.log" 2>&1 &
processo=$!
esperar 30 "${como_usuario[@]}" xscreensaver-command -time >/dev/null 2>&1 || falha "o daemon não respondeu"
"${como_usuario[@]}" xscreensaver-command -lock >/dev/null 2>&1 || falha "xscreensaver-command -lock"
bloqueada() { "${como_usuario[@]}" xscreensaver-command -time 2>/dev/null | grep -q locked; }
esperar 10 bloqueada || falha "o daemon não bloqueou a tela"

# Coloured shapes on black, nothing of the desktop.
formas_sem_desktop() {
  import -window root "$work/tela.png" 2>/dev/null || return 1
  local iguais coloridos
  iguais=$((640 * 480 - $(diferentes "$work/tela.png" 640x480+0+0 "$work/desktop.png")))
  coloridos=$(convert "$work/tela.png" -fill white +opaque black -fill black -opaque black \
    -format "%[fx:int(mean*w*h)]" info:)
  echo "desktop: $iguais, coloridos: $coloridos" > "$work/contagem"
  [ "$iguais" -lt 100 ] && [ "$coloridos" -gt 300 ]
}
esperar 15 formas_sem_desktop || falha "a tela bloqueada não está só com formas sobre o preto: $(cat "$work/contagem")"

# Multiple colours: a random colour puts different amounts of green and blue on the shading;
# the file's pure red puts the same (only the highlights) on every pixel.
verdes_e_azuis=$(convert "$work/tela.png" -fx 'r+g+b>0 && abs(g-b)>0.05' -format "%[fx:int(mean*w*h)]" info:)
[ "$verdes_e_azuis" -gt 150 ] || falha "as formas seguem o arquivo de configuração, não o padrão do diálogo ($(cat "$work/contagem"), $verdes_e_azuis com verde diferente de azul)"
# The daemon moves on to the next saver (the same one again): it stops the copy running with
# SIGTERM, and that copy ends at once, by the signal, as the daemon expects of its savers.
pid=$(sed -n 's/.*forked ".*Brelmo --root" in pid \([0-9]*\) .*/\1/p' "$work/daemon.log" | tail -n1)
[ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || falha "o Brelmo lançado pelo daemon não está rodando"
inicio=$(date +%s%N)
"${como_usuario[@]}" xscreensaver-command -cycle >/dev/null 2>&1 || falha "xscreensaver-command -cycle"
for _ in $(seq 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
ms=$((($(date +%s%N) - inicio) / 1000000))
kill -0 "$pid" 2>/dev/null && falha "o Brelmo não terminou com o SIGTERM do daemon"
esperar 5 grep -q "child pid $pid (.*) exited" "$work/daemon.log" || falha "o daemon não registrou o fim do Brelmo"
grep -q "child pid $pid (.*) exited normally with SIGTERM" "$work/daemon.log" ||
  falha "o daemon não viu um fim normal: $(grep "child pid $pid" "$work/daemon.log")"
# How fast it ends is measured, not asserted: a loaded machine stretches it (the old fault was
# a 2-3 s unfade ending "abnormally", which the log check above already catches).
echo "OK: bloqueada sem a imagem da área de trabalho ($(cat "$work/contagem")), nas cores padrão; SIGTERM: fim normal em $ms ms"
