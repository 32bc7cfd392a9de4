# Every test of this build and every stage of CI has its description, from
# which HACKING.md's table of checks is printed: the documented command,
# tests/cmake/PrintChecksTable.cmake, runs on this build and fails on a test
# or stage without one. Included by CheckDocs.cmake.
#   -DHACKING=HACKING.md -DCTEST=ctest -DTEST_DIR=the build's folder
#   -DCI_STAGES=.ci -DWORK=a scratch folder for CI's stage project

set(print_table ${CMAKE_CURRENT_LIST_DIR}/PrintChecksTable.cmake)
set(command "cmake -P tests/cmake/PrintChecksTable.cmake")
file(READ ${HACKING} hacking)
string(FIND "${hacking}" "${command}" at)
if(at EQUAL -1)
    message(SEND_ERROR "${HACKING} does not say how to print the table of checks (${command})")
endif()

# Runs the command on BUILD with CI's stages from STAGES; ERRORS is what it
# said to stderr, empty when it passed.
function(print_table build stages work errors)
    execute_process(COMMAND ${CMAKE_COMMAND} -DCTEST=${CTEST} -DCI_STAGES=${stages} -DWORK=${work}
                            -P ${print_table} ${build}
                    OUTPUT_VARIABLE table ERROR_VARIABLE said RESULT_VARIABLE failed)
    if(NOT failed AND NOT table MATCHES "\n\\| `[^`]+`")
        set(failed ON)
        string(APPEND said "it printed no row")
    elseif(failed AND said STREQUAL "")
        set(said "it failed, and said nothing")
    elseif(NOT failed)
        set(said "")
    endif()
    set(${errors} "${said}" PARENT_SCOPE)
endfunction()

