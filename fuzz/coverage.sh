#!/usr/bin/env bash
# Line coverage of the fuzz targets: builds the replay programs with clang's source-based
# coverage (build-cov/), replays each target's corpus through its program and prints llvm-cov's
# report for the project's own sources (libraries and programs, not the tests or fuzz glue).
#
#   fuzz/coverage.sh [TARGET=CORPUS_DIR ...]
#
# Without arguments each target replays its seeds in fuzz/corpus/<target>; TARGET=DIR replays a
# campaign's corpus instead (for example panel_option_model_fuzz=/tmp/corpus-panel).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-cov"
targets=(ledgerline_reply_fuzz pdf_header_fuzz ps_document_fuzz pcl_raster_fuzz panel_option_model_fuzz
         config_roundtrip_fuzz)
declare -A corpus
for t in "${targets[@]}"; do corpus[$t]="$root/fuzz/corpus/$t"; done
for arg in "$@"; do corpus[${arg%%=*}]=${arg#*=}; done

flags="-fprofile-instr-generate -fcoverage-mapping"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DNORVIK_DATA_ROOT="$build/testroot/norvik" -DNORVIK_SYSTEM_CONFIG="$build/testroot/norvik.conf" >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/%/_replay}" >/dev/null

mkdir -p "$build/profiles"
for t in "${targets[@]}"; do
  rm -f "$build/profiles/$t".*
  # The whole-filter targets write their job's messages to standard error; only the figures count.
  LLVM_PROFILE_FILE="$build/profiles/$t.%p.profraw" "$build/fuzz/${t}_replay" "${corpus[$t]}" >/dev/null 2>&1
  llvm-profdata merge -sparse "$build/profiles/$t".*.profraw -o "$build/profiles/$t.profdata"
  echo "== $t ($(find "${corpus[$t]}" -type f | wc -l) inputs from ${corpus[$t]})"
  # Every project source linked into the program, and those of its files that the corpus reaches
  # at all (a target links whole libraries, most of whose files it is not about).
  llvm-cov report "$build/fuzz/${t}_replay" -instr-profile="$build/profiles/$t.profdata" \
    -ignore-filename-regex="(/usr/|/tests/|/fuzz/|/build-cov/)" |
    awk '$1 == "TOTAL" { printf "  lines: %d of %d (%s) in all linked sources\n", $8 - $9, $8, $10 }
         $1 ~ /\.(cpp|c|h)$/ && $8 > $9 { files++; lines += $8; hit += $8 - $9 }
         END { if (lines) printf "  lines: %d of %d (%.2f%%) in the %d files it reaches\n", hit, lines, 100 * hit / lines, files }'
done
