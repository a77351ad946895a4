#!/usr/bin/env bash
# Adds (or replaces) a print queue on a private scheduler started by
# scripts/cups-start.sh, with the suite's operation policy (norvik). Jobs printed to it are
# written to OUTPUT_FILE.
#
#   scripts/cups-add-queue.sh STATE_DIR QUEUE PPD OUTPUT_FILE
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=cups-common.sh
. "$here/cups-common.sh"

if [ $# -ne 4 ]; then
  echo "usage: $0 STATE_DIR QUEUE PPD OUTPUT_FILE" >&2
  exit 2
fi
STATE=$(norvik_abs_path "$1")
QUEUE=$2
PPD=$3
OUTPUT=$(norvik_abs_path "$4")

[ -f "$PPD" ] || { echo "cups-add-queue: PPD not found: $PPD" >&2; exit 1; }
norvik_cupsd_alive "$STATE" || { echo "cups-add-queue: no scheduler running for $STATE" >&2; exit 1; }
SOCKET=$(norvik_recorded_socket "$STATE")
export CUPS_SERVER="$SOCKET"

# The scheduler (root) opens file: devices itself and truncates them per job;
# keeping the file writable for lp as well lets a backend-less chain or a
# filter running as lp reach it too.
mkdir -p "$(dirname "$OUTPUT")"
: >"$OUTPUT"
chown lp "$OUTPUT"
chmod 0664 "$OUTPUT"

# lpadmin warns that PPD drivers are deprecated; that notice is expected and
# filtered out, anything else it says is passed on.
# The queue uses the suite's operation policy, as the README's lpadmin line sets it.
if ! err=$(lpadmin -p "$QUEUE" -E -v "file://$OUTPUT" -P "$PPD" -o printer-error-policy=abort-job \
             -o printer-op-policy=norvik 2>&1); then
  echo "cups-add-queue: lpadmin failed for $QUEUE:" >&2
  printf '%s\n' "$err" >&2
  exit 1
fi
printf '%s\n' "$err" | grep -v -i -e 'deprecated' -e '^$' >&2 || true
cupsenable "$QUEUE"
cupsaccept "$QUEUE"
