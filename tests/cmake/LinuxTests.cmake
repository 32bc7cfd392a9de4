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
    # A packager's flags (Debian's build type None) may fortify too.
    if(DOTQUAD_LIBC STREQUAL "musl" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(fortify OFF)
    elseif(CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=[1-3]" AND CMAKE_CXX_FLAGS MATCHES "-O[1-3s]")
        set(fortify ON)
    else()
        set(fortify $<IF:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,ON,OFF>)
    endif()
    add_test(NAME binary.hardened
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -DREADELF=${CMAKE_READELF}
                     -DFORTIFY=${fortify}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLinuxHardening.cmake)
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
