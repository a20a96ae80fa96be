# Shared by the screen saver's tests on a private Xvfb (sourced, not run).

# Exits with 77 (skipped) when one of the tools is missing.
requer() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool não está instalado (tools/setup.sh --test instala os pacotes dos testes)"
      exit 77
    fi
  done
}

# A private work folder, removed on exit together with what the test started: the processes
# in $outros, the process in $processo (the program or the daemon), then the X server.
preparar_trabalho() {
  work=$(mktemp -d "/tmp/$1.XXXXXX")
  xpid="" processo=""
  trap limpar EXIT
}
limpar() {
  # shellcheck disable=SC2086
  [ -n "${outros:-}" ] && kill $outros 2>/dev/null
  [ -n "$processo" ] && kill "$processo" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# Waits until a command succeeds, polling, for at most $1 seconds.
esperar() {
  local limite=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -ge "$limite" ] && return 1
    sleep 0.2
  done
}

# Starts a private Xvfb with the given -screen arguments, sets DISPLAY and xpid.
# -ac lets an unprivileged user in (the server listens on a local socket only).
iniciar_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 "$@" -nolisten tcp -noreset -ac > "$work/xvfb.log" 2>&1 &
  xpid=$!
  exec 3>&-
  esperar 30 test -s "$work/display" || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Pixels of the part $2 (WxH+X+Y) of screenshot $1 that differ from picture $3.
diferentes() {
  convert "$1" -crop "$2" +repage "$work/parte.png"
  compare -metric AE -fuzz 3% "$work/parte.png" "$3" null: 2>&1 | awk '{printf "%d\n", $1}'
}
