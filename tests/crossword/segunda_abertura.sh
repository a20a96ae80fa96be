#!/usr/bin/env bash
# segunda_abertura.sh ROVAVEVU: starting the game again brings the running game forward as it
# is. A new user's first start opens the appearance dialog; a second start ends at once and
# the dialog is still open (the same window) and active. The same with the custom crossword
# editor open. Both, of fixed size, offer no minimise or maximise button. On a private Xvfb,
# as a fresh user.
set -u
# shellcheck source=../screen_saver/comum_x11.sh
. "$(dirname "$0")/../screen_saver/comum_x11.sh"
requer Xvfb xdotool xprop
prog=$1
preparar_trabalho qz-segunda
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

iniciar_xvfb -screen 0 1280x1024x24 || { echo "FALHA: o servidor X não abriu" >&2; exit 1; }
export HOME=$work/casa XDG_RUNTIME_DIR=$work/rt QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME PULSE_SERVER
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
# A silent sound server of the user's own, as a desktop session has: a first run starts the
# music, and without a sound server its error message would come first.
som=""
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 &
  som=$!
  trap '[ -n "$som" ] && kill "$som" 2>/dev/null; limpar' EXIT
  esperar 20 test -S "$XDG_RUNTIME_DIR/pulse/native" || echo "sem servidor de som: a música não toca" >&2
fi

janela() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
existe() { [ -n "$(janela "$1")" ]; }
foco_em() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The window manager is told that a dialog of fixed size has neither a minimise nor a maximise
# button (Motif hints: functions 8 and 16, decorations 32 and 64).
sem_minimizar() {
  local h
  h=$(xprop -id "$2" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r flags funcoes decoracoes _ <<<"$h"
  [ -n "$h" ] && { [ $((flags & 1)) = 0 ] || [ $((funcoes & 24)) = 0 ]; } && { [ $((flags & 2)) = 0 ] || [ $((decoracoes & 96)) = 0 ]; } ||
    falha "\"$1\" oferece minimizar ou maximizar: _MOTIF_WM_HINTS = $h"
}

# Starts the game again; it must end at once, successfully, having opened nothing.
de_novo() {
  timeout 20 "$prog" >"$work/de_novo.log" 2>&1
  local codigo=$?
  [ "$codigo" = 0 ] || falha "$1: a segunda execução terminou com $codigo: $(cat "$work/de_novo.log")"
}

# Checks that window $2 (title $1) is still the same open window and has the focus, a while
# after the second start: the wake-up is answered at once, a dialog that closes on losing the
# activation does so within a moment.
continua_ativa() {
  local titulo=$1 id=$2
  sleep 1
  [ "$(janela "$titulo")" = "$id" ] || { falha "\"$titulo\" fechou com a segunda execução"; return; }
  esperar 5 foco_em "$id" || falha "\"$titulo\" não ficou ativa (foco em $(xdotool getwindowfocus))"
  existe '^Quiro Zembalotte - Palavras-Rovavevu' || falha "a janela principal sumiu"
}

"$prog" >"$work/primeira.log" 2>&1 &
processo=$!
aparencia='^Configurar Palavras-Rovavevu'
esperar 60 existe "$aparencia" || { echo "FALHA: a primeira execução não abriu a aparência: $(cat "$work/primeira.log")" >&2; exit 1; }
dialogo=$(janela "$aparencia")
sem_minimizar "$aparencia" "$dialogo"
esperar 5 foco_em "$dialogo" || xdotool windowfocus --sync "$dialogo"
de_novo "aparência"
continua_ativa "$aparencia" "$dialogo"

# The custom crossword editor: Esc closes the appearance dialog, Editar › Criar Personalizado.
xdotool key Escape
esperar 10 eval '! existe "$aparencia"' || falha "Esc não fechou a aparência"
principal=$(janela '^Quiro Zembalotte - Palavras-Rovavevu')
xdotool windowfocus --sync "$principal"
xdotool key alt+e
sleep 0.5
xdotool key p
editor='Palavras-Rovavevu 4.0 - Personalizar'
if esperar 20 existe "$editor"; then
  id=$(janela "$editor")
  sem_minimizar "$editor" "$id"
  esperar 5 foco_em "$id" || xdotool windowfocus --sync "$id"
  de_novo "editor"
  continua_ativa "$editor" "$id"
else
  falha "o editor de cruzadas personalizadas não abriu"
fi

((falhas == 0)) && echo "segunda execução: o jogo voltou à frente com a janela aberta intacta e ativa"
exit $((falhas > 0))
