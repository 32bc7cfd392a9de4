# How tests are registered. Each test's label is the first word of its
# name (unit, cli, binary, manual, release, docs, scripts, package, wine,
# harness), so that `ctest -L package` runs one group.
#
# Each test says, at its registration, what it reads, the tool that reads
# it and the fault it is for: HACKING.md's table of checks is printed from
# these (tests/cmake/PrintChecksTable.cmake), and docs.tables_match_their_sources
# fails on a test without them. Write them as three more arguments:
#
#   dotquad_check(NAME SCRIPT [-DVAR=VALUE...]
#                 READS "what it reads" TOOL "its tool" FAULT "the fault it is for")
#   add_test(NAME NAME COMMAND ...)        # a test of another kind, then:
#   dotquad_describe(NAME... READS "..." TOOL "..." FAULT "..." [FILE path])
#   dotquad_unit_test(NAME SOURCE... READS "..." TOOL "..." FAULT "...")
#                                           # one description for the program's cases
#
# A registration that makes many tests (a GoogleTest program, a loop over
# the release's architectures) says it once, for them all; a
# gtest_discover_tests of its own takes PROPERTIES MEASUREMENT "${VAR}"
# from dotquad_description(VAR READS ... TOOL ... FAULT ... [FILE ...]).
# The table's File is FILE, else the script in the test's command (after
# -P, or the first file of the checkout it names), else the file that
# registers it. A text is free but for "|", the table's column mark; a
# GoogleTest program's has no ";" either, at which its discovery would split
# it. The description is the test's MEASUREMENT "check=READS | TOOL |
# FAULT[ | FILE]", which `ctest --show-only=json-v1` shows (ctest's json
# holds only the properties it knows, and no property of our own).

function(dotquad_label)
    foreach(test IN LISTS ARGN)
        string(REGEX MATCH "^[a-z]+" label ${test})
        set_tests_properties(${test} PROPERTIES LABELS ${label})
    endforeach()
endfunction()

# dotquad_description(VAR READS TEXT TOOL TEXT FAULT TEXT [FILE PATH]):
# the value of the MEASUREMENT property that describes a check.
function(dotquad_description var)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "READS;TOOL;FAULT;FILE" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "dotquad_description: '${arg_UNPARSED_ARGUMENTS}' is not READS, TOOL, "
                            "FAULT or FILE and its text")
    endif()
    set(value "${arg_READS} | ${arg_TOOL} | ${arg_FAULT}")
    foreach(part IN ITEMS READS TOOL FAULT FILE)
        if(arg_${part} MATCHES "[|]")
            message(FATAL_ERROR "the ${part} of a check, '${arg_${part}}', has a '|'")
        endif()
    endforeach()
    if(DEFINED arg_FILE)
        string(APPEND value " | ${arg_FILE}")
    endif()
    set(${var} "check=${value}" PARENT_SCOPE)
endfunction()

# dotquad_describe(TEST... READS TEXT TOOL TEXT FAULT TEXT [FILE PATH]):
# the description of tests that add_test registered.
function(dotquad_describe)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "READS;TOOL;FAULT;FILE" "")
    set(file "")
    if(DEFINED arg_FILE)
        set(file FILE "${arg_FILE}")
    endif()
    dotquad_description(value READS "${arg_READS}" TOOL "${arg_TOOL}" FAULT "${arg_FAULT}" ${file})
    foreach(test IN LISTS arg_UNPARSED_ARGUMENTS)
        set_tests_properties(${test} PROPERTIES MEASUREMENT "${value}")
    endforeach()
endfunction()

# dotquad_check(NAME SCRIPT ["-DVAR=VALUE"...] READS TEXT TOOL TEXT FAULT TEXT):
# a check written as a CMake script in tests/cmake, and its description.
# Each -D argument reaches the script whole: a value that is a list (quoted
# at the call, "-DFILES=${files}") is read here as the one argument it was,
# not from ARGN, which would split it, and goes to add_test with its
# semicolons as generator expressions, so that it stays one argument of the
# test's command. Another argument that is not -DVAR=VALUE is the piece of a
# list left unquoted at the call, and configure fails on it.
function(dotquad_check name script)
    set(definitions "")
    set(description "")
    foreach(part IN ITEMS READS TOOL FAULT)
        set(${part} "")
    endforeach()
    if(ARGC GREATER 2)
        math(EXPR last "${ARGC} - 1")
        set(keyword "")
        foreach(i RANGE 2 ${last})
            set(argument "${ARGV${i}}")
            if(keyword)
                set(${keyword} "${argument}")
                set(description ON)
                set(keyword "")
                continue()
            elseif(argument MATCHES "^(READS|TOOL|FAULT)$")
                set(keyword ${argument})
                continue()
            elseif(NOT argument MATCHES "^-D[A-Za-z_][A-Za-z0-9_]*=")
                message(FATAL_ERROR "dotquad_check(${name}): '${argument}' is not -DVAR=VALUE; "
                                    "quote a list value whole (\"-DVAR=\${list}\")")
            endif()
            string(REPLACE ";" "$<SEMICOLON>" argument "${argument}")
            list(APPEND definitions "${argument}")
        endforeach()
        if(keyword)
            message(FATAL_ERROR "dotquad_check(${name}): ${keyword} has no text")
        endif()
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${definitions}
                                  -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script})
    dotquad_label(${name})
    if(description)
        dotquad_describe(${name} READS "${READS}" TOOL "${TOOL}" FAULT "${FAULT}")
    endif()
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
