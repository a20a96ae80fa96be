#!/usr/bin/env bash
# ./run.sh [rovavevu|tramalex|brelmo] [arguments]: checks the system packages, builds the
# three programs (not the tests) and starts one of them, Rovavevu by default.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

uso() {
  cat >&2 <<'TXT'
Uso: ./run.sh [PROGRAMA] [ARGUMENTOS...]

Programas:
  rovavevu   palavras cruzadas (o padrão)
  tramalex   caça-palavras
  brelmo     protetor de tela

O nome pode ser escrito em maiúsculas ou minúsculas.
TXT
}

prog=rovavevu
if (($#)); then
  case "${1,,}" in
    rovavevu|tramalex|brelmo) prog="${1,,}"; shift ;;
    -h|--help|--ajuda) uso; exit 2 ;;
    *) echo "Programa desconhecido: $1" >&2; echo >&2; uso; exit 2 ;;
  esac
fi

# The display is checked before anything is built: the programs need an X11 display.
if [[ -z "${DISPLAY:-}" ]]; then
  echo "Nenhuma tela gráfica encontrada: a variável DISPLAY está vazia." >&2
  echo "Rode ./run.sh dentro de uma sessão gráfica (X11 ou Xwayland)." >&2
  exit 1
fi
tela_abre() {
  if command -v xdpyinfo >/dev/null; then
    xdpyinfo >/dev/null 2>&1
    return
  fi
  # Without xdpyinfo, a local display must at least have its socket.
  if [[ "$DISPLAY" =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ ]]; then
    [[ -S "/tmp/.X11-unix/X${BASH_REMATCH[2]}" ]]
    return
  fi
  return 0
}
if ! tela_abre; then
  echo "Não foi possível abrir a tela gráfica \"$DISPLAY\"." >&2
  echo "Verifique se a sessão gráfica está aberta e se este usuário tem acesso a ela." >&2
  exit 1
fi

"$ROOT/tools/setup.sh"
case "$prog" in
  rovavevu) exe="Rovavevu" ;;
  tramalex) exe="Tramalex" ;;
  brelmo) exe="Brelmo" ;;
esac
exec "${BUILD_DIR:-$ROOT/build}/bin/$exe/$exe" "$@"
