# What `cmake --install` puts where:
#   Linux: bin/dotquad and its manual page. Debian's tools make the
#       package from this (debian/).
#   Windows: dotquad.exe, LICENSE and README.txt, both texts with CR LF,
#       which cpack makes into the release zip. README.txt is the text for
#       Windows users, in place of the manual page, whose shell, devices,
#       signals and C library are Linux's.

configure_file(${PROJECT_SOURCE_DIR}/doc/dotquad.1.in dotquad.1 @ONLY)
if(NOT WIN32)
    install(TARGETS dotquad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_BINARY_DIR}/dotquad.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    return()
endif()

install(TARGETS dotquad RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE NEWLINE_STYLE CRLF)
# The source's lines that begin with "#" are for its checks (tests/docs),
# not for the reader.
set(readme_source ${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_source})
file(READ ${readme_source} readme)
string(REGEX REPLACE "(^|\n)#[^\n]*" "" readme "${readme}")
string(REGEX REPLACE "^\n" "" readme "${readme}")
file(CONFIGURE OUTPUT README.txt CONTENT "${readme}" @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/LICENSE ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)

# The zip. Its bytes would follow the builder's time zone (DOS times are
# local), user (the Unix extra field's uid and gid) and file system (entry
# order): strip-nondeterminism, run on it by cpack, settles all three and
# sets every time to SOURCE_DATE_EPOCH, or to the release date when that
# is unset or empty. The exe goes in as linked: a release links it
# stripped, and a strip here would write a time into its header.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CPackNormalizeZip.cmake)
set(CPACK_DOTQUAD_CHANGELOG ${DOTQUAD_CHANGELOG})
include(CPack)
