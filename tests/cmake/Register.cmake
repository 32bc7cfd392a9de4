# How tests are registered. Each test's label is the first word of its
# name (unit, cli, binary, manual, release, docs, scripts, package, wine,
# harness), so that `ctest -L package` runs one group.

function(dotquad_label)
    foreach(test IN LISTS ARGN)
        string(REGEX MATCH "^[a-z]+" label ${test})
        set_tests_properties(${test} PROPERTIES LABELS ${label})
    endforeach()
endfunction()

# dotquad_check(NAME SCRIPT ["-DVAR=VALUE"...]): a check written as a CMake
# script in tests/cmake/. Each argument reaches the script whole: a value
# that is a list (quoted at the call, "-DFILES=${files}") is read here as
# the one argument it was, not from ARGN, which would split it, and goes to
# add_test with its semicolons as generator expressions, so that it stays
# one argument of the test's command. An argument that is not -DVAR=VALUE is
# the piece of a list left unquoted at the call, and configure fails on it.
function(dotquad_check name script)
    set(definitions "")
    if(ARGC GREATER 2)
        math(EXPR last "${ARGC} - 1")
        foreach(i RANGE 2 ${last})
            set(argument "${ARGV${i}}")
            if(NOT argument MATCHES "^-D[A-Za-z_][A-Za-z0-9_]*=")
                message(FATAL_ERROR "dotquad_check(${name}): '${argument}' is not -DVAR=VALUE; "
                                    "quote a list value whole (\"-DVAR=\${list}\")")
            endif()
            string(REPLACE ";" "$<SEMICOLON>" argument "${argument}")
            list(APPEND definitions "${argument}")
        endforeach()
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${definitions}
                                  -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script})
    dotquad_label(${name})
endfunction()

# dotquad_skipped(TEST REASON): says that configure leaves TEST out, or
# that it will skip some of its rows, and why, in the one form the README
# promises: a plain line "-- TEST: skipped: REASON" (ctest shows no reason
# for a skip).
function(dotquad_skipped test reason)
    message(STATUS "${test}: skipped: ${reason}")
endfunction()

# dotquad_find_tool(VAR PROGRAM CHECK): finds a check's tool. Without it
# the check is left out, and configure says so; with
# DOTQUAD_REQUIRE_ALL_CHECKS (CI) it fails instead.
function(dotquad_find_tool var program check)
    find_program(${var} ${program})
    if(${var})
        return()
    elseif(DOTQUAD_REQUIRE_ALL_CHECKS)
        message(FATAL_ERROR "${check} needs ${program}, which is not installed")
    endif()
    dotquad_skipped("${check}" "${program} is not installed")
endfunction()
