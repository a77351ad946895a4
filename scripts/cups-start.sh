#!/usr/bin/env bash
# Starts a private CUPS scheduler for tests.
#
#   scripts/cups-start.sh STATE_DIR [filter_name=/path/to/program ...]
#
# Everything the scheduler reads or writes lives under STATE_DIR (its own
# cupsd.conf and cups-files.conf, spool, cache, logs); the machine's
# /etc/cups and its scheduler are never touched. The scheduler listens on a
# Unix socket only. Each filter_name=program pair installs a copy of the
# program as ServerBin/filter/filter_name, next to links to every system
# filter and backend.
#
# On success prints "CUPS_SERVER=<socket path>" on stdout. An existing state
# directory made by this script is wiped first (any scheduler still running
# from it is stopped), so every start is clean.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=cups-common.sh
. "$here/cups-common.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 STATE_DIR [filter_name=program ...]" >&2
  exit 2
fi

STATE=$(norvik_abs_path "$1")
shift

fail() {
  echo "cups-start: $*" >&2
  exit 1
}

# cupsd.conf and cups-files.conf take paths unquoted.
case "$STATE" in
  *[[:space:]]*) fail "state directory path contains whitespace: '$STATE'" ;;
esac

[ "$(id -u)" -eq 0 ] || fail "must run as root (cupsd drops to user lp for filters)"
CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$CUPSD" ] || fail "cupsd not found (install cups-daemon)"
SYS_SERVERBIN=/usr/lib/cups
[ -d "$SYS_SERVERBIN/filter" ] || fail "$SYS_SERVERBIN/filter missing (install cups-filters)"

