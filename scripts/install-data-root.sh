#!/usr/bin/env bash
# Creates the root of the per-user data directories: owned by root and writable by nobody else
# (mode 0755), so no user can create another user's directory, a link in its place, or the
# model directory ppd5. Each user's directory is made by the privileged helper
# norvik-user-directory (through polkit), owned by the user, group lp, mode 2750.
#
# An existing root keeps its owner, group and contents; only write access for group and others
# and the sticky and set-group-id bits are taken away (never a permission added, so a mode an
# administrator tightened stays as it is).
#
#   scripts/install-data-root.sh [DIR]      (default /usr/share/norvik)
set -euo pipefail
dir=${1:-/usr/share/norvik}
if [ -L "$dir" ]; then
  echo "install-data-root: $dir is a symbolic link; not touching it" >&2
  exit 1
fi
if [ -d "$dir" ]; then
  chmod go-w,-t,g-s "$dir"
else
  install -d -o root -g root -m 0755 "$dir"
fi
