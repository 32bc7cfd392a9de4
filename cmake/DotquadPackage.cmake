# `cpack -G DEB` in the build tree makes a Debian package of the tool and
# its manual page.
set(DOTQUAD_MAINTAINER "dotquad developers <dotquad@example.org>"
    CACHE STRING "The Debian package's Maintainer field")

set(CPACK_PACKAGE_NAME dotquad)
set(CPACK_PACKAGE_VENDOR "dotquad developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "dotquad converts an IPv4 address text with inet_addr, prints the value in hexadecimal, decimal and octal, and converts it back with inet_ntoa.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOTQUAD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The C library dependency, with its version, as dpkg-shlibdeps reads it
# off the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
