if(COMMAND dotquad_unit_test)
    dotquad_unit_test(socket_layer_posix_test socket_layer_posix_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp
                      READS "the POSIX socket layer and its start-up stand-in" TOOL GoogleTest
                      FAULT "a conversion, error or version call that breaks the layer's contract")
    dotquad_unit_test(run_flow_test run_flow_test.cpp
                      ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp
                      READS "the run flow over a layer double, on each buffering" TOOL GoogleTest
                      FAULT "a wrong status or usage, or a write error lost or told twice")
    target_link_libraries(run_flow_test PRIVATE dotquad_flow)
endif()

# A sanitized build loads the sanitizers' runtimes, and is not shipped.
if(NOT DOTQUAD_SANITIZE)
    dotquad_check(binary.needs_only_libc CheckLinuxBinary.cmake -DEXE=$<TARGET_FILE:dotquad>
                  -DOBJDUMP=${CMAKE_OBJDUMP} -DLIBC=${libc_soname}
                  READS "the tool's dynamic section; a static tool's headers and strings" TOOL objdump
                  FAULT "a link to the C++ runtime or another library; a static tool that loads one, or holds glibc")
    if(NOT libc_soname)
        dotquad_check(binary.static_check_fails_on_glibc CheckStaticFixtures.cmake
                      -DCXX=${CMAKE_CXX_COMPILER} -DOBJDUMP=${CMAKE_OBJDUMP}
                      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/static-fixtures
                      READS "two glibc programs, one static" TOOL "g++, objdump"
                      FAULT "a static tool's check that passes glibc")
    endif()

    # Only glibc has fortified functions, and _FORTIFY_SOURCE needs optimisation.
    # glibc fortifies printf in C++ with a GNU builtin (__va_arg_pack) that
    # clang lacks, so clang++ builds have the flag and no fortified call.
    # A packager's flags (Debian's build type None) may fortify too.
    if(NOT libc STREQUAL "glibc" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(fortify OFF)
    elseif(CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=[1-3]" AND CMAKE_CXX_FLAGS MATCHES "-O[1-3s]")
        set(fortify ON)
    elseif(CMAKE_CXX_FLAGS MATCHES "(^| )-O0( |$)")
        set(fortify OFF)
    else()
        set(fortify $<IF:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,ON,OFF>)
    endif()
    # A static tool (klibc, dietlibc) has its hardening read off its code;
    # klibc sets up no thread pointer, where the stack protector's guard is.
    set(static "")
    if(libc MATCHES "^klibc")
        set(static -DSTATIC=ON -DSTACK_PROTECTOR=OFF)
    elseif(NOT libc_soname)
        set(static -DSTATIC=ON -DSTACK_PROTECTOR=ON)
    endif()
    dotquad_check(binary.hardened CheckLinuxHardening.cmake -DEXE=$<TARGET_FILE:dotquad>
                  -DREADELF=${CMAKE_READELF} -DOBJDUMP=${CMAKE_OBJDUMP} -DFORTIFY=${fortify}
                  ${static} READS "the tool's headers; a static tool's code" TOOL "readelf, objdump"
                  FAULT "a hardening flag lost")
    dotquad_check(binary.packager_flags_win CheckPackagerFlags.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/packager-flags "-DGENERATOR=${CMAKE_GENERATOR}"
                  -DCXX=${CMAKE_CXX_COMPILER} -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}
                  -DREADELF=${CMAKE_READELF}
                  READS "a second build with a packager's flags" TOOL CMake
                  FAULT "the project's flags put after the packager's")
endif()

dotquad_find_tool(MAN man "manual.renders_without_warnings")
if(MAN)
    dotquad_check(manual.renders_without_warnings CheckManual.cmake -DMAN=${MAN}
                  -DPAGE=${PROJECT_BINARY_DIR}/dotquad.1 -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
                  READS "the manual page" TOOL "man, groff" FAULT "a roff warning; a wrong date or version")
    dotquad_check(manual.reads_at_a_terminal CheckManual.cmake -DMAN=${MAN}
                  -DPAGE=${PROJECT_BINARY_DIR}/dotquad.1 -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
                  "-DWIDTHS=80;100" READS "the page rendered at 80 and 100 columns" TOOL "man, groff"
                  FAULT "a hyphenated word, a stretched line, a broken output line")
endif()

# The tool's calls into the socket library, each with its page.
dotquad_check(manual.see_also_names_the_calls CheckSeeAlso.cmake -DPAGE=${PROJECT_SOURCE_DIR}/doc/dotquad.1.in
              "-DOBJECTS=$<TARGET_OBJECTS:dotquad>" -DNM=${CMAKE_NM}
              READS "the manual's SEE ALSO and the symbols the tool's own objects import" TOOL nm
              FAULT "an `inet_` function the tool calls without its page, or a page of a function it does not call")

if(CMAKE_CROSSCOMPILING)
    dotquad_check(docs.tables_match_their_sources CheckDocs.cmake ${checks_table_args}
                  -DCHECKS_TABLE_ONLY=ON ${checks_table_description})
else()
    set(docs_args -DREADME=${PROJECT_SOURCE_DIR}/README.md
                  -DHACKING=${PROJECT_SOURCE_DIR}/HACKING.md
                  -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                  -DCOPYRIGHT=${PROJECT_SOURCE_DIR}/debian/copyright
                  -DNOTES=${PROJECT_SOURCE_DIR}/doc/NOTES.md
                  -DSETUP=${PROJECT_SOURCE_DIR}/scripts/install-deps
                  -DRELEASE_FACTS=${PROJECT_SOURCE_DIR}/scripts/release-facts.sh
                  -DDRIVER=$<TARGET_FILE:dotquad_cli_test> ${checks_table_args})
    dotquad_check(docs.tables_match_their_sources CheckDocs.cmake ${docs_args}
                  READS "the tables of README.md, HACKING.md and doc/NOTES.md, the descriptions of the tests and stages, and the stages' lines"
                  TOOL "CMake, ctest, the driver"
                  FAULT "a table that no longer says what its source says; a test or stage without its description; a stage whose command options, locks or time limit its row in the CI section does not give")
    # The docs' checks themselves, each guard on a fixture that must fail it.
    if(DOTQUAD_TOOLING_TESTS)
        add_test(NAME docs.guards_fail_on_planted_faults
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/guards-fail-on-planted-faults
                         $<TARGET_FILE:dotquad> ${CMAKE_CURRENT_BINARY_DIR}/docs-guards -- ${CMAKE_COMMAND}
                         ${docs_args} -P ${PROJECT_SOURCE_DIR}/tests/cmake/CheckDocs.cmake)
        dotquad_label(docs.guards_fail_on_planted_faults)
        dotquad_describe(docs.guards_fail_on_planted_faults
                         READS "fixtures with one fault each: a section without prose, a tool whose indent, tabs or leading white space differ, a table row or stage row too many, a stage line without its option, lock or time"
                         TOOL "markdown-section, the prose check, CheckDocs.cmake"
                         FAULT "a guard of the docs' checks that no longer fails")
    endif()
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
        dotquad_describe(docs.examples_match_the_tool
                         READS "the example sessions of README.md and the manual" TOOL "sh, the tool"
                         FAULT "an example the tool does not print")
        dotquad_describe(docs.manual_prose_matches_the_tool docs.readme_prose_matches_the_tool
                         READS "the prose of README.md and the manual" TOOL "sh, the tool"
                         FAULT "a number, status, quote or count that the tool does not show")
        # stdbuf, in a check line, preloads its library ahead of the
        # sanitizers' runtime, which ASan refuses; nothing it intercepts is
        # in that library.
        if(DOTQUAD_SANITIZE)
            set_tests_properties(docs.manual_prose_matches_the_tool docs.readme_prose_matches_the_tool
                                 PROPERTIES ENVIRONMENT ASAN_OPTIONS=verify_asan_link_order=0)
        endif()
    endif()
endif()

# The release's scripts run on the build machine, and so does the build's
# reading of each form of Debian version: CMake's, which no compiler,
# library or target changes.
if(NOT CMAKE_CROSSCOMPILING AND DOTQUAD_TOOLING_TESTS)
    include(cmake/ScriptTests.cmake)
    dotquad_check(release.version_forms CheckVersionForms.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DWORK=${CMAKE_CURRENT_BINARY_DIR}/version-forms
                  READS "the build's reading of each form of version" TOOL CMake
                  FAULT "a version read into a wrong upstream or Windows version")
elseif(NOT CMAKE_CROSSCOMPILING)
    dotquad_skipped("scripts.*, docs.guards_fail_on_planted_faults and release.version_forms"
                    "DOTQUAD_TOOLING_TESTS is OFF (the default build of a git clone runs them)")
endif()

if(DOTQUAD_PACKAGES)
    include(cmake/PackageTests.cmake)
elseif(DOTQUAD_REQUIRE_ALL_CHECKS AND NOT CMAKE_CROSSCOMPILING)
    message(STATUS "package checks: none here (set DOTQUAD_PACKAGES to a release's folder)")
endif()
