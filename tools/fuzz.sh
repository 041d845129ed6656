#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target (or those named) one after the other, each for the
# given number of seconds, under AddressSanitizer and UndefinedBehaviorSanitizer,
# at low priority. Each target's corpus grows in build-fuzz/tests/fuzz/ and
# starts from the seeds in tests/fuzz/corpus/; inputs that crash, leak, hang or
# take too much memory are kept in build-fuzz/hallazgos/.
#
#   bash tools/fuzz.sh SECONDS [-r RUNS] [TARGET...]
#
# -r stops each target after RUNS executions, if that comes first. Targets:
# streams temario highscore lista jpeg bmp. Ends non-zero when a target found
# a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

uso() { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 1 ] || uso
segundos=$1
shift
[[ $segundos =~ ^[0-9]+$ ]] || uso
runs=()
if [ "${1:-}" = -r ]; then
  [[ ${2:-} =~ ^[0-9]+$ ]] || uso
  runs=(-runs="$2")
  shift 2
fi
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(streams temario highscore lista jpeg bmp)

if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSOPA_FUZZ=ON -DSOPA_BUILD_GUI=OFF -DSOPA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target "${objetivos[@]/%/_fuzz}" >/dev/null

mkdir -p build-fuzz/hallazgos
fallos=0
for t in "${objetivos[@]}"; do
  corpus=build-fuzz/tests/fuzz/corpus_$t
  mkdir -p "$corpus"
  echo "== $t: ${segundos} s${runs:+, ${runs[0]#-runs=} runs at most}"
  inicio=$(date +%s)
  if ! nice -n 19 "build-fuzz/bin/${t}_fuzz" -max_total_time="$segundos" "${runs[@]}" \
      -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 -close_fd_mask=3 \
      -artifact_prefix="build-fuzz/hallazgos/${t}-" "$corpus" "tests/fuzz/corpus/$t" \
      >"build-fuzz/hallazgos/$t.log" 2>&1; then
    fallos=$((fallos + 1))
    echo "   FOUND A FAULT: see build-fuzz/hallazgos/$t.log"
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb):' "build-fuzz/hallazgos/$t.log" | sed 's/^/   /'
  echo "   $(( $(date +%s) - inicio )) s, corpus of $(ls "$corpus" | wc -l) inputs"
done
exit $((fallos > 0))
