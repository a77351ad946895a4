# shellcheck shell=bash
# Shared helpers for the private CUPS scheduler scripts (cups-start.sh,
# cups-stop.sh, cups-add-queue.sh). Source it; it defines functions only.
#
# Layout of a state directory:
#   STATE/.norvik-private-cups   marker: this directory belongs to these scripts
#   STATE/conf/                  ServerRoot (cupsd.conf, cups-files.conf, ppd/)
#   STATE/spool/, spool/tmp/     RequestRoot and TempDir
#   STATE/cache/, STATE/run/     CacheDir and StateDir
#   STATE/lib/{filter,backend,…} ServerBin: links to the system programs plus
#                                copies of the filters under test
#   STATE/log/                   error_log, access_log, page_log, cupsd.out
#   STATE/cupsd.pid              pid of the running scheduler
#   STATE/cups-server            the socket path (value for CUPS_SERVER)

# Longest path that fits sockaddr_un.sun_path (108 bytes with the NUL).
NORVIK_SOCKET_MAX=107

# Absolute form of a path, without resolving symlinks, so the result is the
# same string the caller (or CMake) used.
norvik_abs_path() {
  local p=$1
  case "$p" in
    /*) ;;
    *) p="$PWD/$p" ;;
  esac
  while [ "${#p}" -gt 1 ] && [ "${p%/}" != "$p" ]; do p=${p%/}; done
  printf '%s\n' "$p"
}

# Socket path for a state directory:
#   1. $NORVIK_CUPS_SOCKET when set (CMake passes the value it computed);
#   2. STATE/cups.sock when that fits the socket path limit;
#   3. otherwise /tmp/norvik-cups-<first 8 hex digits of md5(STATE)>/cups.sock.
# tests/harness/CMakeLists.txt applies the same rule at configure time.
norvik_socket_for() {
  local state=$1
  if [ -n "${NORVIK_CUPS_SOCKET:-}" ]; then
    printf '%s\n' "$NORVIK_CUPS_SOCKET"
    return
  fi
  local candidate="$state/cups.sock"
  if [ "$(LC_ALL=C; printf '%s' "$candidate" | wc -c)" -le "$NORVIK_SOCKET_MAX" ]; then
    printf '%s\n' "$candidate"
  else
    local hash
    hash=$(printf '%s' "$state" | md5sum | cut -c1-8)
    printf '/tmp/norvik-cups-%s/cups.sock\n' "$hash"
  fi
}

# The socket path recorded by cups-start.sh for a running state directory.
norvik_recorded_socket() {
  local state=$1
  if [ ! -f "$state/cups-server" ]; then
    echo "no private scheduler recorded in $state (run scripts/cups-start.sh first)" >&2
    return 1
  fi
  cat "$state/cups-server"
}

# True when the pid in STATE/cupsd.pid is a live cupsd process.
norvik_cupsd_alive() {
  local state=$1 pid
  [ -f "$state/cupsd.pid" ] || return 1
  pid=$(cat "$state/cupsd.pid")
  [ -n "$pid" ] || return 1
  kill -0 "$pid" 2>/dev/null || return 1
  # Guard against a recycled pid belonging to some other program.
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "cupsd" ]
}
