#!/usr/bin/env bash
# The Debian package as a user gets it: built with dpkg-buildpackage from the source tree,
# checked with lintian, installed with apt, used through a private CUPS scheduler that takes
# the installed filters, printer models and queue policy (lpinfo -m, lpadmin -m, one job per
# print path, jobs submitted by an unprivileged user), then removed: the filters are gone and the
# users' files stay. Purged at the end.
#
# The per-user data root is checked for real: with the system bus and polkitd running (started
# here when the machine has none, stopped again at the end) and a polkit rule that grants the
# helper's action to the test user (the grant an active local session gets by default; this
# machine has no login sessions), the installed panel run as nobody gets its directory through
# pkexec and the installed helper; entries planted under its name are moved aside, never followed;
# ppd5 cannot be planted; the upgrade step changes the root's mode only.
#
# Changes the machine (it installs a package); refuses to run where the package or its data
# directory is already present, so that it never touches files it did not make. Everything it
# adds is taken away again (the package purged, cupsd.conf as it was, the bus and polkitd it
# started stopped, its polkit rule removed).
#
# The privileged change of a queue's installed options is checked the same way: the Print
# Panel's code (options_writer_probe) runs the installed writer as nobody through pkexec and
# polkitd (a rule grants the writer's action to nobody), and as a test user with a password
# through sudo (a sudoers entry for the writer alone): a wrong password changes nothing and
# reports no success, the password is never on any process's command line, and the changed
# option is what the scheduler then serves. The test user, its sudoers entry and the rule go again.
#
#   package_test.sh SOURCE_DIR OPTIONS_WRITER_PROBE
set -euo pipefail

src=$(cd "$1" && pwd)
probe=$2
[ -x "$probe" ] || { echo "package_test: the options writer probe $probe is missing" >&2; exit 1; }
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

