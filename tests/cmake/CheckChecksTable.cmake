# HACKING.md's table of checks has a row for every test of this build and
# for every stage of CI: a new check without a row fails here. Included by
# CheckDocs.cmake.
#   -DHACKING=HACKING.md -DCTEST=ctest -DTEST_DIR=the build's folder
#   -DCI_STAGES=.ci -DWORK=a scratch folder for CI's stage project
#
# A row's first cell names its checks in backticks. ARCH stands for an
# architecture of the release and SUITE for a Debian suite; a name that
# ends in /* or .* stands for the cases of one GoogleTest table or suite.
# A row whose last cell is "CI" names stages, and each name there must be
# a stage; the others name tests of the suite, which no one build has all
# of (the Windows build's are its own).

# The names ctest -N lists for the tests of DIR, into OUT.
function(listed_tests dir out)
    execute_process(COMMAND ${CTEST} --test-dir ${dir} -N OUTPUT_VARIABLE listing
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ctest -N of ${dir} failed")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
    list(TRANSFORM lines REPLACE "^Test +#[0-9]+: " "")
    if(NOT lines)
        message(FATAL_ERROR "ctest -N of ${dir} lists no test")
    endif()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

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

table_rows(${HACKING} Checks "| Check |" check_rows)
set(suite_patterns "")
set(stage_patterns "")
set(stage_names "")
foreach(row IN LISTS check_rows)
    string(REGEX MATCH "^\\| ([^|]+) \\|.* \\| ([^|]+) \\|$" matched "${row}")
    if(NOT matched)
        message(SEND_ERROR "${HACKING}: a row of the checks table is not | CHECK | ... | RUNS IN |: ${row}")
        continue()
    endif()
    set(runs_in "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "`[^`]+`" names "${CMAKE_MATCH_1}")
    if(NOT names)
        message(SEND_ERROR "${HACKING}: a row of the checks table names no check: ${row}")
    endif()
    foreach(name IN LISTS names)
        string(REPLACE "`" "" name "${name}")
        name_pattern("${name}" pattern)
        if(runs_in STREQUAL "CI")
            list(APPEND stage_patterns "${pattern}")
            list(APPEND stage_names "${name}")
        else()
            list(APPEND suite_patterns "${pattern}")
        endif()
    endforeach()
endforeach()

# Fails for each of NAMES that no pattern of PATTERNS stands for.
function(require_rows what names patterns)
    foreach(name IN LISTS names)
        set(found OFF)
        foreach(pattern IN LISTS patterns)
            if(name MATCHES "${pattern}")
                set(found ON)
                break()
            endif()
        endforeach()
        if(NOT found)
            message(SEND_ERROR "${HACKING}: the ${what} '${name}' has no row in the checks table")
        endif()
    endforeach()
endfunction()

listed_tests(${TEST_DIR} tests)
require_rows(test "${tests}" "${suite_patterns}")

# CI's stages, as its own project lists them; configuring it has no side
# effect.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CI_STAGES} -B ${WORK} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "CI's stages (${CI_STAGES}) do not configure")
endif()
listed_tests(${WORK} stages)
require_rows(stage "${stages}" "${stage_patterns}")
# And no row for a stage that is not there.
foreach(name pattern IN ZIP_LISTS stage_names stage_patterns)
    set(found OFF)
    foreach(stage IN LISTS stages)
        if(stage MATCHES "${pattern}")
            set(found ON)
            break()
        endif()
    endforeach()
    if(NOT found)
        message(SEND_ERROR "${HACKING}: the checks table names a stage '${name}' that CI does not have")
    endif()
endforeach()
