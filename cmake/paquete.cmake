# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build folder makes sopa_VERSION_ARCH.deb
# of everything cmake --install puts under /usr. Its library dependencies are
# found by dpkg-shlibdeps; the rest are what the game needs at run time that
# no library names.
set(CPACK_PACKAGE_NAME sopa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sopa")
set(CPACK_PACKAGE_CONTACT "${SOPA_MAINTAINER_EN_USO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search game (sopa de letras)")
set(CPACK_PACKAGE_DESCRIPTION
  "Find the words of a category hidden in a grid of letters, straight, bent or \
snaking, against the clock, with bonus games, high scores per topic set, \
editable topic sets and printable puzzles. The game speaks Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Without the debugging information of a RelWithDebInfo build.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SOPA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board and the lists are drawn in "Arial", which Liberation Sans stands
# in for; the desktop's own windows may be X11 or Wayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")
include(CPack)
