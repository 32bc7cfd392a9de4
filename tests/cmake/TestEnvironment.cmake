# The environment every test runs in, whoever starts ctest: a user's shell
# with colour forced, or dh_auto_test under make at a terminal (make then
# exports MAKE_TERMOUT). ctest reads this file (TEST_INCLUDE_FILES) before
# it starts the first test, and every test inherits what it sets: the tools
# whose output the tests read (CMake's message(), GoogleTest, man, dpkg,
# lintian) see no terminal, the default width and the C locale, as they do
# in CI. ctest's own report is left as the user's terminal asks.
foreach(name MAKE_TERMOUT MAKE_TERMERR CLICOLOR CLICOLOR_FORCE NO_COLOR GTEST_COLOR
             COLUMNS LINES MANWIDTH MAN_KEEP_FORMATTING MANOPT LANG LANGUAGE)
    unset(ENV{${name}})
endforeach()
set(ENV{TERM} dumb)
set(ENV{LC_ALL} C)
