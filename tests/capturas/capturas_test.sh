#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs sopa-capturas into a temporary folder and checks that it writes each
# screenshot as a whole PNG at the window's first size, four different
# pictures.
#   capturas_test.sh SOPA_CAPTURAS IDENTIFY
set -euo pipefail
capturas=$1
identify=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }

"$capturas" "$tmp/salida" >/dev/null || falla "sopa-capturas ended with status $?"
for f in titulo temarios subjuego ronda; do
  png=$tmp/salida/$f.png
  [ -f "$png" ] || falla "no $f.png"
  # identify decodes the whole file: a truncated one fails here.
  medidas=$("$identify" -regard-warnings -format '%m %w %h' "$png") || falla "$f.png does not decode"
  [ "$medidas" = "PNG 623 497" ] || falla "$f.png is '$medidas', not a 623 x 497 PNG"
done
[ "$(md5sum "$tmp"/salida/*.png | cut -d' ' -f1 | sort -u | wc -l)" = 4 ] || falla "two screenshots are the same picture"
echo "four screenshots of 623 x 497"
