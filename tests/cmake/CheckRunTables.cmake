# tests/driver/run-tables fails on a run that leaves out a table, and on one
# that leaves out a single case of a table, and says which: the driver is
# run with a filter that keeps one table alone, and with one that leaves
# out one case of that table and nothing else.
#   -DRUN_TABLES=.../run-tables -DDRIVER=.../dotquad_cli_test
#   -DARGS=--tool=...;--libc=...   the driver's arguments
#   -DTABLE=argument_count/usage   the table the filters keep
# It fails, too, on a run whose every case of a table was skipped, given a
# stand-in driver that skips them; and table_test.h's guard fails a
# program whose registration of a table lost a row.
#   -DLOST_ROW=.../dotquad_lost_row  -DWORK=a scratch folder
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${DRIVER} ${ARGS} --gtest_list_tests OUTPUT_VARIABLE listing
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
# Each table, with its count of cases and (for TABLE) their names.
set(tables "")
set(cases "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
        set(table ${CMAKE_MATCH_1})
        list(APPEND tables ${table})
        set(count_${table} 0)
    elseif(DEFINED table AND line MATCHES "^  ([^ ]+)")
        math(EXPR count_${table} "${count_${table}} + 1")
        if(table STREQUAL TABLE)
            list(APPEND cases ${CMAKE_MATCH_1})
        endif()
    endif()
endforeach()
if(NOT TABLE IN_LIST tables OR count_${TABLE} LESS 2)
    message(FATAL_ERROR "the driver has no table ${TABLE} of two cases or more:\n${listing}")
endif()
list(REMOVE_ITEM tables ${TABLE})
if(NOT tables)
    message(FATAL_ERROR "the driver has no table besides ${TABLE}:\n${listing}")
endif()
list(GET cases 0 dropped)

# FILTER, then the lines that run-tables must print for it.
set(runs "${TABLE}.*" "*:-${TABLE}.${dropped}")
set(count ${count_${TABLE}})
math(EXPR kept "${count} - 1")
set(skipped ", [0-9]+ skipped")
set(expected_0 "${TABLE}: ${count} of ${count} cases ran${skipped}")
set(expected_1 "${TABLE}: ${kept} of ${count} cases ran${skipped}\n${TABLE}: not every case ran")
foreach(other IN LISTS tables)
    set(all ${count_${other}})
    list(APPEND expected_0 "${other}: 0 of ${all} cases ran, 0 skipped\n${other}: no case ran")
    list(APPEND expected_1 "${other}: ${all} of ${all} cases ran${skipped}")
endforeach()
set(bad "")
foreach(i RANGE 1)
    list(GET runs ${i} filter)
    execute_process(COMMAND sh ${RUN_TABLES} ${DRIVER} ${ARGS} --gtest_filter=${filter}
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(status EQUAL 0)
        list(APPEND bad "--gtest_filter=${filter}: run-tables passed")
    endif()
    foreach(line IN LISTS expected_${i})
        if(NOT output MATCHES "(^|\n)${line}\n")
            list(APPEND bad "--gtest_filter=${filter}: run-tables did not say\n    ${line}")
        endif()
    endforeach()
endforeach()
# A stand-in driver whose one table's cases were all skipped: run-tables
# must fail on it, though no case failed and every case ran.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/skipping-driver [=[#!/bin/sh
case " $* " in
*" --gtest_list_tests "*) printf 'skipped.\n  first\n  second\n' ;;
*) printf '[  SKIPPED ] skipped.first (0 ms)\n[  SKIPPED ] skipped.second (0 ms)\n' ;;
esac
]=])
file(CHMOD ${WORK}/skipping-driver PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND sh ${RUN_TABLES} ${WORK}/skipping-driver OUTPUT_VARIABLE output
                ERROR_VARIABLE output RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT output MATCHES "(^|\n)skipped: 2 of 2 cases ran, 2 skipped\nskipped: no case passed\n")
    list(APPEND bad "a table whose every case was skipped: run-tables did not fail on it\n${output}")
endif()
# The lost row, under any filter.
foreach(filter "*" "lost_row.table/first")
    execute_process(COMMAND ${LOST_ROW} --gtest_filter=${filter} OUTPUT_VARIABLE output
                    ERROR_VARIABLE output RESULT_VARIABLE status)
    if(status EQUAL 0 OR NOT output MATCHES "lost_row\.table: 2 tests registered for a table of 3 rows")
        list(APPEND bad "a table registration that lost a row, --gtest_filter=${filter}: "
                        "table_test.h's guard did not fail it\n${output}")
    endif()
endforeach()
if(bad)
    list(JOIN bad "\n  " bad)
    message(FATAL_ERROR "run-tables:\n  ${bad}\n${output}")
endif()
message(STATUS "run-tables fails on a table left out (${tables}), on a case left out and on a "
               "table whose every case was skipped; a lost row fails its program")
