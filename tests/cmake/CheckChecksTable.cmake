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