for tool in dbus-daemon pkexec /usr/lib/polkit-1/polkitd; do
  command -v "$tool" >/dev/null || { echo "package_test: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/norvik-package.XXXXXX)
chmod 0755 "$work"
state="$work/cups"
cupsd_conf=/etc/cups/cupsd.conf
[ -f "$cupsd_conf" ] && cp -p "$cupsd_conf" "$work/cupsd.conf.before"
rule=/etc/polkit-1/rules.d/49-norvik-package-test.rules
sudoers=/etc/sudoers.d/norvik-package-test
sudo_user=norvik-sudo-test
if getent passwd "$sudo_user" >/dev/null || [ -e "$sudoers" ]; then
  echo "package_test: $sudo_user or $sudoers exists already; not touching it" >&2
  exit 1
fi
command -v sudo >/dev/null || { echo "package_test: sudo is missing (scripts/install-deps.sh)" >&2; exit 1; }
bus_pid= polkit_pid=
cleanup() {
  rm -f "$sudoers"
  getent passwd "$sudo_user" >/dev/null && userdel "$sudo_user" 2>/dev/null
  bash "$src/scripts/cups-stop.sh" "$state" >/dev/null 2>&1 || true
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$pkg" >/dev/null 2>&1 || true
  rm -f "$rule"
  [ -n "$polkit_pid" ] && kill "$polkit_pid" 2>/dev/null
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null
    rm -f /run/dbus/system_bus_socket /run/dbus/pid
  fi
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
check "data directory root's alone (0755)" test "$(stat -c '%U %a' /usr/share/norvik)" = "root 755"
check "model PPDs for the profile dialog" test -f /usr/share/norvik/ppd5/nvc4ps.ppd
helper=/usr/libexec/norvik/norvik-user-directory
check "user-directory helper and its polkit action" \
  sh -c "test -x $helper && grep -q '<annotate key=\"org.freedesktop.policykit.exec.path\">$helper<' \
    /usr/share/polkit-1/actions/com.norvik.driver.user-directory.policy"
check "queue policy added to cupsd.conf" sh -c "! test -f '$cupsd_conf' || grep -q '^<Policy norvik>' '$cupsd_conf'"
check "Print Panel in the menus" test -x /usr/bin/norpanel -a -f /usr/share/applications/norpanel.desktop
check "notifier stand-in and its bus policy" test -x /usr/sbin/norvik-qlvui-standin -a -f /usr/share/dbus-1/system.d/com.norvik.qlvui.conf

# The printer application: its unit installed and enabled by the package; started by systemd where
# systemd runs, else here as its unit starts it (on a test port and state directory), answering IPP
# and taking a printer of the installed models.
unit=/lib/systemd/system/norvik-printer-app.service
check "printer application and its systemd unit" test -x /usr/sbin/norvik-printer-app -a -f "$unit"
check "printer application man page" test -f /usr/share/man/man8/norvik-printer-app.8.gz
check "the package enabled the service" test -L /etc/systemd/system/multi-user.target.wants/norvik-printer-app.service
if [ "$(systemctl is-system-running 2>/dev/null || true)" != offline ] && [ -d /run/systemd/system ]; then
  check "systemd runs the service" systemctl is-active --quiet norvik-printer-app
fi
app_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
app_cmd=$(sed -n 's/^ExecStart=//p' "$unit")
mkdir -p "$work/app-state" "$work/app-spool" "$work/app-out"
# shellcheck disable=SC2086
$app_cmd -o server-port="$app_port" -o listen-hostname=localhost -o tls=off -o log-file="$work/app.log" \
  -o state-directory="$work/app-state" -o spool-directory="$work/app-spool" >"$work/app.out" 2>&1 &
app_pid=$!
for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$app_port") 2>/dev/null && break; sleep 0.1; done
check "the installed printer application answers IPP" \
  ipptool -q -d name=pkg -d device="file://$work/app-out" -d driver=norvik_c400_raster \
    "ipp://localhost:$app_port/ipp/system" "$src/tests/printer-app/create-printer.test"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true

# The system bus and polkitd, as on a desktop (started here only when the machine has none).
if [ ! -S /run/dbus/system_bus_socket ]; then
  mkdir -p /run/dbus
  dbus-daemon --system --fork --print-pid >"$work/bus.pid"
  bus_pid=$(cat "$work/bus.pid")
fi
# Active local sessions may run the helper without a password; this machine has no sessions, so
# the test user gets the same grant from a rule.
cat >"$rule" <<'RULE'
polkit.addRule(function(action, subject) {
  if (action.id == "com.norvik.driver.user-directory" && subject.user == "nobody") return polkit.Result.YES;
  if (action.id == "com.norvik.driver.options-writer" && subject.user == "nobody") return polkit.Result.YES;
});
RULE
if ! dbus-send --system --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
     string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q 'boolean true'; then
  /usr/lib/polkit-1/polkitd --no-debug >"$work/polkitd.log" 2>&1 &
  polkit_pid=$!
fi
for _ in $(seq 1 100); do
  dbus-send --system --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

as_user() {  # USER COMMAND...: runs COMMAND as USER with a clean environment, no terminal
  local user=$1
  shift
  setsid setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups \
    env -i PATH=/usr/bin:/bin USER="$user" HOME="$work" CUPS_SERVER="${CUPS_SERVER:-}" "$@" </dev/null
}
as_nobody() { as_user nobody "$@"; }
as_user_reading() {  # USER COMMAND...: as as_user, with this standard input
  local user=$1
  shift
  setsid setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups \
    env -i PATH=/usr/bin:/bin USER="$user" HOME="$work" CUPS_SERVER="${CUPS_SERVER:-}" "$@"
}

# Nobody can write into the data root: not a user's directory, not a link, not ppd5.
for what in "mkdir /usr/share/norvik/daemon" "ln -s /tmp /usr/share/norvik/nobody" "mkdir /usr/share/norvik/ppd5/x"; do
  check "a user cannot $what" sh -c "! setpriv --reuid=nobody --regid=nogroup --clear-groups $what 2>/dev/null"
done

# The installed panel, run by an unprivileged user who has no directory yet, records the
# usage-data answer; the helper, through pkexec and polkit, makes that user's directory as the
# filters need it.
as_nobody env QT_QPA_PLATFORM=offscreen norpanel -t True >"$work/panel.log" 2>&1 || cat "$work/panel.log" >&2
check "helper made the user's directory 2750 nobody:lp" test "$(stat -c '%U:%G %a' /usr/share/norvik/nobody 2>&1)" = "nobody:lp 2750"
check "panel wrote the Settings file 0640 with the answer and a random client id" \
  sh -c "test \"\$(stat -c '%U %a' /usr/share/norvik/nobody/Settings 2>&1)\" = 'nobody 640' &&
         grep -qx 'Telemetry=True' /usr/share/norvik/nobody/Settings &&
         grep -qxE 'UsageClientId=[0-9a-f]{32}' /usr/share/norvik/nobody/Settings"

# Entries another user planted under nobody's name while the root was writable (before an
# upgrade): the helper moves each aside and the panel never follows it.
victim_dir="$work/victim"
mkdir "$victim_dir"
chown daemon "$victim_dir"
chmod 0777 "$victim_dir"
planted_ok=0
for plant in dir link; do
  mv /usr/share/norvik/nobody "$work/nobody-kept-$plant"
  if [ "$plant" = dir ]; then
    mkdir -m 0777 /usr/share/norvik/nobody && chown daemon /usr/share/norvik/nobody
  else
    ln -s "$victim_dir" /usr/share/norvik/nobody && chown -h daemon /usr/share/norvik/nobody
  fi
  as_nobody env QT_QPA_PLATFORM=offscreen norpanel -t False >>"$work/panel.log" 2>&1 || true
  if [ "$(stat -c '%U:%G %a %F' /usr/share/norvik/nobody 2>&1)" = "nobody:lp 2750 directory" ] &&
     grep -qx 'Telemetry=False' /usr/share/norvik/nobody/Settings &&
     [ -z "$(ls -A "$victim_dir")" ] && [ "$(stat -c '%U %a' "$victim_dir")" = "daemon 777" ] &&
     ls -a /usr/share/norvik | grep -q '^\.nobody\.moved-aside\.'; then
    planted_ok=$((planted_ok + 1))
  else
    ls -la /usr/share/norvik "$victim_dir" >&2
  fi
  rm -rf /usr/share/norvik/nobody /usr/share/norvik/.nobody.moved-aside.*
  mv "$work/nobody-kept-$plant" /usr/share/norvik/nobody
done
check "planted directory and link moved aside, never followed" test "$planted_ok" -eq 2

# The upgrade step: a root made writable for everyone by an earlier version loses that write
# access and nothing else; a mode the administrator tightened stays.
postinst=/var/lib/dpkg/info/$pkg.postinst
chgrp lp /usr/share/norvik && chmod 3777 /usr/share/norvik
sh "$postinst" configure >/dev/null
check "upgrade: 3777 root:lp becomes 0755 root:lp, users' files kept" \
  test "$(stat -c '%U:%G %a' /usr/share/norvik) $(cat /usr/share/norvik/nobody/Settings | head -n 1)" = "root:lp 755 Telemetry=True"
chmod 0750 /usr/share/norvik
sh "$postinst" configure >/dev/null
check "upgrade: a tightened mode (0750) stays" test "$(stat -c '%a' /usr/share/norvik)" = "750"
chmod 0755 /usr/share/norvik
sh "$postinst" configure >/dev/null
check "cupsd.conf holds the policy once" sh -c "! test -f '$cupsd_conf' || test \"\$(grep -c '^<Policy norvik>' '$cupsd_conf')\" = 1"
# The user's own configuration for the PostScript queue, written the way the panel writes it.
as_nobody sh -c 'umask 027; printf "CustomJobName=From the panel user\n" > /usr/share/norvik/nobody/PkgPs.cfg'
check "a process running as lp reads the user's files" setpriv --reuid=lp --regid=lp --clear-groups cat /usr/share/norvik/nobody/Settings

# A private scheduler that takes its filters and drivers from the machine's directories, with
# the installed queue policy.
server=$(NORVIK_CUPS_POLICY=/usr/share/norvik-driver/norvik-policy.conf bash "$src/scripts/cups-start.sh" "$state" |
  sed -n 's/^CUPS_SERVER=//p')
export CUPS_SERVER="$server"
models=$(lpinfo -m 2>/dev/null | grep -i 'Norvik' || true)
printf '%s\n' "$models" | sed 's/^/lpinfo: /'
check "lpinfo -m lists six Norvik models" test "$(printf '%s\n' "$models" | grep -c .)" -eq 6

# One queue and one job per print path; the device output starts with that filter's job start.
sample_ps="$src/tests/fixtures/docs/sample-3page.ps"
sample_pdf="$work/sample.pdf"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$sample_pdf" "$sample_ps"
print_and_wait() {  # QUEUE MODEL DOCUMENT [lp options...]; the job is submitted by nobody
  local queue=$1 model=$2 document=$3 out="$work/$1.prn"
  shift 3
  : >"$out"
  chown lp "$out"
  lpadmin -p "$queue" -E -v "file://$out" -m "$model" -o printer-error-policy=abort-job \
    -o printer-op-policy=norvik 2>&1 | grep -v -i deprecated || true
  local id
  id=$(as_nobody lp -d "$queue" -t "Package test" "$@" "$document" | sed -n 's/.*request id is \([^ ]*\).*/\1/p')
  [ -n "$id" ] || return 1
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
check "PostScript job printed" print_and_wait PkgPs "$(model_of nvc4ps)" "$sample_ps"
check "the filter, run as lp, took the job name from the user's configuration" \
  grep -q -a '@PJL SET JOBNAME="From the panel user"' "$work/PkgPs.prn"

# Installed options, changed by the panel's code through the installed writer. The writer is run
# without any environment of the caller (pkexec, sudo), so the system settings name the private
# scheduler for it.
writer=/usr/libexec/norvik/norvik-options-writer
check "options writer and its polkit action (auth_admin_keep)" \
  sh -c "test -x $writer && grep -q '<annotate key=\"org.freedesktop.policykit.exec.path\">$writer<' \
    /usr/share/polkit-1/actions/com.norvik.driver.options-writer.policy &&
    grep -q '<allow_active>auth_admin_keep</allow_active>' /usr/share/polkit-1/actions/com.norvik.driver.options-writer.policy"
cp -p /etc/norvik/norvik.conf "$work/norvik.conf.before"
printf 'CupsServer=%s\n' "$CUPS_SERVER" >>/etc/norvik/norvik.conf
listed() {  # QUEUE KEYWORD: the queue's choice in the PPD the scheduler keeps (what lpoptions -l
  # shows; lpoptions -l itself asks the printer's URI at localhost:631, which a scheduler on a
  # socket alone does not answer)
  sed -n "s/^\*Default$2: *\([^ ]*\).*/\1/p" "$state/conf/ppd/$1.ppd"
}
polkit_out=$(as_nobody "$probe" "$writer" polkit PkgPs Option18=HardDisk 2>&1) || true
echo "probe (pkexec): $polkit_out"
check "pkexec and polkitd: nobody's change succeeded" test "$polkit_out" = changed
check "lpoptions -l the scheduler's PPD has the choice made through pkexec" test "$(listed PkgPs Option18)" = HardDisk
refused_out=$(as_nobody "$probe" "$writer" polkit PkgPs 'Option18=SSDrive;touch /tmp/norvik-package-p' 2>&1) || true
refused_and_nothing_ran() {
  case "$refused_out" in "not changed:"*) ;; *) return 1 ;; esac
  test ! -e /tmp/norvik-package-p
}
check "a choice holding shell text is refused, nothing runs" refused_and_nothing_ran
check "the refused change left the option as it was" test "$(listed PkgPs Option18)" = HardDisk

# sudo, where polkit is absent: a test user with a password, allowed to run the writer alone.
sudo_pw='Norvik-sudo+7&x=%'
useradd -M -d "$work" -s /bin/sh "$sudo_user"
printf '%s:%s\n' "$sudo_user" "$sudo_pw" | chpasswd
printf '%s ALL=(root) %s\n' "$sudo_user" "$writer" >"$sudoers"
chmod 0440 "$sudoers"
visudo -c -f "$sudoers" >/dev/null
printf '%s\n' "$sudo_pw" >"$work/pw.pattern"
chmod 0600 "$work/pw.pattern"
: >"$work/scan.hits"
# Every process's command line, read again and again while both changes run.
(
  while [ ! -e "$work/scan.stop" ]; do
    for f in /proc/[0-9]*/cmdline; do tr '\0' ' ' <"$f" 2>/dev/null; echo; done |
      grep -F -q -f "$work/pw.pattern" && echo seen >>"$work/scan.hits"
  done
) &
scan_pid=$!
wrong_out=$(printf 'not-the-password\n' | as_user_reading "$sudo_user" "$probe" "$writer" sudo PkgPs Option18=SSDrive 2>&1) || true
echo "probe (sudo, wrong password): $wrong_out"
check "sudo with a wrong password: no success reported" test "$(echo "$wrong_out" | head -n 1 | cut -c1-12)" = "not changed:"
check "sudo with a wrong password: nothing changed" test "$(listed PkgPs Option18)" = HardDisk
right_out=$(printf '%s\n' "$sudo_pw" | as_user_reading "$sudo_user" "$probe" "$writer" sudo PkgPs Option18=SSDrive 2>&1) || true
echo "probe (sudo): $right_out"
touch "$work/scan.stop"
wait "$scan_pid" || true
check "sudo with the user's password: the change succeeded" test "$right_out" = changed
check "lpoptions -l the scheduler's PPD has the choice made through sudo" test "$(listed PkgPs Option18)" = SSDrive
check "the password was never on a process's command line" test ! -s "$work/scan.hits"
rm -f "$sudoers"
userdel "$sudo_user"
cp -p "$work/norvik.conf.before" /etc/norvik/norvik.conf
# Another user cannot print in nobody's name on a queue with the policy: without nobody's
# password the job is not accepted.
claimed_job_refused() { ! as_user daemon lp -d PkgPs -U nobody -t Claimed "$sample_ps" >/dev/null 2>&1; }
check "a job of daemon claiming to be nobody is refused" claimed_job_refused
check "PostScript job starts with the PostScript filter's job start" starts_with "$work/PkgPs.prn" $'\n'"$uel@PJL JOB NAME="
check "PDF job printed" print_and_wait PkgPdf "$(model_of nvc4pdf)" "$sample_pdf"
check "PDF job starts with the PDF filter's job start" starts_with "$work/PkgPdf.prn" "$uel@PJL"$'\n'"@PJL JOB"$'\n'
check "raster job printed" print_and_wait PkgRas "$(model_of nvc4ras)" "$sample_pdf"
check "raster job starts with the raster filter's job start" starts_with "$work/PkgRas.prn" "!R!SEM6;EXIT;$uel@PJL COMMENT"
check "raster job carries PCL raster" grep -q -a $'\033\\*r' "$work/PkgRas.prn"

# Removal keeps what users made; the filters and the queue policy go.
bash "$src/scripts/cups-stop.sh" "$state" >/dev/null 2>&1 || true
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$pkg" >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; exit 1; }
check "filters removed" test ! -e /usr/lib/cups/filter/norfilter_F -a ! -e /usr/lib/cups/filter/norfilter_pdf_F
check "users' files kept after removal" test -f /usr/share/norvik/nobody/PkgPs.cfg
check "cupsd.conf as it was before" sh -c "! test -f '$cupsd_conf' || cmp -s '$cupsd_conf' '$work/cupsd.conf.before'"
# While the package is removed, ppd5 (where a reinstall writes root's model files) cannot be
# planted: the root stays root's.
check "ppd5 cannot be planted while the package is removed" \
  sh -c "test ! -e /usr/share/norvik/ppd5 && ! setpriv --reuid=nobody --regid=nogroup --clear-groups mkdir /usr/share/norvik/ppd5 2>/dev/null && test \"\$(stat -c '%U %a' /usr/share/norvik)\" = 'root 755'"

# Purging takes everything away: the machine is as before the test.
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$pkg" >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; exit 1; }
check "purge leaves no /usr/share/norvik, /etc/norvik or helper" \
  test ! -e /usr/share/norvik -a ! -e /etc/norvik -a ! -e /usr/libexec/norvik

[ "$failures" -eq 0 ] || { echo "package test: $failures check(s) failed" >&2; exit 1; }
echo "package test: all checks passed"
