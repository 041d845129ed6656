# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build folder makes sopa_VERSION_ARCH.deb
# of everything cmake --install puts under /usr. Its library dependencies are
# found by dpkg-shlibdeps; the rest are what the game needs at run time that
# no library names.
set(CPACK_PACKAGE_NAME sopa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sopa")
# Empty when no maintainer was given: cmake/paquete_config.cmake then stops
# cpack saying how to give one (cmake/proyecto.cmake).
set(CPACK_PACKAGE_CONTACT "${SOPA_MAINTAINER_EN_USO}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/paquete_config.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search game (sopa de letras)")
# Lines of at most 80 columns, as the package's description is shown.
set(CPACK_PACKAGE_DESCRIPTION "Find the words of a category hidden in a grid of letters, written
straight, bent or snaking, against the clock. Found words add points and
time; a hidden extra word opens one of five bonus games. Each topic set keeps
its own high scores, and players edit topic sets and print puzzles with
their answer keys. In Spanish and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed into a staging folder (DESTDIR) with the prefix /usr, so that what
# the install writes (the menu entry's path to the game) is the installed one.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
# The build's install, less the record install_manifest.txt it would write
# into the build folder over that of a real install.
configure_file(${CMAKE_CURRENT_LIST_DIR}/paquete_instalar.cmake.in
  ${PROJECT_BINARY_DIR}/paquete/cmake_install.cmake @ONLY)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR}/paquete;Sopa;ALL;/")
# Without the debugging information of a RelWithDebInfo build.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SOPA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board and the lists are drawn in "Arial", which Liberation Sans stands
# in for; the desktop's own windows may be X11 or Wayland; Qt's own dialogs
# (printing, files, colours) speak the game's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
