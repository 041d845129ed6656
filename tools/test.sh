#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything once under AddressSanitizer and
# UndefinedBehaviorSanitizer with warnings as errors (the game, its tools, the
# tests, and the benchmarks, which are built but not run) and runs every test
# on that build, the GUI ones offscreen (the ctest lector plays the game on a
# virtual display of its own, read through the accessibility bus it starts, and
# fails when that bus does not come up); then builds the fuzz targets and runs
# each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# For every sanitized program, whether a test, one of our tools that a build
# step runs or a program that a test starts: the first finding stops it with
# its stack, and only leaks of our own code count (tests/support/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0

# -O1 with line tables only: the sanitizers' usual optimisation, readable
# stacks, and about half the compile time of -O2 -g. (At -O2 the sanitizers'
# instrumentation also sets off false -Warray-bounds and -Wstringop-overflow
# in GCC.) The folder is its own so that tools/run.sh's build stays a plain one.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DSOPA_SANITIZE=ON -DSOPA_WERROR=ON -DSOPA_BUILD_GUI=ON -DSOPA_BUILD_BENCH=ON -DSOPA_FUZZ=OFF
cmake --build build-asan -j "$jobs"
# A test that hangs (a modal window nobody answers) fails instead of stopping the run.
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 300

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOPA_FUZZ=ON -DSOPA_WERROR=ON -DSOPA_BUILD_GUI=OFF -DSOPA_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -L fuzz
