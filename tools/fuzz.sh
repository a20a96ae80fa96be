#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS] [TARGET...]
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each target for SECONDS (60 by default), one after the
# other on one core. Targets: palavras_dat qzc pcp rovavevu_cfg recentes recordes cp cp2
# tipotela qzx (all when none is named).
#
# Each run starts from the kept corpus fuzz/corpus/<target> and writes what it finds to
# build-fuzz/corpus/<target>; a crash leaves its input in build-fuzz/crash/<target>/ and
# stops the script. Inputs stay under FUZZ_MAX_LEN bytes (16 KiB: a database of 128 records, a
# saved game twice over). FUZZ_MERGE=1 then folds the new interesting inputs into the kept
# corpus (libFuzzer's -merge keeps only inputs that add coverage), which the replay test
# of ./test.sh runs with any compiler. The last line of each log gives the number of runs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_PER_TARGET="${1:-60}"
shift || true
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(palavras_dat qzc pcp rovavevu_cfg recentes recordes cp cp2 tipotela qzx)

# Needs the project's packages (tools/setup.sh installs them) and clang with its libFuzzer
# runtime, installed here when missing.
if ! command -v clang++ >/dev/null; then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
fi

if [[ ! -f "$BUILD/build.ninja" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQZ_FUZZ=ON -DQZ_TESTS=OFF -DQZ_BENCH=OFF -DQZ_WERROR=OFF "${launcher[@]}"
fi
ninja -C "$BUILD" -j"${FUZZ_JOBS:-2}" $(printf 'fuzz_%s ' "${TARGETS[@]}")

export QT_QPA_PLATFORM=offscreen
# Leaks inside the system's font and graphics libraries are not ours.
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD/logs"
for t in "${TARGETS[@]}"; do
  mkdir -p "$BUILD/corpus/$t" "$BUILD/crash/$t"
  echo "== $t: ${SECONDS_PER_TARGET} s"
  "$BUILD/fuzz/fuzz_$t" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -rss_limit_mb=2048 \
    -timeout=10 -max_len="${FUZZ_MAX_LEN:-16384}" -artifact_prefix="$BUILD/crash/$t/" "$BUILD/corpus/$t" "$ROOT/fuzz/corpus/$t" \
    >"$BUILD/logs/$t.log" 2>&1 || { tail -40 "$BUILD/logs/$t.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$BUILD/logs/$t.log" | tr '\n' ' '
  echo
  if [[ "${FUZZ_MERGE:-0}" == 1 ]]; then
    "$BUILD/fuzz/fuzz_$t" -merge=1 "$ROOT/fuzz/corpus/$t" "$BUILD/corpus/$t" >>"$BUILD/logs/$t.log" 2>&1
  fi
done
