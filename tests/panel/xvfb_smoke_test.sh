#!/usr/bin/env bash
# Whole-window test on a virtual X server, as the user nobody, against the private scheduler:
#  1. norpanel runs for a few seconds: it must open its window and keep running (ended by
#     timeout, status 124), without any X or Qt error;
#  2. a picture of every page is saved on a 1366x768 screen, at scale factor 2 on a 2560x1440
#     screen, and in German at scale 2 (artefacts in WORKDIR/screenshots); each must fit its
#     screen.
#   xvfb_smoke_test.sh NORPANEL WINDOW_TESTS WORKDIR
set -euo pipefail
panel=$1
tests=$2
work=$3
: "${CUPS_SERVER:?run through ctest: the private scheduler is needed}"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (install xvfb)"; exit 1; }
command -v setpriv >/dev/null || { echo "setpriv missing (util-linux)"; exit 1; }

home="$work/xvfb-home"
shots="$work/screenshots"
rm -rf "$home" "$shots"
mkdir -p "$home" "$shots"
chmod 0700 "$home"
chown nobody "$home" "$shots"
log="$home/norpanel.log"

as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" USER=nobody CUPS_SERVER="$CUPS_SERVER" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb "$@"
}

set +e
as_nobody xvfb-run -a -s "-screen 0 1024x800x24" timeout 6 "$panel" >"$log" 2>&1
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

# screen WIDTHxHEIGHT, scale factor, locale, file name suffix
while read -r screen scale locale suffix; do
  as_nobody QT_SCALE_FACTOR="$scale" PANEL_TEST_LOCALE="$locale" \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$tests" --screenshots "$shots" --suffix "$suffix" | tee "$home/shots.log"
  width=${screen%x*}
  height=${screen#*x}
  count=0
  while read -r file size; do
    [ -s "$file" ] || { echo "$file missing"; exit 1; }
    w=${size%x*}
    h=${size#*x}
    if [ "$w" -gt "$width" ] || [ "$h" -gt "$height" ]; then
      echo "$file is ${size}: larger than the ${screen} screen"
      exit 1
    fi
    count=$((count + 1))
  done < "$home/shots.log"
  [ "$count" -ge 2 ] || { echo "fewer than two pages pictured at $screen"; exit 1; }
done <<'LIST'
1366x768 1 en_US
2560x1440 2 en_US -scale2
2560x1440 2 de_DE -de-scale2
LIST
ls -l "$shots"
