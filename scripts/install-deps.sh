#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the driver suite need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  cups-ppdc libcups2-dev libcupsimage2-dev nettle-dev libssl-dev libcurl4-openssl-dev libcjson-dev libdbus-1-dev
  qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttranslations5-l10n
  googletest libgtest-dev
  debhelper lintian
  cups cups-daemon cups-client cups-filters cups-bsd ghostscript poppler-utils dbus xvfb xauth fonts-dejavu-core python3 time
  # benchmark peer of the raster filter (hpcups)
  printer-driver-hpcups
  # test certificate authority, reference DES encryption, running tests as another user (setpriv)
  openssl util-linux
  # the per-user directory helper, run through polkit: polkitd, pkexec and the system bus
  polkitd pkexec
  # the privileged writer of installed options where polkit is absent, and its test
  sudo
  # GTK's own page-setup reader, for the test of the applications' print settings reset
  libgtk-3-0
  # the printer application (PAPPL), CUPS's IPP test tool and test files, and the browser that
  # checks its web interface
  libpappl-dev cups-ipp-utils chromium
)

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # Keep the package scripts from starting the machine's own scheduler: the
  # project only ever runs private cupsd instances.
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
    $SUDO chmod +x /usr/sbin/policy-rc.d
    trap '$SUDO rm -f /usr/sbin/policy-rc.d' EXIT
  fi
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
