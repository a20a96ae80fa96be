#!/usr/bin/env bash
# instalacao.sh BUILD_DIR CMAKE: installs into a temporary prefix and checks what a desktop
# needs: commands, shipped files, desktop entries, icons, AppStream metadata, manual pages, the
# copyright and changelog of each package.
set -euo pipefail
build=$1 cmake=$2
prefix=$(mktemp -d /tmp/qz-instalacao.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

declare -A comando=([rovavevu]=games/rovavevu [tramalex]=games/tramalex [brelmo]=bin/brelmo)
for p in rovavevu tramalex brelmo; do
  [[ -x "$prefix/${comando[$p]}" ]] || falha "comando ${comando[$p]}"
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$prefix/share/doc/$p/copyright" 2>/dev/null || falha "copyright de $p"
  gzip -t "$prefix/share/doc/$p/changelog.gz" 2>/dev/null || falha "changelog de $p"
  id=io.github.quirozembalotte.$p
  [[ -f "$prefix/share/applications/$id.desktop" ]] || falha "entrada $id.desktop"
  grep -q "^Icon=$p\$" "$prefix/share/applications/$id.desktop" || falha "ícone da entrada de $p"
  grep -q "^Name\[pt_BR\]=\|^Comment\[pt_BR\]=" "$prefix/share/applications/$id.desktop" || falha "textos em português de $p"
  [[ -f "$prefix/share/metainfo/$id.metainfo.xml" ]] || falha "metainfo de $p"
  grep -q '<screenshot' "$prefix/share/metainfo/$id.metainfo.xml" || falha "captura na metainfo de $p"
  grep -q 'xml:lang="pt-BR"' "$prefix/share/metainfo/$id.metainfo.xml" || falha "descrição em português de $p"
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$p.svg" || falha "ícone SVG de $p"
  for s in 16 24 32 48 64 128 256; do
    f="$prefix/share/icons/hicolor/${s}x${s}/apps/$p.png"
    # Width and height sit at bytes 16..23 of a PNG.
    [[ "$(od -An -tx1 -j16 -N8 "$f" 2>/dev/null | tr -d ' \n')" == "$(printf '%08x%08x' "$s" "$s")" ]] ||
      falha "ícone ${s}x${s} de $p"
  done
  for m in man6 pt_BR/man6; do
    gzip -t "$prefix/share/man/$m/$p.6.gz" 2>/dev/null || falha "manual $m/$p.6.gz"
  done
done
[[ -f "$prefix/share/rovavevu/Palavras.Dat" ]] || falha "Palavras.Dat"
ls "$prefix/share/rovavevu/"*.mid >/dev/null 2>&1 || falha "músicas"
[[ -f "$prefix/share/rovavevu/Musicas.sf2" ]] || falha "banco de sons das músicas"
ls "$prefix/share/tramalex/"*.CP >/dev/null 2>&1 || falha "listas *.CP"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop || falha "desktop-file-validate"
else
  echo "desktop-file-validate ausente: entradas não validadas" >&2
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null || falha "appstreamcli validate"
else
  echo "appstreamcli ausente: metainfo não validada" >&2
fi
if command -v man >/dev/null; then
  for p in rovavevu tramalex brelmo; do
    out=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$p.6.gz" 2>&1 >/dev/null | grep -v "locale" || true)
    [[ -z "$out" ]] || falha "avisos do manual de $p: $out"
  done
fi
((falhas == 0)) && echo "instalação completa"
exit $((falhas > 0))
