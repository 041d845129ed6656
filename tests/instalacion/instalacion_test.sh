#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix whose files are all read-only,
# starts the installed game offscreen with a temporary home, plays nothing,
# ends it as a logout would, and checks that its settings and high scores are
# under that home and nothing was written into the prefix.
#   instalacion_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }

prefijo=$tmp/prefix
cmake --install "$build" --prefix "$prefijo" >/dev/null
for f in bin/sopa bin/sopa-gen bin/sopa-res share/sopa/sopa.res share/sopa/zendra.chm \
    share/sopa/fondo.jpg share/sopa/Original.tsl share/applications/io.github.sopa.Sopa.desktop \
    share/metainfo/io.github.sopa.Sopa.metainfo.xml share/icons/hicolor/48x48/apps/io.github.sopa.Sopa.png \
    share/icons/hicolor/scalable/apps/io.github.sopa.Sopa.svg \
    share/man/man6/sopa.6 share/man/man1/sopa-gen.1 share/man/man1/sopa-res.1 share/doc/sopa/copyright; do
  [ -f "$prefijo/$f" ] || falla "not installed: $f"
done
chmod -R a-w "$prefijo"
antes=$(find "$prefijo" -printf '%p %s %T@\n' | sort)

casa=$tmp/home
mkdir "$casa"
export HOME=$casa
unset XDG_CONFIG_HOME XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY

# --help needs no display and names the player's folders.
QT_QPA_PLATFORM= "$prefijo/bin/sopa" --help >"$tmp/ayuda.txt" || falla "sopa --help failed"
grep -qF "$casa/.config/sopa/" "$tmp/ayuda.txt" || falla "--help does not name ~/.config/sopa/"
"$prefijo/bin/sopa" --version | grep -qx 'sopa [0-9.]*' || falla "--version"

# The tools find the shipped topic set too.
(cd "$tmp" && "$prefijo/bin/sopa-gen" --seed 1 >/dev/null) || falla "the installed sopa-gen finds no topic set"

# The game starts on the shipped "Original", whose high-score table it keeps
# in memory until a record is stored: by the time it has asked for the
# table's place, the player's data folder exists and no table is written. Ended
# by SIGTERM it closes as its window's close button does.
QT_QPA_PLATFORM=offscreen "$prefijo/bin/sopa" -a -s Original &
juego=$!
for _ in $(seq 1 300); do
  [ -d "$casa/.local/share/sopa" ] && break
  kill -0 $juego 2>/dev/null || falla "the game ended by itself"
  sleep 0.1
done
[ -d "$casa/.local/share/sopa" ] || falla "no player's folder ~/.local/share/sopa/"
kill -TERM $juego
wait $juego || falla "the game ended with status $? after SIGTERM"
[ -z "$(ls "$casa/.local/share/sopa/" 2>/dev/null)" ] || falla "the game wrote into ~/.local/share/sopa/ without a record"

grep -q '^\[PosfmPrincipal\]' "$casa/.config/sopa/sopa.ini" || falla "no window placement in ~/.config/sopa/sopa.ini"
grep -q '^First=0' "$casa/.config/sopa/sopa.ini" || falla "the placement was not stored"

# A logout while the game is still starting: the first-run question waits for
# an answer, and the request to end must not be lost behind it.
casa2=$tmp/home2
mkdir "$casa2"
HOME=$casa2 QT_QPA_PLATFORM=offscreen "$prefijo/bin/sopa" -s &
juego=$!
# Asked before or after the box is up, the request reaches the same place.
sleep 2
kill -TERM $juego
for _ in $(seq 1 100); do
  kill -0 $juego 2>/dev/null || break
  sleep 0.1
done
if kill -0 $juego 2>/dev/null; then
  kill -9 $juego
  falla "the game went on running after SIGTERM at its first-run question"
fi
wait $juego || falla "the game ended with status $? after SIGTERM at its first-run question"
grep -q '^First=0' "$casa2/.config/sopa/sopa.ini" || falla "the placement was not stored when ended during start-up"

[ "$antes" = "$(find "$prefijo" -printf '%p %s %T@\n' | sort)" ] || falla "something was written into the prefix"
echo "installed game: settings and scores under the player's home"
