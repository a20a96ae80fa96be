#!/bin/bash
# The X server maps the shared memory through which each program hands it its window's
# picture read-only: it only reads from it, and a read-only mapping makes the server's first
# read of a full-screen picture cheaper. Checked in the server's own memory map while the
# real programs show their windows on a private Xvfb.
# Arguments: Rovavevu Tramalex Brelmo
set -u
# shellcheck source=../screen_saver/comum_x11.sh
. "$(dirname "$0")/../screen_saver/comum_x11.sh"
requer Xvfb
preparar_trabalho imagens-somente-leitura
iniciar_xvfb -screen 0 1280x1024x24 || { echo "FALHA: o Xvfb não iniciou"; exit 1; }

# The server's shared mappings of at least 1 MB (a window's picture), as "perms size" lines.
segmentos_grandes() {
  local faixa perms resto inicio fim
  while read -r faixa perms resto; do
    [[ $perms == *s && $resto =~ memfd|/dev/shm|SYSV ]] || continue
    inicio=$((16#${faixa%-*})) fim=$((16#${faixa#*-}))
    [ $((fim - inicio)) -ge 1048576 ] && echo "$perms $((fim - inicio))"
  done < "/proc/$xpid/maps"
  return 0
}
ha_segmento() { [ -n "$(segmentos_grandes)" ]; }
sem_segmento() { [ -z "$(segmentos_grandes)" ]; }

falhas=0
verificar() {
  local nome=$1
  shift
  mkdir -p "$work/casa-$nome"
  HOME="$work/casa-$nome" XDG_CONFIG_HOME="$work/casa-$nome/.config" XDG_DATA_HOME="$work/casa-$nome/.local/share" \
    QT_QPA_PLATFORM=xcb "$@" > "$work/$nome.log" 2>&1 &
  processo=$!
  if ! esperar 30 ha_segmento; then
    echo "FALHA: $nome não entregou ao servidor uma imagem por memória compartilhada"
    cat "$work/$nome.log"
    falhas=$((falhas + 1))
  elif segmentos_grandes | grep -q '^rw'; then
    echo "FALHA: o servidor pode escrever na imagem de $nome:"
    segmentos_grandes
    falhas=$((falhas + 1))
  else
    echo "ok: $nome — $(segmentos_grandes | tr '\n' ' ')"
  fi
  kill "$processo" 2>/dev/null
  wait "$processo" 2>/dev/null
  processo=""
  esperar 10 sem_segmento
}

verificar Rovavevu "$1"
verificar Tramalex "$2"
verificar Brelmo "$3" /s
[ "$falhas" -eq 0 ]
