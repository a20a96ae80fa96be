#!/usr/bin/env bash
# ./run.sh [rovavevu|tramalex|brelmo] [arguments]: installs what is missing, builds and
# starts the program (Rovavevu by default).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prog="rovavevu"
case "${1:-}" in
  rovavevu|tramalex|brelmo) prog="$1"; shift ;;
esac
"$ROOT/tools/setup.sh"
case "$prog" in
  rovavevu) exe="Rovavevu" ;;
  tramalex) exe="Tramalex" ;;
  brelmo) exe="Brelmo" ;;
esac
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Nenhuma tela gráfica encontrada (DISPLAY vazio). Rode dentro de uma sessão X11." >&2
  exit 1
fi
dir="${BUILD_DIR:-$ROOT/build}/bin/$exe"
cd "$dir"
exec "./$exe" "$@"
