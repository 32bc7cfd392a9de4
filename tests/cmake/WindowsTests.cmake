# The Windows build runs its tests under Wine. The driver is a host program,
# built here as a project of its own with the host compiler.
include(ExternalProject)
ExternalProject_Add(host_driver
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/driver
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host-driver
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
set(driver ${CMAKE_CURRENT_BINARY_DIR}/host-driver/dotquad_cli_test)

# Wine makes its prefix on the first start, and first starts in parallel
# race: make it once, before the tests that use it. No Mono or Gecko: a
# console program needs neither, and their installers would ask.
set(wine_environment WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
                     WINEDLLOVERRIDES=mscoree,mshtml=)
add_test(NAME wine.prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i)
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_environment}")

# One test for each table of the driver.
foreach(suite real_library/conversion argument_count/usage socket_layer_double/failing_layer
              standard_output/write_errors)
    string(REGEX REPLACE ".*/" "cli." name ${suite})
    add_test(NAME ${name} COMMAND ${driver} --gtest_filter=${suite}.* ${programs} --windows
                                  --launcher=${CMAKE_CROSSCOMPILING_EMULATOR})
    # A filter that matches nothing must not pass.
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine
                                            ENVIRONMENT "${wine_environment}"
                                            FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests")
endforeach()

add_test(NAME binary.pe32_console_manifest
         COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -DOBJDUMP=${CMAKE_OBJDUMP}
                 -DWINDRES=${CMAKE_RC_COMPILER} -P
                 ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckWindowsBinary.cmake)
