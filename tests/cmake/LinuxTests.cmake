if(COMMAND dotquad_unit_test)
    dotquad_unit_test(socket_layer_posix_test socket_layer_posix_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp)
    dotquad_unit_test(run_flow_test run_flow_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp)
    target_link_libraries(run_flow_test PRIVATE dotquad_flow)
endif()

# A sanitized build loads the sanitizers' runtimes, and is not shipped.
if(NOT DOTQUAD_SANITIZE)
    dotquad_check(binary.needs_only_libc CheckLinuxBinary.cmake -DEXE=$<TARGET_FILE:dotquad>
                  -DOBJDUMP=${CMAKE_OBJDUMP} -DLIBC=${libc_soname})

    # musl has no fortified functions, and _FORTIFY_SOURCE needs optimisation.
    # glibc fortifies printf in C++ with a GNU builtin (__va_arg_pack) that
    # clang lacks, so clang++ builds have the flag and no fortified call.
    # A packager's flags (Debian's build type None) may fortify too.
    if(libc STREQUAL "musl" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(fortify OFF)
    elseif(CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=[1-3]" AND CMAKE_CXX_FLAGS MATCHES "-O[1-3s]")
        set(fortify ON)
    elseif(CMAKE_CXX_FLAGS MATCHES "(^| )-O0( |$)")
        set(fortify OFF)
    else()
        set(fortify $<IF:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,ON,OFF>)
    endif()
    dotquad_check(binary.hardened CheckLinuxHardening.cmake -DEXE=$<TARGET_FILE:dotquad>
                  -DREADELF=${CMAKE_READELF} -DOBJDUMP=${CMAKE_OBJDUMP} -DFORTIFY=${fortify})
    dotquad_check(binary.packager_flags_win CheckPackagerFlags.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/packager-flags "-DGENERATOR=${CMAKE_GENERATOR}"
                  -DCXX=${CMAKE_CXX_COMPILER} -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}
                  -DREADELF=${CMAKE_READELF})
endif()

dotquad_find_tool(MAN man "manual.renders_without_warnings")
if(MAN)
    dotquad_check(manual.renders_without_warnings CheckManual.cmake -DMAN=${MAN}
                  -DPAGE=${PROJECT_BINARY_DIR}/dotquad.1 -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog)
    dotquad_check(manual.reads_at_a_terminal CheckManual.cmake -DMAN=${MAN}
                  -DPAGE=${PROJECT_BINARY_DIR}/dotquad.1 -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
                  "-DWIDTHS=80;100")
endif()

# The tool's calls into the socket library, each with its page.
dotquad_check(manual.see_also_names_the_calls CheckSeeAlso.cmake -DPAGE=${PROJECT_SOURCE_DIR}/doc/dotquad.1.in
              -DEXE=$<TARGET_FILE:dotquad> -DNM=${CMAKE_NM})

if(CMAKE_CROSSCOMPILING)
    dotquad_check(docs.tables_match_their_sources CheckDocs.cmake ${checks_table_args}
                  -DCHECKS_TABLE_ONLY=ON)
else()
    set(docs_args -DREADME=${PROJECT_SOURCE_DIR}/README.md
                  -DHACKING=${PROJECT_SOURCE_DIR}/HACKING.md
                  -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                  -DCOPYRIGHT=${PROJECT_SOURCE_DIR}/debian/copyright
                  -DNOTES=${PROJECT_SOURCE_DIR}/doc/NOTES.md
                  -DSETUP=${PROJECT_SOURCE_DIR}/scripts/install-deps
                  -DRELEASE_FACTS=${PROJECT_SOURCE_DIR}/scripts/release-facts.sh
                  -DDRIVER=$<TARGET_FILE:dotquad_cli_test> ${checks_table_args})
    dotquad_check(docs.tables_match_their_sources CheckDocs.cmake ${docs_args})
    # The docs' checks themselves, each guard on a fixture that must fail it.
    add_test(NAME docs.guards_fail_on_planted_faults
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/guards-fail-on-planted-faults
                     $<TARGET_FILE:dotquad> ${CMAKE_CURRENT_BINARY_DIR}/docs-guards -- ${CMAKE_COMMAND}
                     ${docs_args} -P ${PROJECT_SOURCE_DIR}/tests/cmake/CheckDocs.cmake)
    dotquad_label(docs.guards_fail_on_planted_faults)
    # The examples show a little-endian host's number lines.
    if(CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
        add_test(NAME docs.examples_match_the_tool
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/examples-match-the-tool
                         $<TARGET_FILE:dotquad> ${PROJECT_SOURCE_DIR}/README.md
                         ${PROJECT_SOURCE_DIR}/doc/dotquad.1.in)
        # The manual quotes the line a failing inet_ntoa gives, which only
        # the build with a failing layer prints.
        add_test(NAME docs.manual_prose_matches_the_tool
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/prose-matches-the-tool
                         --program=dotquad-ntoa-fails=$<TARGET_FILE:dotquad_ntoa_fails>
                         $<TARGET_FILE:dotquad> ${PROJECT_SOURCE_DIR}/doc/dotquad.1.in
                         ${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in)
        add_test(NAME docs.readme_prose_matches_the_tool
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/prose-matches-the-tool
                         $<TARGET_FILE:dotquad> ${PROJECT_SOURCE_DIR}/README.md
                         ${PROJECT_SOURCE_DIR}/doc/dotquad.1.in
                         ${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in)
        dotquad_label(docs.examples_match_the_tool docs.manual_prose_matches_the_tool
                      docs.readme_prose_matches_the_tool)
        # stdbuf, in a check line, preloads its library ahead of the
        # sanitizers' runtime, which ASan refuses; nothing it intercepts is
        # in that library.
        if(DOTQUAD_SANITIZE)
            set_tests_properties(docs.manual_prose_matches_the_tool docs.readme_prose_matches_the_tool
                                 PROPERTIES ENVIRONMENT ASAN_OPTIONS=verify_asan_link_order=0)
        endif()
    endif()
endif()

# The release's scripts run on the build machine.
if(NOT CMAKE_CROSSCOMPILING)
    include(cmake/ScriptTests.cmake)
endif()

if(DOTQUAD_PACKAGES)
    include(cmake/PackageTests.cmake)
elseif(DOTQUAD_REQUIRE_ALL_CHECKS AND NOT CMAKE_CROSSCOMPILING)
    message(STATUS "package checks: none here (set DOTQUAD_PACKAGES to a release's folder)")
endif()
