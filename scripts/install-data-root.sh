#!/usr/bin/env bash
# Creates the root of the per-user data directories: owned by root, group lp, mode 3777
# (sticky and set-group-id), so every user can create a directory of their own in it, which
# inherits group lp and so can be read by the filters that the scheduler runs as lp.
#
#   scripts/install-data-root.sh [DIR]      (default /usr/share/norvik)
set -euo pipefail
dir=${1:-/usr/share/norvik}
install -d -o root -g lp -m 3777 "$dir"
chmod 3777 "$dir"
