# SPDX-License-Identifier: GPL-3.0-or-later
# Who makes the game and where to find them. A distribution that packages the
# game sets its own: cmake -DSOPA_HOMEPAGE=... -DSOPA_INFORMES=...
# -DSOPA_MAINTAINER="Name <address>". The defaults follow the desktop's name
# for the game (io.github.sopa.Sopa): its forge's project page.
set(SOPA_HOMEPAGE "https://github.com/sopa/sopa" CACHE STRING "The project's web page")
set(SOPA_INFORMES "${SOPA_HOMEPAGE}/issues" CACHE STRING "Where players report problems")
# The screenshots the metadata shows, published from the tree's docs/capturas/.
set(SOPA_CAPTURAS_URL "https://raw.githubusercontent.com/sopa/sopa/main/docs/capturas"
  CACHE STRING "Where the published screenshots are")

# The package's Maintainer: a person or team that answers mail. Without one
# given, the packager's own, as Debian's tools take it.
set(SOPA_MAINTAINER "" CACHE STRING "The package's maintainer: Name <address>")
if(NOT SOPA_MAINTAINER AND DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(SOPA_MAINTAINER_EN_USO "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(SOPA_MAINTAINER_EN_USO "${SOPA_MAINTAINER}")
endif()

# What every program says of itself (--version, --help): proyecto.h.
configure_file(${CMAKE_CURRENT_LIST_DIR}/proyecto.h.in ${PROJECT_BINARY_DIR}/generado/proyecto.h @ONLY)
