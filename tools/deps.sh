#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the game and the tests need, only
# those that are missing. Runs as root on a fresh Debian 12 machine.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev
  # The scalable application icon is drawn through Qt SVG.
  qt6-svg-dev
  # Qt's own dialogs (print, files, colours) in the game's language.
  qt6-translations-l10n
  libjpeg62-turbo-dev gettext
  # Fonts: Liberation is the metric twin of "Arial" that the game draws with;
  # DejaVu is the desktop's sans serif for dialogs and message boxes.
  fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
  # The game as a screen reader receives it (tests/lector): a D-Bus session,
  # the accessibility bus and registry, and AT-SPI for Python.
  dbus at-spi2-core python3-pyatspi
  # Reading printed pages back in the tests: pdfinfo, pdftotext, pdftoppm.
  poppler-utils
  lhasa jlha-utils
  # The Debian package (cpack -G DEB: file and dpkg-shlibdeps find its
  # dependencies, lintian checks it) and the checks of the desktop entry, the
  # AppStream metadata and the manual pages.
  dpkg-dev file desktop-file-utils appstream groff-base lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
