#!/usr/bin/env bash
# pacotes.sh DEBS: extracts the Debian packages built by construir.sh (dpkg-deb -x) into a
# folder nobody but root can write, and starts each program from there as the unprivileged
# user "nobody" with an empty home, on a private X server. Checks that each one starts, that
# its window carries the class its desktop entry names, that Rovavevu keeps its settings over
# two starts, that Tramalex and Brelmo write theirs in the user's folder, and that nothing is
# written beside the executables.
# SHOTS=folder keeps a screenshot of each program.
set -euo pipefail
debs=$1
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: só o root pode iniciar os programas como outro usuário (nobody)" >&2
  exit 77
fi
tmp=$(mktemp -d /tmp/qz-pacotes.XXXXXX)
chmod 755 "$tmp"
pids=()
limpar() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap limpar EXIT
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

# Polls COMMAND until it succeeds or SECONDS pass.
esperar() {
  local limite=$(( $(date +%s) + $1 )); shift
  until "$@" >/dev/null 2>&1; do
    (( $(date +%s) < limite )) || return 1
    sleep 0.2
  done
}

# 1. The packages, as dpkg would lay them out. The games are where Debian puts games.
raiz=$tmp/raiz
mkdir -m 755 "$raiz"
for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$raiz"; done
chown -R root:root "$raiz"
chmod -R go-w "$raiz"
touch "$tmp/marca"
declare -A comando=([rovavevu]=usr/games/rovavevu [tramalex]=usr/games/tramalex [brelmo]=usr/bin/brelmo)
for p in rovavevu tramalex brelmo; do [[ -x "$raiz/${comando[$p]}" ]] || falha "$p não está no pacote"; done

# 2. An empty home and a private runtime folder for nobody; a private X server.
casa=$tmp/casa rt=$tmp/rt
mkdir -m 700 "$casa" "$rt"
chown nobody:nogroup "$casa" "$rt"
disp=""
for d in $(seq 150 199); do
  [[ ! -e /tmp/.X11-unix/X$d && ! -e /tmp/.X$d-lock ]] && { disp=:$d; break; }
done
[[ -n "$disp" ]] || { echo "nenhum número de tela livre" >&2; exit 1; }
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp -noreset -ac >/dev/null 2>&1 &
pids+=($!)
esperar 30 xdpyinfo -display "$disp" || esperar 30 test -S "/tmp/.X11-unix/X${disp#:}" ||
  { echo "o servidor X não abriu" >&2; exit 1; }

# Always started in the background: exec makes $! the program itself, so that stopping it
# stops the program and not only the shell that started it.
como_usuario() {
  exec setpriv --reuid=nobody --regid=nogroup --init-groups --reset-env -- \
    env HOME="$casa" XDG_RUNTIME_DIR="$rt" DISPLAY="$disp" LANG=C.UTF-8 PATH=/usr/bin:/bin "$@"
}
# A silent sound server of the user's own, as a desktop session has, so the music can start.
if command -v pulseaudio >/dev/null; then
  como_usuario pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 &
  pids+=($!)
  esperar 20 test -S "$rt/pulse/native" || echo "sem servidor de som: a música não toca" >&2
fi
janela() { DISPLAY=$disp xdotool search --onlyvisible --name "$1" | head -n1 | grep -q .; }
# The window of a program must carry its icon (_NET_WM_ICON).
com_icone() {
  local w
  w=$(DISPLAY=$disp xdotool search --onlyvisible --name "$1" | head -n1)
  [[ -n "$w" ]] && DISPLAY=$disp xprop -id "$w" _NET_WM_ICON | grep -q "Icon ("
}
# The window's class is the one its desktop entry names (StartupWMClass), so that a dock ties
# the window to its entry.
classe_da_entrada() {
  local w entrada classe
  w=$(DISPLAY=$disp xdotool search --onlyvisible --name "$1" | head -n1)
  entrada=$(sed -n 's/^StartupWMClass=//p' "$raiz/usr/share/applications/io.github.quirozembalotte.$2.desktop")
  classe=$(DISPLAY=$disp xprop -id "$w" WM_CLASS 2>/dev/null | sed -n 's/.*, "\(.*\)"$/\1/p')
  [[ -n "$entrada" && "$classe" == "$entrada" ]] || falha "classe da janela de $2: '$classe', a entrada diz '$entrada'"
}
iniciar() {  # iniciar PROGRAM ARGS...: started in the background as nobody
  como_usuario "$raiz/${comando[$1]}" "${@:2}" >"$tmp/$1.log" 2>&1 &
  pids+=($!)
  ultimo=$!
}
parar() { kill "$ultimo" 2>/dev/null || true; wait "$ultimo" 2>/dev/null || true; }
foto() { [[ -n "${SHOTS:-}" ]] && DISPLAY=$disp import -window root "$SHOTS/$1.png" || true; }

# 3. Rovavevu: the first start asks for the appearance, the second remembers it.
cfg=$casa/.config
dados=$casa/.local/share
iniciar rovavevu
esperar 60 janela "Palavras-Rovavevu 4.0" || falha "Rovavevu não abriu: $(cat "$tmp/rovavevu.log")"
esperar 20 test -f "$cfg/rovavevu/Rovavevu.CFG" || falha "Rovavevu.CFG não foi gravado"
esperar 20 test -f "$dados/rovavevu/Palavras.Dat" || falha "Palavras.Dat não foi copiado para o usuário"
esperar 10 com_icone "^Quiro Zembalotte - Palavras-Rovavevu 4.0" || falha "janela do Rovavevu sem ícone"
classe_da_entrada "^Quiro Zembalotte - Palavras-Rovavevu 4.0" rovavevu
foto rovavevu
parar
iniciar rovavevu
esperar 60 janela "Quiro Zembalotte - Palavras-Rovavevu" || falha "Rovavevu não abriu de novo"
esperar 5 janela "Configurar Palavras-Rovavevu" && falha "Rovavevu pediu a aparência de novo: não guardou as configurações"
parar

# 4. Tramalex writes TipoTela.CFG in the user's folder and copies the lists there.
iniciar tramalex
esperar 60 janela "Caça-Palavras 2.0" || falha "Tramalex não abriu: $(cat "$tmp/tramalex.log")"
esperar 20 test -f "$cfg/tramalex/TipoTela.CFG" || falha "TipoTela.CFG não foi gravado na pasta do usuário"
# The lists are copied once the window has painted.
esperar 20 compgen -G "$dados/tramalex/*.CP" || falha "listas não foram copiadas para o usuário"
esperar 10 com_icone "^Quiro Zembalotte - Caça-Palavras 2.0" || falha "janela do Tramalex sem ícone"
classe_da_entrada "^Quiro Zembalotte - Caça-Palavras 2.0" tramalex
foto tramalex
parar

# 5. Brelmo's settings window writes Brelmo.QZx in the user's folder.
iniciar brelmo /c
esperar 60 janela "Configurar Proteção de Tela" || falha "Brelmo não abriu: $(cat "$tmp/brelmo.log")"
esperar 20 test -f "$cfg/brelmo/Brelmo.QZx" || falha "Brelmo.QZx não foi gravado na pasta do usuário"
classe_da_entrada "Configurar Proteção de Tela" brelmo
foto brelmo
parar

# 6. Nothing was written beside the executables or in the shipped files.
novos=$(find "$raiz" -newer "$tmp/marca" -print)
[[ -z "$novos" ]] || falha "arquivos gravados junto dos programas: $novos"

((falhas == 0)) && echo "pacotes: os três programas abriram como usuário comum"
exit $((falhas > 0))
