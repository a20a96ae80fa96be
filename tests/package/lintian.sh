#!/usr/bin/env bash
# lintian.sh DEBS: the packages measured against Debian's own standard. lintian (pedantic,
# informational tags too) finds nothing but the overrides the packages carry with their
# reasons; hardening-check passes on every program; each package depends only on what its
# programs use.
set -uo pipefail
debs=$1
for tool in lintian hardening-check dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool não está instalado (tools/setup.sh --test instala lintian e devscripts)"; exit 77; }
done
tmp=$(mktemp -d /tmp/qz-lintian.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

# One lintian for the three packages (it spends seconds loading its checks, once), running
# while the programs are extracted and checked below.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$debs"/*.deb >"$tmp/lintian" 2>&1 &
lintian_pid=$!
for p in rovavevu tramalex brelmo; do
  deb=$(ls "$debs/${p}_"*.deb 2>/dev/null | head -n1)
  [[ -n "$deb" ]] || { falha "pacote $p ausente em $debs"; continue; }
  dpkg-deb -x "$deb" "$tmp/$p"
done

# Hardened as Debian builds: stack protector, fortified functions, read-only relocations bound
# at start-up, position-independent. Not the control-flow mark: a program carries it only when
# every object linked in does, and Debian 12's C start files (Scrt1.o, crti.o) do not, so no
# program of this release has it (Xvfb and xdotool fail that check alike).
for exe in "$tmp"/rovavevu/usr/games/rovavevu "$tmp"/tramalex/usr/games/tramalex "$tmp"/brelmo/usr/bin/brelmo \
           "$tmp"/brelmo/usr/libexec/xscreensaver/Brelmo; do
  [[ -x "$exe" ]] || { falha "programa ausente: ${exe#"$tmp"/}"; continue; }
  hardening-check --quiet --nocfprotection "$exe" >"$tmp/hc" 2>&1 || falha "hardening-check ${exe#"$tmp"/}: $(cat "$tmp/hc")"
done

# Only what each program uses: the music synthesiser is the crossword's alone, and the saver
# neither plays sound nor prints nor talks to another copy of itself.
declare -A proibidas=(
  [rovavevu]=""
  [tramalex]="libfluidsynth"
  [brelmo]="libfluidsynth libqt6multimedia libqt6printsupport libqt6network"
)
for p in rovavevu tramalex brelmo; do
  deps=$(dpkg-deb -f "$debs/${p}_"*.deb Depends 2>/dev/null)
  for d in ${proibidas[$p]}; do
    [[ "$deps" != *"$d"* ]] || falha "$p depende de $d: $deps"
  done
done
[[ "$(dpkg-deb -f "$debs"/rovavevu_*.deb Depends)" == *libfluidsynth* ]] || falha "rovavevu sem o sintetizador de música"

wait "$lintian_pid" || falha "lintian: $(grep -v 'root privileges' "$tmp/lintian")"

((falhas == 0)) && echo "lintian, hardening-check e dependências: os três pacotes passam"
exit $((falhas > 0))
