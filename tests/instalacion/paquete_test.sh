#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of the build into a temporary folder and checks it
# as a distribution would: where its files go, the menu entry's path to the
# game, and lintian --pedantic with no error and no warning. Making it writes
# nothing into the build folder.
#   paquete_test.sh BUILD_DIR CPACK LINTIAN
set -euo pipefail
build=$1
cpack=$2
lintian=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }

estado() { (cd "$build" && ls -A && cat install_manifest.txt 2>/dev/null || true) | sha256sum; }
antes=$(estado)
"$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/salida" \
  -D CPACK_PACKAGE_CONTACT="Sopa tests <sopa-pruebas@example.org>" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; falla "cpack failed"; }
[ "$antes" = "$(estado)" ] || falla "cpack wrote into the build folder"

deb=$(ls "$tmp/salida"/sopa_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/archivos"
for f in ./usr/games/sopa ./usr/bin/sopa-gen ./usr/bin/sopa-res ./usr/bin/sopa-hojas \
    ./usr/share/games/sopa/Original.tsl ./usr/share/games/sopa/sopa.res \
    ./usr/share/doc/sopa/copyright ./usr/share/doc/sopa/changelog.gz ./usr/share/man/man6/sopa.6.gz \
    ./usr/share/applications/io.github.sopa.Sopa.desktop; do
  grep -qxF "$f" "$tmp/archivos" || falla "not in the package: $f"
done
! grep -q '^\./usr/bin/sopa$' "$tmp/archivos" || falla "the game is in /usr/bin"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/io.github.sopa.Sopa.desktop |
  grep -qx 'Exec=/usr/games/sopa' || falla "the menu entry does not start /usr/games/sopa"

# Info tags are left: they are hints, not faults (the note of each is in the log).
"$lintian" --pedantic --fail-on error,warning --no-tag-display-limit "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log"; falla "lintian found errors or warnings"; }
grep -E '^[EW]:' "$tmp/lintian.log" && falla "lintian found errors or warnings"
echo "the package: $(basename "$deb"), lintian without errors or warnings"
cat "$tmp/lintian.log"
