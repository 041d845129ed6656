# SPDX-License-Identifier: GPL-3.0-or-later
# The files of a folder by pattern: a target's sources or a list of data
# files. Finding none stops the configuration, so a folder emptied or moved by
# mistake cannot quietly leave out a library, a test suite or what ships.
#
#   sopa_glob(VARIABLE [RECURSE] PATTERN...)
function(sopa_glob variable)
  cmake_parse_arguments(G "RECURSE" "" "" ${ARGN})
  if(G_RECURSE)
    file(GLOB_RECURSE archivos CONFIGURE_DEPENDS ${G_UNPARSED_ARGUMENTS})
  else()
    file(GLOB archivos CONFIGURE_DEPENDS ${G_UNPARSED_ARGUMENTS})
  endif()
  if(NOT archivos)
    list(JOIN G_UNPARSED_ARGUMENTS " or " patrones)
    message(FATAL_ERROR "No file matches ${patrones}")
  endif()
  set(${variable} ${archivos} PARENT_SCOPE)
endfunction()
