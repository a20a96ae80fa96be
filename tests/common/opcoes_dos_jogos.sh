#!/usr/bin/env bash
# opcoes_dos_jogos.sh VERSION PROGRAM...: each game run from a terminal with no display answers
# --help and --version on standard output with exit 0, and a wrong command line on standard
# error with exit 2, without opening anything.
set -uo pipefail
versao=$1; shift
tmp=$(mktemp -d /tmp/qz-opcoes.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

# rodar PROGRAM ARGS...: sets $codigo, $saida and $erro.
rodar() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$@" >"$tmp/out" 2>"$tmp/err"
  codigo=$?
  saida=$(cat "$tmp/out") erro=$(cat "$tmp/err")
}

for exe in "$@"; do
  p=$(basename "$exe" | tr '[:upper:]' '[:lower:]')
  rodar "$exe" --help
  [[ $codigo == 0 && -z "$erro" && "$saida" == "Uso: $p [OPÇÃO]"* && "$saida" == *"--version"* ]] ||
    falha "$p --help: código $codigo, saída '${saida:0:60}', erro '$erro'"
  rodar "$exe" --version
  [[ $codigo == 0 && -z "$erro" && "$(head -n1 <<<"$saida")" == "$p $versao" ]] ||
    falha "$p --version: código $codigo, saída '$saida', erro '$erro'"
  for args in --bogus jogo.qzc; do
    rodar "$exe" "$args"
    [[ $codigo == 2 && -z "$saida" && "$erro" == "$p: "*$'\n'"Experimente \"$p --help\" para mais informações." ]] ||
      falha "$p $args: código $codigo, saída '$saida', erro '$erro'"
  done
  # Without a display and without options the game says why it cannot open.
  rodar "$exe"
  [[ $codigo == 1 && "$erro" == *DISPLAY* ]] || falha "$p sem tela: código $codigo, erro '$erro'"
done
((falhas == 0)) && echo "opções: $# jogos respondem no terminal"
exit $((falhas > 0))
