# A user's environment does not reach the tests: ctest, started at a
# terminal 20 columns wide with every variable below set to a value that
# would change what a test reads, gives its tests the environment that
# tests/cmake/TestEnvironment.cmake makes, and the manual page still
# renders at man's own width. The variables are those each tool the tests
# start reads, stated here and not taken from that file, so that one it
# leaves out fails.
#   -DCTEST=... -DTESTFILE=.../tests/CTestTestfile.cmake -DSCRIPT=.../script
#   -DPRINTER=harness.environment  the test that prints its environment
#   [-DMANUAL=manual.renders_without_warnings] the manual's check, where
#                                  the build has one
#   -DOUT=dir                      where that ctest runs (and writes its logs,
#                                  which are not the build's)
#   [-DNAME=test]                  the test's name, for its skip line
# A machine that gives no pseudo-terminal (a minimal root whose /dev has no
# devpts) cannot give this check its terminal: the check is skipped there,
# with script's own reason, on a line "-- NAME: skipped: REASON" that
# starts its output (the test's SKIP_REGULAR_EXPRESSION).
set(hostile
    # terminals and colour (make, CMake's message(), GoogleTest)
    COLUMNS=20 LINES=5 TERM=xterm-256color MAKE_TERMOUT=/dev/tty MAKE_TERMERR=/dev/tty
    CLICOLOR=1 CLICOLOR_FORCE=1 NO_COLOR=1
    # the locale
    LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de
    # GoogleTest's flags, and the variables it reads for Bazel
    GTEST_FILTER=-* GTEST_REPEAT=0 GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=7 GTEST_OUTPUT=xml:/nonexistent/
    GTEST_BRIEF=1 GTEST_COLOR=yes GTEST_PRINT_TIME=0 GTEST_PRINT_UTF8=0 GTEST_FAIL_FAST=1
    GTEST_ALSO_RUN_DISABLED_TESTS=1 GTEST_BREAK_ON_FAILURE=1 GTEST_THROW_ON_FAILURE=1
    GTEST_CATCH_EXCEPTIONS=0 GTEST_FLAGFILE=/nonexistent GTEST_LIST_TESTS=1
    GTEST_STACK_TRACE_DEPTH=0 GTEST_STREAM_RESULT_TO=localhost:9 GTEST_DEATH_TEST_STYLE=fast
    GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1 GTEST_SHARD_STATUS_FILE=/nonexistent/shard
    GTEST_RECREATE_ENVIRONMENTS_WHEN_REPEATING=1 GTEST_INSTALL_FAILURE_SIGNAL_HANDLER=1
    TESTBRIDGE_TEST_ONLY=-* TESTBRIDGE_TEST_RUNNER_FAIL_FAST=1 XML_OUTPUT_FILE=/nonexistent/x.xml
    # man
    MANWIDTH=20 MANOPT=--ascii MANPAGER=false PAGER=false MANROFFOPT=-rLL=20n MANROFFSEQ=et
    MANSECT=8 MANPATH=/nonexistent MANLESS=-X MAN_KEEP_FORMATTING=1 MAN_KEEP_STDERR=1
    MAN_DISABLE_SECCOMP=1 PIPELINE_DEBUG=1 SYSTEM=none BROWSER=false
    # groff
    GROFF_TYPESETTER=ps GROFF_NO_SGR=0 GROFF_ENCODING=latin1 GROFF_TMAC_PATH=/nonexistent
    GROFF_FONT_PATH=/nonexistent GROFF_BIN_PATH=/nonexistent GROFF_COMMAND_PREFIX=g
    # a build that a test configures (CMake), and a ctest that one starts
    "CMAKE_GENERATOR=Unix Makefiles" CMAKE_GENERATOR_PLATFORM=x CMAKE_GENERATOR_TOOLSET=x
    CMAKE_GENERATOR_INSTANCE=x CMAKE_BUILD_TYPE=Debug CMAKE_CONFIGURATION_TYPES=Debug
    CMAKE_CONFIG_TYPE=Debug CMAKE_TOOLCHAIN_FILE=/nonexistent.cmake
    CMAKE_EXPORT_COMPILE_COMMANDS=OFF CMAKE_CXX_COMPILER_LAUNCHER=false
    CMAKE_CXX_LINKER_LAUNCHER=false CMAKE_COLOR_DIAGNOSTICS=ON CMAKE_NO_VERBOSE=1 VERBOSE=1
    CMAKE_INSTALL_MODE=SYMLINK DESTDIR=/nonexistent CMAKE_PREFIX_PATH=/nonexistent CXX=false
    CC=false RC=false CXXFLAGS=-O3 CFLAGS=-O3 CPPFLAGS=-DNDEBUG LDFLAGS=-Wl,-z,lazy RCFLAGS=-v
    CTEST_OUTPUT_ON_FAILURE=1 CTEST_USE_LAUNCHERS_DEFAULT=1 DASHBOARD_TEST_FROM_CTEST=1)

execute_process(COMMAND ${SCRIPT} -qefc true /dev/null OUTPUT_VARIABLE probe ERROR_VARIABLE probe
                RESULT_VARIABLE no_terminal)
if(no_terminal AND probe MATCHES "failed to create pseudo-terminal")
    string(STRIP "${probe}" probe)
    message(STATUS "${NAME}: skipped: this machine gives no pseudo-terminal (${probe})")
    return()
endif()

# The printer's output and the manual's check, run at a terminal of 20
# columns and 5 lines; -V shows each test's output, a line of it
# "NUMBER: TEXT".
file(REMOVE_RECURSE ${OUT})
file(WRITE ${OUT}/CTestTestfile.cmake "include([[${TESTFILE}]])\n")
set(names ${PRINTER} ${MANUAL})
list(JOIN names "|" tests)
string(REPLACE "." "\\." tests "^(${tests})$")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${hostile} ${SCRIPT} -qefc
                        "stty cols 20 rows 5 && exec '${CTEST}' --test-dir '${OUT}' -V -R '${tests}'"
                        /dev/null
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
string(REPLACE "\r" "" output "${output}")
if(failed)
    message(FATAL_ERROR "ctest -R '${tests}' failed in the hostile environment:\n${output}")
endif()
foreach(name IN LISTS names)
    if(NOT output MATCHES "Test +#[0-9]+: ${name} [^\n]* Passed")
        message(FATAL_ERROR "ctest -R '${tests}' did not run and pass ${name}:\n${output}")
    endif()
endforeach()
if(NOT output MATCHES "\n[0-9]+: PATH=")
    message(FATAL_ERROR "${PRINTER} printed no environment:\n${output}")
endif()
set(left "")
foreach(setting IN LISTS hostile)
    string(FIND "${output}" ": ${setting}\n" at)
    if(NOT at EQUAL -1)
        list(APPEND left "${setting}")
    endif()
endforeach()
if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "the tests see these settings of the user's environment:\n  ${left}\n"
                        "${output}")
endif()
list(LENGTH hostile count)
list(JOIN names " and " names)
message(STATUS "none of ${count} settings reached the tests; ${names} passed at a terminal of "
               "20 columns")
