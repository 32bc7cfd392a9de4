# The command-line driver is always a host program. A native build builds
# it as one of its targets and registers one test per case. A cross build
# builds it as a project of its own with the host compiler, from the same
# source, and registers one test per table (DOTQUAD_CLI_TESTS).
# run-tables, which the package checks and the autopkgtest run, fails on a
# run that leaves out a table or a case of one.
# So does a run whose every case was skipped, and table_test.h's guard
# fails a program whose registration lost a row of a table.
function(dotquad_check_run_tables driver lost_row)
    dotquad_check(cli.run_tables_fails_on_a_case_left_out CheckRunTables.cmake
                  -DRUN_TABLES=${PROJECT_SOURCE_DIR}/tests/driver/run-tables -DDRIVER=${driver}
                  "-DARGS=${driver_args}" -DTABLE=argument_count/usage -DLOST_ROW=${lost_row}
                  -DWORK=${CMAKE_CURRENT_BINARY_DIR}/run-tables-fixtures
                  READS "`tests/driver/run-tables` on a table cut short and on a stand-in driver whose every case skipped, and `table_test.h`'s guard on a program whose registration lost a row"
                  TOOL CMake
                  FAULT "a table or a case that no run counts, a table that passed no case, or a row lost in registration")
endfunction()
# What the tables' tests read and the fault they are for, in either form.
set(cli_reads "the built tool as a process")
set(cli_fault "a byte of output or a status that differs from the table")
if(NOT CMAKE_CROSSCOMPILING)
    set(dotquad_driver_args ${driver_args})
    dotquad_description(dotquad_driver_description READS "${cli_reads}" TOOL "the driver"
                        FAULT "${cli_fault}" FILE tests/driver/cli_test.cpp)
    add_subdirectory(driver)
    dotquad_check_run_tables($<TARGET_FILE:dotquad_cli_test> $<TARGET_FILE:dotquad_lost_row>)
    return()
endif()

include(ExternalProject)
ExternalProject_Add(host_driver
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/driver
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host-driver
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
set(driver ${CMAKE_CURRENT_BINARY_DIR}/host-driver/dotquad_cli_test)

set(DOTQUAD_CLI_TESTS "")
set(suites real_library/conversion argument_count/usage socket_layer_double/failing_layer
           standard_output/write_errors standard_output/buffering)
foreach(suite IN LISTS suites)
    string(REGEX REPLACE ".*/" "cli." name ${suite})
    add_test(NAME ${name} COMMAND ${driver} --gtest_filter=${suite}.* ${driver_args})
    # A filter that matches nothing must not pass.
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests"
                                            LABELS cli)
    dotquad_describe(${name} READS "${cli_reads}" TOOL "the driver, under the launcher"
                     FAULT "${cli_fault}" FILE tests/driver/cli_test.cpp)
    list(APPEND DOTQUAD_CLI_TESTS ${name})
endforeach()
dotquad_check_run_tables(${driver} ${CMAKE_CURRENT_BINARY_DIR}/host-driver/dotquad_lost_row)
# It starts the tool as the tables' tests do, in their environment.
list(APPEND DOTQUAD_CLI_TESTS cli.run_tables_fails_on_a_case_left_out)
# And no table of the driver is left off that list.
dotquad_check(cli.every_table_registered CheckDriverSuites.cmake -DDRIVER=${driver}
              "-DSUITES=${suites}" READS "the driver's list of tables" TOOL CMake
              FAULT "a table left out of a cross build")
