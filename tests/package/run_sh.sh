#!/usr/bin/env bash
# run_sh.sh SOURCE_DIR: what ./run.sh says before it builds anything: the usage, an unknown
# program name, no display, a display that cannot be opened.
set -uo pipefail
run=$1/run.sh
falhas=0
caso() {  # caso DESCRIPTION EXPECTED_RC EXPECTED_TEXT ENV... -- ARGS...
  local desc=$1 rc=$2 texto=$3; shift 3
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  local out
  out=$(env "${envs[@]}" BUILD_DIR=/nonexistent "$run" "$@" 2>&1)
  local r=$?
  if [[ $r -ne $rc || "$out" != *"$texto"* ]]; then
    echo "FALHA: $desc: código $r, saída: $out" >&2
    falhas=$((falhas + 1))
  fi
}
livre=""
for d in $(seq 190 230); do [[ ! -e /tmp/.X11-unix/X$d ]] && { livre=:$d; break; }; done

caso "--help" 2 "tramalex   caça-palavras" DISPLAY=:0 -- --help
caso "nome desconhecido" 2 "Programa desconhecido: tramlex" DISPLAY=:0 -- tramlex
caso "sem tela" 1 "Nenhuma tela gráfica encontrada" DISPLAY= -- TRAMALEX
caso "tela que não abre" 1 "Não foi possível abrir a tela gráfica \"$livre\"" DISPLAY="$livre" -- Brelmo
exit $((falhas > 0))
