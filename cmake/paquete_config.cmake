# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes the package.
if(NOT CPACK_PACKAGE_CONTACT AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "The package needs a maintainer who answers mail: configure the build with "
    "-DSOPA_MAINTAINER=\"Name <address>\", or with DEBFULLNAME and DEBEMAIL set, and run cpack again.")
endif()
