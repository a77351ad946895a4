#!/usr/bin/env bash
# Installs what is needed, builds the driver with the test locations, and runs every test.
# The test build keeps its per-user data and system settings inside build-test/, so the
# machine's /usr/share/norvik and /etc/norvik are never touched.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-test"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" \
  -DNORVIK_DATA_ROOT="$build/testroot/norvik" \
  -DNORVIK_SYSTEM_CONFIG="$build/testroot/norvik.conf" \
  -DNORVIK_MODULE_DIR="$build/lib/norvik"
cmake --build "$build" -j2
cd "$build"
ctest --output-on-failure "$@"
