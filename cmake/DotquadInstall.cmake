# What `cmake --install` puts where, and the package `cpack` makes of it:
#   Linux, native C library: a Debian package (bin/dotquad, the manual
#       page, Debian's copyright file and changelog);
#   Windows: a zip (dotquad.exe, LICENSE and README.txt, with CR LF);
#   any other build (a cross or musl build): no package.

set(DOTQUAD_MAINTAINER "dotquad developers <dotquad@example.org>"
    CACHE STRING "The Debian package's Maintainer field")

if(WIN32)
    set(bindir .)
else()
    set(bindir ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS dotquad RUNTIME DESTINATION ${bindir})
# A stripped install (cpack, or cmake --install --strip) also drops the
# compiler's version notes, which nothing at run time reads.
if(NOT WIN32)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bindir}/$<TARGET_FILE_NAME:dotquad>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()

if(WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE NEWLINE_STYLE CRLF)
    configure_file(${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in README.txt @ONLY
                   NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/LICENSE ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
else()
    configure_file(${PROJECT_SOURCE_DIR}/doc/dotquad.1.in dotquad.1 @ONLY)
    dotquad_debian_changelog("${DOTQUAD_MAINTAINER}" ${PROJECT_BINARY_DIR}/changelog)
    dotquad_debian_copyright(${PROJECT_BINARY_DIR}/copyright)
    dotquad_gzip(${PROJECT_BINARY_DIR}/dotquad.1 ${PROJECT_BINARY_DIR}/dotquad.1.gz)
    dotquad_gzip(${PROJECT_BINARY_DIR}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
    add_custom_target(dotquad_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/dotquad.1.gz
                                               ${PROJECT_BINARY_DIR}/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/dotquad.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# cpack runs these inside itself: they set the time of every file in a
# package, the modes of its directories, and the modes of the .deb's members.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackTime.cmake)
set(CPACK_DOTQUAD_RELEASE_EPOCH ${DOTQUAD_RELEASE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CPackModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CPackArModes.cmake)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "dotquad developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# What cpack makes here (CPack's own variable changes on inclusion).
set(DOTQUAD_PACKAGE "")
if(WIN32)
    set(DOTQUAD_PACKAGE ZIP)
    set(CPACK_GENERATOR ZIP)
    set(DOTQUAD_ZIP_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86)
    set(CPACK_PACKAGE_FILE_NAME ${DOTQUAD_ZIP_NAME})
    include(CPack)
elseif(NOT CMAKE_CROSSCOMPILING AND DOTQUAD_LIBC STREQUAL "")
    set(DOTQUAD_PACKAGE DEB)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_PACKAGE_DESCRIPTION
        "dotquad hands an IPv4 address text to the C library's inet_addr, prints\n"
        "the 32-bit value that comes back in hexadecimal, decimal and octal, and\n"
        "converts the value back to dotted text with inet_ntoa.\n"
        "\n"
        "It shows how the platform really reads texts such as 127.1, 0x7f.1 or\n"
        "010.0.0.1 (octal, so 8.0.0.1), for developers and operators who need to\n"
        "know. It does no parsing of its own.")
    string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOTQUAD_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_SECTION net)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # The C library dependency, with its version, as dpkg-shlibdeps reads
    # it off the binary.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    include(CPack)
endif()
