#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds and runs every test headless.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/tools/setup.sh" --test
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# A private runtime folder with a silent sound server, so sound code runs for real.
rt=$(mktemp -d /tmp/qz-test-rt.XXXXXX)
chmod 700 "$rt"
pa_pid=""
cleanup() {
  [[ -n "$pa_pid" ]] && kill "$pa_pid" 2>/dev/null || true
  rm -rf "$rt"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$rt"
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-null-sink -L module-native-protocol-unix >/dev/null 2>&1 &
  pa_pid=$!
  for _ in $(seq 1 50); do [[ -S "$rt/pulse/native" ]] && break; sleep 0.1; done
fi
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
