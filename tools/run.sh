#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The game and what it reads from its folder; the tests and benchmarks are
# left to tools/test.sh.
cmake --build build -j "$(nproc)" --target sopa contenedor help_file topic_sets catalogs
exec build/bin/sopa "$@"
