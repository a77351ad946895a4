#!/bin/sh
# Adds or removes the operation policy of the suite's queues in a cupsd.conf, between marker
# lines, so that it can be taken out again exactly. Adding is skipped when the markers are there
# already; the file keeps its owner and mode.
#
#   scripts/cups-policy.sh add POLICY_FILE [CUPSD_CONF]     (default /etc/cups/cupsd.conf)
#   scripts/cups-policy.sh remove [CUPSD_CONF]
set -eu
begin="# BEGIN printer-driver-norvik: operation policy of the Norvik queues"
end="# END printer-driver-norvik"

replace_with() {  # CONF NEWTEXT_FILE: rewrites CONF in place, keeping its owner and mode
  cat "$2" >"$1.norvik-new"
  chown --reference="$1" "$1.norvik-new"
  chmod --reference="$1" "$1.norvik-new"
  mv "$1.norvik-new" "$1"
}

case "${1:-}" in
  add)
    policy=$2
    conf=${3:-/etc/cups/cupsd.conf}
    [ -f "$conf" ] || exit 0
    grep -qxF "$begin" "$conf" && exit 0
    tmp=$(mktemp)
    { cat "$conf"; printf '\n%s\n' "$begin"; cat "$policy"; printf '%s\n' "$end"; } >"$tmp"
    replace_with "$conf" "$tmp"
    rm -f "$tmp"
    ;;
  remove)
    conf=${2:-/etc/cups/cupsd.conf}
    [ -f "$conf" ] || exit 0
    grep -qxF "$begin" "$conf" || exit 0
    tmp=$(mktemp)
    # Drops the marked block and the one empty line written before it.
    awk -v b="$begin" -v e="$end" '
      $0 == b { if (blanks > 0) blanks--; skip = 1; next }
      skip { if ($0 == e) skip = 0; next }
      $0 == "" { blanks++; next }
      { while (blanks > 0) { print ""; blanks-- } print }
      END { while (blanks > 0) { print ""; blanks-- } }' "$conf" >"$tmp"
    replace_with "$conf" "$tmp"
    rm -f "$tmp"
    ;;
  *)
    echo "usage: $0 add POLICY_FILE [CUPSD_CONF] | remove [CUPSD_CONF]" >&2
    exit 2
    ;;
esac
