if(COMMAND dotquad_unit_test)
    dotquad_unit_test(socket_layer_posix_test socket_layer_posix_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp)
    dotquad_unit_test(run_flow_test run_flow_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp)
    target_link_libraries(run_flow_test PRIVATE dotquad_flow)
endif()

# A sanitized build loads the sanitizers' runtimes, and is not shipped.
if(NOT DOTQUAD_SANITIZE)
    if(DOTQUAD_LIBC STREQUAL "musl")
        set(libc_soname libc.so)
    else()
        set(libc_soname libc.so.6)
    endif()
    add_test(NAME binary.needs_only_libc
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -DOBJDUMP=${CMAKE_OBJDUMP}
                     -DLIBC=${libc_soname} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLinuxBinary.cmake)

    # musl has no fortified functions, and _FORTIFY_SOURCE needs optimisation.
    # glibc fortifies printf in C++ with a GNU builtin (__va_arg_pack) that
    # clang lacks, so clang++ builds have the flag and no fortified call.
    if(DOTQUAD_LIBC STREQUAL "musl" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(fortify OFF)
    else()
        set(fortify $<IF:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,ON,OFF>)
    endif()
    add_test(NAME binary.hardened
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -DREADELF=${CMAKE_READELF}
                     -DFORTIFY=${fortify}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLinuxHardening.cmake)
endif()

find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB AND DOTQUAD_PACKAGE STREQUAL "DEB" AND NOT DOTQUAD_SANITIZE)
    set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
    add_test(NAME package.deb_contents
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DDPKG_DEB=${DPKG_DEB}
                     -DREADELF=${CMAKE_READELF} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                     -DOUT=${package_dir} -DVERSION=${PROJECT_VERSION} -DFORTIFY=${fortify}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckPackage.cmake)
    set_tests_properties(package.deb_contents PROPERTIES FIXTURES_SETUP deb)

    # The package as it ships, from g++: a clang++ build has no fortified
    # call for lintian to find (see binary.hardened).
    find_program(LINTIAN lintian)
    if(LINTIAN AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_test(NAME package.lintian_clean
                 COMMAND ${CMAKE_COMMAND} -DLINTIAN=${LINTIAN} -DOUT=${package_dir}
                         -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLintian.cmake)
        set_tests_properties(package.lintian_clean PROPERTIES FIXTURES_REQUIRED deb)
    elseif(NOT LINTIAN AND "$ENV{CI}" STREQUAL "true")
        message(FATAL_ERROR "CI checks the package with lintian, and lintian is not installed")
    endif()
endif()

find_program(MAN man)
if(MAN)
    add_test(NAME manual.renders_without_warnings
             COMMAND ${CMAKE_COMMAND} -DMAN=${MAN} -DPAGE=${PROJECT_BINARY_DIR}/dotquad.1
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckManual.cmake)
endif()

if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME docs.tables_match_their_sources
             COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md
                     -DSETUP=${PROJECT_SOURCE_DIR}/scripts/install-deps
                     -DDRIVER=$<TARGET_FILE:dotquad_cli_test>
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckDocs.cmake)
endif()
