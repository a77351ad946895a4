#!/usr/bin/env bash
# The Debian package as a user gets it: built with dpkg-buildpackage from the source tree,
# checked with lintian, installed with apt, used through a private CUPS scheduler that takes
# the installed filters and printer models (lpinfo -m, lpadmin -m, one job per print path),
# then removed: the filters are gone and the users' files stay. Purged at the end.
#
# Changes the machine (it installs a package); refuses to run where the package or its data
# directory is already present, so that it never touches files it did not make.
#
#   package_test.sh SOURCE_DIR
set -euo pipefail

src=$(cd "$1" && pwd)
pkg=printer-driver-norvik
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

[ "$(id -u)" -eq 0 ] || { echo "package_test: must run as root (it installs a package)" >&2; exit 1; }
if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q installed; then
  echo "package_test: $pkg is already installed here; remove it first" >&2
  exit 1
fi
if [ -e /usr/share/norvik ] || [ -e /etc/norvik ]; then
  echo "package_test: /usr/share/norvik or /etc/norvik exists already; not touching it" >&2
  exit 1
fi
for tool in dpkg-buildpackage lintian dh ppdc cupsd lpinfo; do
  command -v "$tool" >/dev/null || { echo "package_test: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/norvik-package.XXXXXX)
chmod 0755 "$work"
state="$work/cups"
cleanup() {
  bash "$src/scripts/cups-stop.sh" "$state" >/dev/null 2>&1 || true
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$pkg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Build from a copy of the tracked and new files (no build trees).
mkdir "$work/src"
(cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/src")
echo "Building the package (log: $work/build.log)"
if ! (cd "$work/src" && dpkg-buildpackage -b -us -uc -j2 >"$work/build.log" 2>&1); then
  tail -n 40 "$work/build.log" >&2
  exit 1
fi
deb=$(ls "$work"/${pkg}_*.deb)

lintian_out=$(lintian --fail-on error "$deb" 2>&1) && lintian_ok=0 || lintian_ok=$?
printf '%s\n' "$lintian_out" | sed 's/^/lintian: /'
check "lintian reports no errors" test "$lintian_ok" -eq 0

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
for filter in norfilter_F norfilter_ras_F norfilter_pdf_F; do
  check "$filter installed" test -x "/usr/lib/cups/filter/$filter"
done
check "system settings file installed" test -f /etc/norvik/norvik.conf
# The filters load the network module (Ledgerline, usage data) by the path built into them.
module=$(grep -ao '/[[:alnum:]/_.-]*/norvik-network\.so' /usr/lib/cups/filter/norfilter_pdf_F | head -n 1)
check "network module where the filters load it, its libraries all found" \
  sh -c "test -f '$module' && ! ldd '$module' | grep -q 'not found'"
check "data directory root:lp 3777" test "$(stat -c '%U:%G %a' /usr/share/norvik)" = "root:lp 3777"
check "model PPDs for the profile dialog" test -f /usr/share/norvik/ppd5/nvc4ps.ppd
check "Print Panel in the menus" test -x /usr/bin/norpanel -a -f /usr/share/applications/norpanel.desktop
check "notifier stand-in and its bus policy" test -x /usr/sbin/norvik-qlvui-standin -a -f /usr/share/dbus-1/system.d/com.norvik.qlvui.conf

# The installed panel, run by an unprivileged user who has no directory yet, records the
# usage-data answer and creates that user's directory as the filters need it.
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH=/usr/bin:/bin USER=nobody HOME="$work" "$@"; }
as_nobody env QT_QPA_PLATFORM=offscreen norpanel -t True >"$work/panel.log" 2>&1 || cat "$work/panel.log" >&2
check "panel made the user's directory 2750 nobody:lp" test "$(stat -c '%U:%G %a' /usr/share/norvik/nobody 2>&1)" = "nobody:lp 2750"
check "panel wrote the Settings file 0640 with the answer" \
  test "$(stat -c '%U %a' /usr/share/norvik/nobody/Settings 2>&1) $(cat /usr/share/norvik/nobody/Settings 2>&1)" = "nobody 640 Telemetry=True"
# The user's own configuration for the PostScript queue, written the way the panel writes it.
as_nobody sh -c 'umask 027; printf "CustomJobName=From the panel user\n" > /usr/share/norvik/nobody/PkgPs.cfg'
check "a process running as lp reads the user's files" setpriv --reuid=lp --regid=lp --clear-groups cat /usr/share/norvik/nobody/Settings

# A private scheduler that takes its filters and drivers from the machine's directories.
server=$(bash "$src/scripts/cups-start.sh" "$state" | sed -n 's/^CUPS_SERVER=//p')
export CUPS_SERVER="$server"
models=$(lpinfo -m 2>/dev/null | grep -i 'Norvik' || true)
printf '%s\n' "$models" | sed 's/^/lpinfo: /'
check "lpinfo -m lists six Norvik models" test "$(printf '%s\n' "$models" | grep -c .)" -eq 6

# One queue and one job per print path; the device output starts with that filter's job start.
sample_ps="$src/tests/fixtures/docs/sample-3page.ps"
sample_pdf="$work/sample.pdf"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$sample_pdf" "$sample_ps"
print_and_wait() {  # QUEUE MODEL DOCUMENT [lp options...]
  local queue=$1 model=$2 document=$3 out="$work/$1.prn"
  shift 3
  : >"$out"
  chown lp "$out"
  lpadmin -p "$queue" -E -v "file://$out" -m "$model" -o printer-error-policy=abort-job 2>&1 | grep -v -i deprecated || true
  local id
  id=$(lp -d "$queue" -t "Package test" "$@" "$document" | sed -n 's/.*request id is \([^ ]*\).*/\1/p')
  for _ in $(seq 1 240); do
    lpstat -W not-completed -o "$queue" 2>/dev/null | grep -q "^$id " || break
    sleep 0.5
  done
  lpstat -W completed -o "$queue" | grep -q "^$id " || { tail -n 20 "$state/log/error_log" >&2; return 1; }
}
starts_with() {  # FILE TEXT
  local n
  n=$(printf '%s' "$2" | wc -c)
  cmp -s -n "$n" <(printf '%s' "$2") "$1"
}
uel=$'\033%-12345X'
model_of() { printf '%s\n' "$models" | awk -v m="$1" '$1 ~ m {print $1; exit}'; }
check "PostScript job printed" print_and_wait PkgPs "$(model_of nvc4ps)" "$sample_ps" -U nobody
check "the filter, run as lp, took the job name from the user's configuration" \
  grep -q -a '@PJL SET JOBNAME="From the panel user"' "$work/PkgPs.prn"
check "PostScript job starts with the PostScript filter's job start" starts_with "$work/PkgPs.prn" $'\n'"$uel@PJL JOB NAME="
check "PDF job printed" print_and_wait PkgPdf "$(model_of nvc4pdf)" "$sample_pdf"
check "PDF job starts with the PDF filter's job start" starts_with "$work/PkgPdf.prn" "$uel@PJL"$'\n'"@PJL JOB"$'\n'
check "raster job printed" print_and_wait PkgRas "$(model_of nvc4ras)" "$sample_pdf"
check "raster job starts with the raster filter's job start" starts_with "$work/PkgRas.prn" "!R!SEM6;EXIT;$uel@PJL COMMENT"
check "raster job carries PCL raster" grep -q -a $'\033\\*r' "$work/PkgRas.prn"

# Removal keeps what users made; the filters go.
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$pkg" >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; exit 1; }
check "filters removed" test ! -e /usr/lib/cups/filter/norfilter_F -a ! -e /usr/lib/cups/filter/norfilter_pdf_F
check "users' files kept after removal" test -f /usr/share/norvik/nobody/PkgPs.cfg

[ "$failures" -eq 0 ] || { echo "package test: $failures check(s) failed" >&2; exit 1; }
echo "package test: all checks passed"
