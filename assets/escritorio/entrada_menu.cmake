# SPDX-License-Identifier: GPL-3.0-or-later
# Run when installing: writes the menu entry from its template with the
# game's installed path. In: SOPA_PLANTILLA (the template), SOPA_ENTRADA and
# SOPA_JUEGO (below the prefix), CMAKE_INSTALL_PREFIX and $DESTDIR.

set(SOPA_EJECUTABLE "${CMAKE_INSTALL_PREFIX}/${SOPA_JUEGO}")
# The entry's rules: '%' is doubled; a path with a space or another reserved
# character is quoted, with '"', '`', '$' and '\' escaped inside the quotes
# and the backslash escaped once more as the file's strings require.
string(REPLACE "%" "%%" SOPA_EJECUTABLE "${SOPA_EJECUTABLE}")
if(SOPA_EJECUTABLE MATCHES "[^A-Za-z0-9_./+%-]")
  string(REPLACE "\\" "\\\\\\\\" SOPA_EJECUTABLE "${SOPA_EJECUTABLE}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" SOPA_EJECUTABLE "${SOPA_EJECUTABLE}")
  set(SOPA_EJECUTABLE "\"${SOPA_EJECUTABLE}\"")
endif()

set(destino "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SOPA_ENTRADA}")
message(STATUS "Installing: ${destino}")
configure_file("${SOPA_PLANTILLA}" "${destino}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destino}")
