# tests/driver/run-tables fails on a run that leaves out a table, and on one
# that leaves out a single case of a table, and says which: the driver is
# run with a filter that keeps one table alone, and with one that leaves
# out one case of that table and nothing else.
#   -DRUN_TABLES=.../run-tables -DDRIVER=.../dotquad_cli_test
#   -DARGS=--tool=...;--libc=...   the driver's arguments
#   -DTABLE=argument_count/usage   the table the filters keep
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
set(expected_0 "${TABLE}: ${count} of ${count} cases passed")
set(expected_1 "${TABLE}: ${kept} of ${count} cases passed\n${TABLE}: not every case passed")
foreach(other IN LISTS tables)
    list(APPEND expected_0 "${other}: 0 of ${count_${other}} cases passed\n${other}: no case ran")
    list(APPEND expected_1 "${other}: ${count_${other}} of ${count_${other}} cases passed")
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
if(bad)
    list(JOIN bad "\n  " bad)
    message(FATAL_ERROR "run-tables:\n  ${bad}\n${output}")
endif()
message(STATUS "run-tables fails on a table left out (${tables}) and on a case left out")
