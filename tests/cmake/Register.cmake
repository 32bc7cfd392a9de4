# How tests are registered. Each test's label is the first word of its
# name (unit, cli, binary, manual, release, docs, scripts, package, wine), so that
# `ctest -L package` runs one group.

function(dotquad_label)
    foreach(test IN LISTS ARGN)
        string(REGEX MATCH "^[a-z]+" label ${test})
        set_tests_properties(${test} PROPERTIES LABELS ${label})
    endforeach()
endfunction()

# dotquad_check(NAME SCRIPT [-DVAR=VALUE...]): a check written as a CMake
# script in tests/cmake/.
function(dotquad_check name script)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${ARGN}
                                  -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script})
    dotquad_label(${name})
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
    message(WARNING "${check} is skipped: ${program} is not installed")
endfunction()
