# The environment every test runs in, whoever starts ctest: a user's shell
# with colour forced or GoogleTest flags exported, or dh_auto_test under
# make at a terminal (make then exports MAKE_TERMOUT). ctest reads this
# file (TEST_INCLUDE_FILES) before it starts the first test, and every test
# inherits what it sets: the tools whose output the tests read (CMake's
# message() and the builds a test configures, GoogleTest, man and groff,
# dpkg, lintian) see no terminal, the default width and the C locale, as
# they do in CI. ctest's own report is left as the user's terminal asks.
# harness.environment_is_the_tests_own holds this list, with a value for
# each variable that would change a test's output.
#
# Variables of these prefixes go whatever their names: GoogleTest reads a
# GTEST_ variable for each of its flags (GTEST_FILTER, GTEST_REPEAT,
# GTEST_SHUFFLE, GTEST_OUTPUT, GTEST_BRIEF...), man-db a MAN variable for
# each option and groff a GROFF_ variable for its paths, devices and
# colours; CTEST_ ones would change a ctest that a test starts.
set(dotquad_cleared_prefixes GTEST_ MAN GROFF_ CTEST_)
set(dotquad_cleared_variables
    # terminals and colour: make, CMake, GoogleTest
    MAKE_TERMOUT MAKE_TERMERR CLICOLOR CLICOLOR_FORCE NO_COLOR COLUMNS LINES
    # GoogleTest's other ways in: Bazel's filter and fail-fast, an XML report
    TESTBRIDGE_TEST_ONLY TESTBRIDGE_TEST_RUNNER_FAIL_FAST XML_OUTPUT_FILE
    # man: its pager, browser, and the options SYSTEM stands for
    PAGER BROWSER SYSTEM PIPELINE_DEBUG
    # locale: LC_ALL is set below, and gettext reads LANGUAGE beside it
    LANG LANGUAGE
    # a build that a test configures and runs: its generator, type,
    # toolchain, compilers, flags, launchers, colour, verbosity and install
    CMAKE_GENERATOR CMAKE_GENERATOR_INSTANCE CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET
    CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES CMAKE_CONFIG_TYPE CMAKE_TOOLCHAIN_FILE
    CMAKE_EXPORT_COMPILE_COMMANDS CMAKE_CXX_COMPILER_LAUNCHER CMAKE_CXX_LINKER_LAUNCHER
    CMAKE_COLOR_DIAGNOSTICS CMAKE_NO_VERBOSE VERBOSE CMAKE_INSTALL_MODE DESTDIR
    CMAKE_PREFIX_PATH CXX CC RC CXXFLAGS CFLAGS CPPFLAGS LDFLAGS RCFLAGS
    DASHBOARD_TEST_FROM_CTEST)
execute_process(COMMAND env OUTPUT_VARIABLE environment)
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]*=" names "${environment}")
foreach(name IN LISTS names)
    string(REGEX REPLACE "^\n?(.*)=$" "\\1" name "${name}")
    foreach(prefix IN LISTS dotquad_cleared_prefixes)
        string(FIND "${name}" "${prefix}" at)
        if(at EQUAL 0)
            unset(ENV{${name}})
        endif()
    endforeach()
endforeach()
foreach(name IN LISTS dotquad_cleared_variables)
    unset(ENV{${name}})
endforeach()
set(ENV{TERM} dumb)
set(ENV{LC_ALL} C)
# man takes the width of the terminal it runs at (it opens /dev/tty, which
# a test started at a terminal still has) unless MANWIDTH names one: the
# width it takes where there is no terminal.
set(ENV{MANWIDTH} 80)
