#!/usr/bin/env bash
# construir.sh BUILD_DIR CPACK OUT: builds the three Debian packages from this tree into OUT,
# one cpack per package side by side (most of the time goes to dpkg-shlibdeps, one per
# package). The package tests read them from there.
set -euo pipefail
build=$1 cpack=$2 saida=$3
rm -rf "$saida"
mkdir -p "$saida"
pids=()
for p in rovavevu tramalex brelmo; do
  (cd "$build" && "$cpack" -G DEB -D CPACK_COMPONENTS_ALL="$p" -B "$saida/$p" >"$saida/$p.log" 2>&1) &
  pids+=($!)
done
falhou=0
for pid in "${pids[@]}"; do wait "$pid" || falhou=1; done
for p in rovavevu tramalex brelmo; do
  if ! mv "$saida/$p/${p}_"*.deb "$saida/" 2>/dev/null; then
    echo "FALHA: o pacote $p não foi gerado" >&2
    cat "$saida/$p.log" >&2
    falhou=1
  fi
done
((falhou == 0)) && ls "$saida"/*.deb
exit $falhou
