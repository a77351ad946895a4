#!/usr/bin/env bash
# Stops a private CUPS scheduler started by scripts/cups-start.sh.
#
#   scripts/cups-stop.sh STATE_DIR
#
# Sends SIGTERM to the pid in STATE_DIR/cupsd.pid, waits up to 10 s, then
# SIGKILL. Removes the pid file and the socket (and its short /tmp directory
# when one was used). Logs and spool stay for inspection. Safe to run when
# nothing is running.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=cups-common.sh
. "$here/cups-common.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 STATE_DIR" >&2
  exit 2
fi
STATE=$(norvik_abs_path "$1")

if [ ! -d "$STATE" ]; then
  echo "cups-stop: nothing to stop ($STATE does not exist)"
  exit 0
fi
if [ ! -f "$STATE/.norvik-private-cups" ]; then
  echo "cups-stop: $STATE was not made by cups-start.sh; leaving it alone" >&2
  exit 1
fi

if norvik_cupsd_alive "$STATE"; then
  pid=$(cat "$STATE/cupsd.pid")
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "cups-stop: cupsd $pid ignored SIGTERM; killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  echo "cups-stop: stopped cupsd $pid"
else
  echo "cups-stop: no scheduler running for $STATE"
fi
rm -f "$STATE/cupsd.pid"

if [ -f "$STATE/cups-server" ]; then
  socket=$(cat "$STATE/cups-server")
  rm -f "$socket"
  socket_dir=$(dirname "$socket")
  if [ "$socket_dir" != "$STATE" ] && [ -f "$socket_dir/.norvik-private-cups" ]; then
    rm -rf "${socket_dir:?}"
  fi
fi
