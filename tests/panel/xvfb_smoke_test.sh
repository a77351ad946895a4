#!/usr/bin/env bash
# Whole-window smoke test: norpanel runs as the user nobody on a virtual X server against the
# private scheduler for a few seconds. It must open its window and keep running (ended by
# timeout, status 124), without any X or Qt error.
#   xvfb_smoke_test.sh NORPANEL WORKDIR
set -euo pipefail
panel=$1
work=$2
: "${CUPS_SERVER:?run through ctest: the private scheduler is needed}"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (install xvfb)"; exit 1; }
command -v setpriv >/dev/null || { echo "setpriv missing (util-linux)"; exit 1; }

home="$work/xvfb-home"
rm -rf "$home"
mkdir -p "$home"
chmod 0700 "$home"
chown nobody "$home"
log="$home/norpanel.log"

set +e
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$home" USER=nobody CUPS_SERVER="$CUPS_SERVER" XDG_RUNTIME_DIR="$home" \
  QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1024x800x24" timeout 6 "$panel" >"$log" 2>&1
status=$?
set -e
cat "$log"
if [ "$status" -ne 124 ]; then
  echo "norpanel ended with status $status instead of running until the timeout"
  exit 1
fi
if grep -qiE 'could not connect|qt.qpa.xcb|segmentation|abort' "$log"; then
  echo "norpanel reported an X or Qt error"
  exit 1
fi
echo "window ran for 6 seconds"