# Validate the filter arguments before touching anything.
declare -a FILTER_NAMES=() FILTER_PROGS=()
for arg in "$@"; do
  # CMake passes an empty argument for a filter whose target does not exist.
  [ -n "$arg" ] || continue
  case "$arg" in
    *=*) ;;
    *) fail "bad filter argument '$arg' (expected name=program)" ;;
  esac
  name=${arg%%=*}
  prog=${arg#*=}
  case "$name" in
    ''|*/*|.*) fail "bad filter name '$name'" ;;
  esac
  if [ ! -f "$prog" ] || [ ! -x "$prog" ]; then
    fail "filter program for $name not found or not executable: $prog"
  fi
  FILTER_NAMES+=("$name")
  FILTER_PROGS+=("$prog")
done

POLICY=${NORVIK_CUPS_POLICY:-$here/../packaging/cups/norvik-policy.conf}
[ -f "$POLICY" ] || fail "operation policy file not found: $POLICY"

SOCKET=$(norvik_socket_for "$STATE")
[ "$(printf '%s' "$SOCKET" | wc -c)" -le "$NORVIK_SOCKET_MAX" ] ||
  fail "socket path longer than $NORVIK_SOCKET_MAX bytes: $SOCKET"

# --- Clean slate -----------------------------------------------------------
if [ -e "$STATE" ]; then
  if [ -f "$STATE/.norvik-private-cups" ]; then
    "$here/cups-stop.sh" "$STATE" >/dev/null
    rm -rf "${STATE:?}"
  elif [ -d "$STATE" ] && [ -z "$(ls -A "$STATE")" ]; then
    rmdir "$STATE"
  else
    fail "$STATE exists and was not made by this script; refusing to wipe it"
  fi
fi

# Filters run as user lp: every directory on the way to ServerBin, the PPD
# copies and the spool must be searchable by others.
mkdir -p "$STATE"
chmod 0755 "$STATE"
d=$(dirname "$STATE")
while [ "$d" != "/" ]; do
  perms=$(stat -c '%A' "$d")
  case "$perms" in
    ?????????[xt]) ;;
    *) fail "$d ($perms) is not searchable by others, so filters running as lp cannot reach $STATE; use a state directory under a world-searchable path such as /tmp" ;;
  esac
  d=$(dirname "$d")
done

touch "$STATE/.norvik-private-cups"
install -d -m 0755 "$STATE/conf" "$STATE/conf/ppd" "$STATE/log" "$STATE/cache" \
  "$STATE/run" "$STATE/spool" "$STATE/lib"
install -d -m 0700 "$STATE/conf/ssl"
install -d -m 01770 -g lp "$STATE/spool/tmp"

SOCKET_DIR=$(dirname "$SOCKET")
if [ "$SOCKET_DIR" != "$STATE" ]; then
  # Socket kept in a short directory of its own; cups-stop.sh removes it.
  if [ -e "$SOCKET_DIR" ] && [ ! -f "$SOCKET_DIR/.norvik-private-cups" ]; then
    [ -z "$(ls -A "$SOCKET_DIR" 2>/dev/null)" ] ||
      fail "socket directory $SOCKET_DIR exists and was not made by this script"
  fi
  install -d -m 0755 "$SOCKET_DIR"
  touch "$SOCKET_DIR/.norvik-private-cups"
  echo "$STATE" >"$SOCKET_DIR/state-dir"
fi
rm -f "$SOCKET"

# --- ServerBin ---------------------------------------------------------------
# Links to the system programs (cupsd checks the target's permissions, and the
# link's directory, which is ours and root-owned 0755).
for sub in filter backend daemon monitor notifier cgi-bin driver; do
  install -d -m 0755 "$STATE/lib/$sub"
  [ -d "$SYS_SERVERBIN/$sub" ] || continue
  for f in "$SYS_SERVERBIN/$sub"/*; do
    [ -e "$f" ] || continue
    ln -s "$f" "$STATE/lib/$sub/$(basename "$f")"
  done
done
for i in "${!FILTER_NAMES[@]}"; do
  dest="$STATE/lib/filter/${FILTER_NAMES[$i]}"
  rm -f "$dest"
  # A copy, not a link: cupsd refuses programs that are not root-owned or
  # are group/world-writable, which a build tree does not guarantee.
  install -m 0755 -o root -g root "${FILTER_PROGS[$i]}" "$dest"
done

# --- Configuration -------------------------------------------------------------
cat >"$STATE/conf/cups-files.conf" <<EOF
# Private scheduler for tests; generated by scripts/cups-start.sh.
ServerRoot $STATE/conf
RequestRoot $STATE/spool
TempDir $STATE/spool/tmp
CacheDir $STATE/cache
StateDir $STATE/run
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
ServerBin $STATE/lib
ServerKeychain $STATE/conf/ssl
ErrorLog $STATE/log/error_log
AccessLog $STATE/log/access_log
PageLog $STATE/log/page_log
Printcap $STATE/run/printcap
LogFilePerm 0644
FileDevice Yes
User lp
Group lp
SystemGroup root
EOF

cat >"$STATE/conf/cupsd.conf" <<EOF
# Private scheduler for tests; generated by scripts/cups-start.sh.
LogLevel debug
# Every request in the access log: the panel's tests and benchmark count the requests a
# click makes.
AccessLogLevel all
MaxLogSize 0
Listen $SOCKET
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
# A failing backend aborts its job instead of stopping the queue, so one bad
# job does not stall the tests that follow. (A failing filter always leaves
# its job "stopped" with job-completed-with-errors; the queue stays enabled.)
ErrorPolicy abort-job
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
Timeout 60

# Only a local Unix socket is served, so every client is on this machine;
# root and the invoking user may do everything without authenticating.
<Location />
  Order allow,deny
  Allow all
</Location>

<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>

EOF
# The operation policy the suite's queues use (scripts/cups-add-queue.sh sets it on each queue):
# the file that ships, or the one named by NORVIK_CUPS_POLICY (an installed copy).
cat "$POLICY" >>"$STATE/conf/cupsd.conf"
chmod 0644 "$STATE/conf/cupsd.conf" "$STATE/conf/cups-files.conf"
echo "$SOCKET" >"$STATE/cups-server"

# --- Start ---------------------------------------------------------------------
CUPSD_ENV=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TMPDIR="$STATE/spool/tmp")
if ! "${CUPSD_ENV[@]}" "$CUPSD" -t -c "$STATE/conf/cupsd.conf" -s "$STATE/conf/cups-files.conf" \
     >"$STATE/log/cupsd-config-test.txt" 2>&1; then
  cat "$STATE/log/cupsd-config-test.txt" >&2
  fail "cupsd rejected the generated configuration"
fi

# Detached from the caller's session and output, so it outlives this script
# (and a ctest fixture step does not wait for its pipes).
setsid "${CUPSD_ENV[@]}" "$CUPSD" -f -c "$STATE/conf/cupsd.conf" -s "$STATE/conf/cups-files.conf" \
  </dev/null >"$STATE/log/cupsd.out" 2>&1 &
echo $! >"$STATE/cupsd.pid"

deadline=$((SECONDS + 20))
while :; do
  if CUPS_SERVER="$SOCKET" lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    break
  fi
  if ! kill -0 "$(cat "$STATE/cupsd.pid")" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
    echo "cups-start: scheduler did not come up on $SOCKET" >&2
    echo "--- $STATE/log/cupsd.out" >&2
    cat "$STATE/log/cupsd.out" >&2 || true
    echo "--- tail of $STATE/log/error_log" >&2
    tail -n 60 "$STATE/log/error_log" >&2 2>/dev/null || true
    "$here/cups-stop.sh" "$STATE" >/dev/null 2>&1 || true
    exit 1
  fi
  sleep 0.2
done

echo "CUPS_SERVER=$SOCKET"
