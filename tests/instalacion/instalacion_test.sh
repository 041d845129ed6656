#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix whose files are all read-only,
# starts the installed game offscreen with a temporary home, plays nothing,
# ends it as a logout would, and checks that its settings and high scores are
# under that home and nothing was written into the prefix. Then installs it
# for one player into that player's ~/.local, twice, and removes it, around a
# topic set the player edited.
#   instalacion_test.sh BUILD_DIR DESKTOP_FILE_VALIDATE
set -euo pipefail
build=$1
validar_entrada=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }

# A space in the prefix, as in a home folder named "Ana María".
prefijo="$tmp/pre fijo"
cmake --install "$build" --prefix "$prefijo" >/dev/null
for f in games/sopa bin/sopa-gen bin/sopa-res bin/sopa-hojas share/games/sopa/sopa.res \
    share/games/sopa/zendra.chm share/games/sopa/fondo.jpg share/games/sopa/Original.tsl \
    share/applications/io.github.sopa.Sopa.desktop share/metainfo/io.github.sopa.Sopa.metainfo.xml \
    share/icons/hicolor/48x48/apps/io.github.sopa.Sopa.png \
    share/icons/hicolor/scalable/apps/io.github.sopa.Sopa.svg share/man/man6/sopa.6.gz \
    share/man/man1/sopa-gen.1.gz share/man/man1/sopa-res.1.gz share/man/man1/sopa-hojas.1.gz \
    share/doc/sopa/copyright share/doc/sopa/changelog.gz; do
  [ -f "$prefijo/$f" ] || falla "not installed: $f"
done
# The menu entry starts the installed game, its path quoted for the space.
entrada="$prefijo/share/applications/io.github.sopa.Sopa.desktop"
grep -qxF "Exec=\"$prefijo/games/sopa\"" "$entrada" || falla "the menu entry's Exec: $(grep ^Exec "$entrada")"
salida=$("$validar_entrada" "$entrada" 2>&1) || falla "desktop-file-validate: $salida"
[ -z "$salida" ] || falla "desktop-file-validate: $salida"
gzip -t "$prefijo/share/man/man6/sopa.6.gz" "$prefijo/share/doc/sopa/changelog.gz" || falla "a compressed file is damaged"
chmod -R a-w "$prefijo"
antes=$(find "$prefijo" -printf '%p %s %T@\n' | sort)

casa=$tmp/home
mkdir "$casa"
export HOME=$casa
unset XDG_CONFIG_HOME XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY

# --help needs no display and names the player's folders.
QT_QPA_PLATFORM= "$prefijo/games/sopa" --help >"$tmp/ayuda.txt" || falla "sopa --help failed"
grep -qF "$casa/.config/sopa/" "$tmp/ayuda.txt" || falla "--help does not name ~/.config/sopa/"
"$prefijo/games/sopa" --version | grep -qx 'sopa [0-9.]*' || falla "--version"

# The tools find the shipped topic set too.
(cd "$tmp" && "$prefijo/bin/sopa-gen" --seed 1 >/dev/null) || falla "the installed sopa-gen finds no topic set"

# The game starts on the shipped "Original", whose high-score table it keeps
# in memory until a record is stored: by the time it has asked for the
# table's place, the player's data folder exists and no table is written. Ended
# by SIGTERM it closes as its window's close button does.
QT_QPA_PLATFORM=offscreen "$prefijo/games/sopa" -a -s Original &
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
HOME=$casa2 QT_QPA_PLATFORM=offscreen "$prefijo/games/sopa" -s &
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

# One player's own install into ~/.local: the shipped files and the player's
# own are kept apart, so installing again, or removing what was installed,
# leaves the player's edited "Original" as it was.
casa3=$tmp/home3
mkdir "$casa3"
cmake --install "$build" --prefix "$casa3/.local" >/dev/null
propio=$casa3/.local/share/sopa/Original.tsl
mkdir -p "$(dirname "$propio")"
printf '[EDITADA]\r\nGUITARRA\r\nVIOLIN\r\nPIANO\r\nFLAUTA\r\nTAMBOR\r\n' >"$propio"
suma=$(sha256sum <"$propio")
# The installed tools read the player's copy in place of the shipped one.
HOME=$casa3 "$casa3/.local/bin/sopa-gen" --category EDITADA --seed 1 >/dev/null ||
  falla "the installed sopa-gen does not read the player's own Original"
cmake --install "$build" --prefix "$casa3/.local" >/dev/null
[ "$suma" = "$(sha256sum <"$propio")" ] || falla "installing again changed the player's Original.tsl"
xargs -d '\n' rm -f <"$build/install_manifest.txt"
rm -rf "$casa3/.local/share/games/sopa"
[ "$suma" = "$(sha256sum <"$propio")" ] || falla "removing the installed files touched the player's Original.tsl"
echo "installed game: settings and scores under the player's home"