# The check's own case: a build, and a stage project, each with a test
# described and one not. Both are named, and only they.
set(planted ${WORK}/planted)
file(REMOVE_RECURSE ${planted})
file(WRITE ${planted}/source/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(planted NONE)\nenable_testing()\n"
     "include(${CMAKE_CURRENT_LIST_DIR}/Register.cmake)\n"
     "add_test(NAME planted.described COMMAND ${CMAKE_COMMAND} -E true)\n"
     "dotquad_describe(planted.described READS \"a file\" TOOL CMake FAULT \"a fault\")\n"
     "add_test(NAME planted.undescribed COMMAND ${CMAKE_COMMAND} -E true)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${planted}/source -B ${planted}/build OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
print_table(${planted}/build ${planted}/source ${planted}/stages errors)
# As one line: message() breaks its text where the paths in it fall.
string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
if(NOT errors MATCHES "the test 'planted\\.undescribed'.* has no description"
   OR NOT errors MATCHES "the stage 'planted\\.undescribed'.* has no description"
   OR errors MATCHES "planted\\.described")
    message(SEND_ERROR "${print_table} passes a test or stage without a description, or fails "
                       "one with it: ${errors}")
endif()

print_table(${TEST_DIR} ${CI_STAGES} ${WORK} errors)
if(NOT errors STREQUAL "")
    message(SEND_ERROR "${command} ${TEST_DIR} fails: ${errors}")
endif()

# A row's name as a regular expression of the names it stands for.
function(name_pattern name out)
    # A name is letters, digits and . _ - /, which only . makes a pattern.
    if(NOT name MATCHES "^[A-Za-z0-9_./*-]+$")
        message(SEND_ERROR "${HACKING}: the check '${name}' is not a name of a test or stage")
    endif()
    string(REPLACE "." "\\." pattern "${name}")
    string(REPLACE "ARCH" "[a-z0-9]+" pattern "${pattern}")
    string(REPLACE "SUITE" "[a-z]+" pattern "${pattern}")
    string(REGEX REPLACE "(/|\\\\\\.)\\*$" "\\1.+" pattern "${pattern}")
    if(pattern MATCHES "\\*")
        message(SEND_ERROR "${HACKING}: the check '${name}' has a * that is not a table's cases")
    endif()
    set(${out} "^${pattern}$" PARENT_SCOPE)
endfunction()

# Each stage's line holds more than its name, and HACKING.md's table of
# stages states the rest with its reason: the command's options (the
# binNMU's --noopt), the locks (the build folders it shares, and whether it
# installs packages or reads them, which keeps an installer away from every
# reader), and the two-CPU wall time, below which its time limit would
# stop a stage that CI needs. Each stage is held to its row as ctest has it
# (--show-only=json-v1), so that a stage line that loses a part fails here.
include(${CMAKE_CURRENT_LIST_DIR}/CtestJson.cmake)
execute_process(COMMAND ${CTEST} --test-dir ${WORK} --show-only=json-v1 OUTPUT_VARIABLE json
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "ctest --show-only=json-v1 of CI's stages failed")
endif()
table_rows(${HACKING} CI "| Stage | Runs |" stage_rows)
if(NOT stage_rows)
    message(SEND_ERROR "${HACKING}: no table of stages under '## CI'")
endif()
ctest_json_tests("${json}" listed)
math(EXPR last "${listed_count} - 1")
# Every stage's locks and command, and which of them read packages.
set(readers "")
foreach(i RANGE ${last})
    set(test "${listed_${i}}")
    string(JSON stage GET "${test}" name)
    list(APPEND ci_stages ${stage})
    string(JSON words ERROR_VARIABLE no_command LENGTH "${test}" command)
    if(no_command)
        message(SEND_ERROR "CI's stage '${stage}' has a command that ctest cannot find")
        continue()
    endif()
    math(EXPR last_word "${words} - 1")
    set(command_${stage} "")
    foreach(w RANGE ${last_word})
        string(JSON word GET "${test}" command ${w})
        string(APPEND command_${stage} " ${word}")
    endforeach()
    set(locks_${stage} "")
    ctest_json_property("${test}" RESOURCE_LOCK locks)
    if(NOT locks STREQUAL "")
        string(JSON count LENGTH "${locks}")
        math(EXPR last_lock "${count} - 1")
        foreach(l RANGE ${last_lock})
            string(JSON lock GET "${locks}" ${l})
            list(APPEND locks_${stage} ${lock})
        endforeach()
    endif()
    ctest_json_property("${test}" TIMEOUT timeout)
    set(timeout_${stage} 0)
    if(NOT timeout STREQUAL "")
        string(REGEX REPLACE "\\..*$" "" timeout_${stage} "${timeout}")
    endif()
endforeach()
# The rows: each stage's expected command words, lock cell and two-CPU time.
foreach(row IN LISTS stage_rows)
    # Cells split at each "|", an empty one "| |" included.
    string(REGEX MATCH "^\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|$" matched "${row}")
    if(NOT matched)
        message(SEND_ERROR "${HACKING}: a row of the stages table is not | STAGE | RUNS | NEEDS | LOCK | TIME |: ${row}")
        continue()
    endif()
    set(name_cell "${CMAKE_MATCH_1}")
    set(runs_cell "${CMAKE_MATCH_2}")
    set(lock_cell "${CMAKE_MATCH_4}")
    set(time_cell "${CMAKE_MATCH_5}")
    string(REGEX MATCHALL "`[^`]+`" names "${name_cell}")
    string(REGEX MATCHALL "`[^`]+`" runs "${runs_cell}")
    # The longest two-CPU time the row gives, the figures after its ";".
    set(least 0)
    if(time_cell MATCHES ";(.*)$")
        string(REGEX MATCHALL "[0-9]+" seconds "${CMAKE_MATCH_1}")
        foreach(s IN LISTS seconds)
            if(s GREATER least)
                set(least ${s})
            endif()
        endforeach()
    endif()
    list(LENGTH names name_count)
    list(LENGTH runs runs_count)
    foreach(name IN LISTS names)
        list(FIND names "${name}" at)
        string(REPLACE "`" "" name "${name}")
        name_pattern("${name}" pattern)
        # A row of as many commands as stages gives each its own.
        if(name_count EQUAL runs_count)
            list(GET runs ${at} stage_runs)
        else()
            set(stage_runs "${runs}")
        endif()
        set(matched OFF)
        foreach(stage IN LISTS ci_stages)
            if(stage MATCHES "${pattern}")
                set(matched ON)
                set(row_of_${stage} ON)
                set(runs_of_${stage} "${stage_runs}")
                set(lock_cell_of_${stage} "${lock_cell}")
                set(least_of_${stage} ${least})
                if(lock_cell MATCHES "reads packages")
                    list(APPEND readers ${stage})
                endif()
            endif()
        endforeach()
        if(NOT matched)
            message(SEND_ERROR "${HACKING}: the table of stages names a stage '${name}' that CI does not have")
        endif()
    endforeach()
endforeach()
foreach(stage IN LISTS ci_stages)
    # A stage without a row is described at its registration alone; one
    # with a row is held to it.
    if(NOT row_of_${stage})
        continue()
    endif()
    # The options and files its row names (a word in brackets is optional).
    string(REGEX REPLACE "\\[[^]]*\\]" "" words "${runs_of_${stage}}")
    string(REGEX MATCHALL "[^` ]+" words "${words}")
    foreach(word IN LISTS words)
        if(word MATCHES "^--|/")
            string(FIND "${command_${stage}} " "${word} " at)
            if(at EQUAL -1)
                message(SEND_ERROR "${HACKING}: the stage '${stage}' runs${command_${stage}}, "
                                   "without the '${word}' its row gives")
            endif()
        endif()
    endforeach()
    # The locks its row's reasons give.
    set(cell "${lock_cell_of_${stage}}")
    string(REGEX MATCHALL "`build/[^`]+`" expected "${cell}")
    list(TRANSFORM expected REPLACE "^`build/([^`]+)`$" "build-\\1")
    if(cell MATCHES "installs packages")
        list(APPEND expected packages-installed)
        foreach(reader IN LISTS readers)
            list(APPEND expected packages-read-by-${reader})
        endforeach()
    elseif(cell MATCHES "reads packages")
        list(APPEND expected packages-read-by-${stage})
    endif()
    set(held "${locks_${stage}}")
    list(SORT expected)
    list(SORT held)
    if(NOT held STREQUAL expected)
        message(SEND_ERROR "${HACKING}: the stage '${stage}' takes the locks '${held}'; its row "
                           "('${cell}') gives '${expected}'")
    endif()
    if(timeout_${stage} LESS least_of_${stage})
        message(SEND_ERROR "the stage '${stage}' stops after ${timeout_${stage}} s; ${HACKING} gives it "
                           "${least_of_${stage}} s on two CPUs")
    endif()
endforeach()
