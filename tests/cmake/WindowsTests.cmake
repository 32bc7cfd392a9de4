# The Windows build runs its tests under Wine.
#
# Wine makes its prefix on the first start, and first starts in parallel
# race: make it once, before the tests that use it. No Mono or Gecko: a
# console program needs neither, and their installers would ask.
#
# Wine starts a display driver even for a console program, and what the
# drivers print does not depend on WINEDEBUG: Wine 10's Wayland driver
# reports an unset XDG_RUNTIME_DIR on standard error. So the tests give Wine
# a runtime folder of their own (private, as a login's is) and no display,
# whatever the session they run in.
set(wine_runtime ${CMAKE_BINARY_DIR}/wine-runtime)
file(MAKE_DIRECTORY ${wine_runtime})
file(CHMOD ${wine_runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(wine_environment WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
                     WINEDLLOVERRIDES=mscoree,mshtml= XDG_RUNTIME_DIR=${wine_runtime})
set(wine_no_display DISPLAY=unset: WAYLAND_DISPLAY=unset:)
add_test(NAME wine.prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i)
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_environment}"
                                            ENVIRONMENT_MODIFICATION "${wine_no_display}")
dotquad_label(wine.prefix)
dotquad_describe(wine.prefix READS "Wine's prefix" TOOL wineboot
                 FAULT "(made once, before the Windows tests)")
# Wine's server outlives the last test by a few seconds, writing into the
# prefix in the build: the tests end when it has, so that whoever removes
# the build (the release, the binNMU check) finds nothing still writing
# there. wineserver -w waits for it, and passes where it is gone already.
find_program(WINESERVER wineserver REQUIRED)
add_test(NAME wine.server_stopped COMMAND ${WINESERVER} -w)
set_tests_properties(wine.server_stopped PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${wine_environment}")
dotquad_label(wine.server_stopped)
dotquad_describe(wine.server_stopped READS "Wine's prefix" TOOL wineserver
                 FAULT "(waits for Wine's server to end once the Windows tests are done)")

# The Windows layer against the real WS2_32, and the run flow in-process.
dotquad_unit_test(socket_layer_win32_test socket_layer_win32_test.cpp
                  ${PROJECT_SOURCE_DIR}/src/socket_layer_win32.cpp
                  READS "the Windows socket layer against the real WS2_32" TOOL GoogleTest
                  FAULT "a conversion, error or version call that breaks the layer's contract")
dotquad_unit_test(run_flow_test run_flow_test.cpp ${PROJECT_SOURCE_DIR}/src/socket_layer_win32.cpp
                  READS "the run flow over a layer double, on each buffering" TOOL GoogleTest
                  FAULT "a wrong status or usage, or a write error lost or told twice")
target_link_libraries(run_flow_test PRIVATE dotquad_flow)

foreach(test IN LISTS DOTQUAD_CLI_TESTS ITEMS unit.socket_layer_win32_test unit.run_flow_test)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine
                                            ENVIRONMENT "${wine_environment}"
                                            ENVIRONMENT_MODIFICATION "${wine_no_display}")
endforeach()

# A release build has no debug information to keep.
dotquad_check(binary.pe32_console_manifest CheckWindowsBinary.cmake -DEXE=$<TARGET_FILE:dotquad>
              -DOBJDUMP=${CMAKE_OBJDUMP} -DWINDRES=${CMAKE_RC_COMPILER}
              -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
              -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
              -DDEBUG_INFO=$<IF:$<CONFIG:Release,MinSizeRel>,OFF,ON>
              READS "the exe's PE header, manifest and version resource" TOOL "objdump, windres"
              FAULT "a wrong subsystem, level, code page or version")

# The zip's files as this build installs them, and its README.txt's
# examples and facts against the exe: the examples in Wine's cmd, the
# facts' commands by sh with the exe under Wine. Each platform number it
# names stands in the manual too, as the manual's stand in README.txt.
dotquad_check(docs.windows_zip_texts CheckWindowsInstall.cmake -DBUILD=${PROJECT_BINARY_DIR}
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/zip-texts
              -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
              -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
              READS "the zip's texts as installed" TOOL CMake
              FAULT "a non-ASCII byte, an LF line end, a Linux-only word, a missing file")
set(launcher "")
foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND launcher --launcher=${word})
endforeach()
add_test(NAME docs.windows_examples_match_the_tool
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/examples-match-the-tool ${launcher}
                 $<TARGET_FILE:dotquad> ${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in)
add_test(NAME docs.windows_prose_matches_the_tool
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/docs/prose-matches-the-tool ${launcher}
                 $<TARGET_FILE:dotquad> ${PROJECT_SOURCE_DIR}/doc/README-windows.txt.in
                 ${PROJECT_SOURCE_DIR}/doc/dotquad.1.in)
foreach(test docs.windows_examples_match_the_tool docs.windows_prose_matches_the_tool)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine
                                            ENVIRONMENT "${wine_environment}"
                                            ENVIRONMENT_MODIFICATION "${wine_no_display}")
    dotquad_label(${test})
endforeach()
dotquad_describe(docs.windows_examples_match_the_tool READS "README.txt's example sessions"
                 TOOL "Wine's cmd" FAULT "an example the exe does not print")
dotquad_describe(docs.windows_prose_matches_the_tool READS "README.txt's prose"
                 TOOL "sh, the exe under Wine"
                 FAULT "a number, status, quote or count that the exe does not show")

dotquad_check(docs.tables_match_their_sources CheckDocs.cmake ${checks_table_args}
              -DCHECKS_TABLE_ONLY=ON ${checks_table_description})
