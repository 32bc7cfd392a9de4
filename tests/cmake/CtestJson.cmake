# Reading one test of `ctest --show-only=json-v1`: each string(JSON) query
# parses its whole text again, so a test's own object is read out once
# (ctest_json_tests) and queried here.

# ctest_json_tests(JSON PREFIX): the number of tests in PREFIX_count and
# the text of test I in PREFIX_I, I from 0. Taking each out with its own
# query (GET tests I) would parse the whole list once for each test, so
# the list, as CMake writes it back (each element opening and closing on a
# line of its own at the least indent, and no raw line break in a string),
# is cut at those lines: each piece must parse, as an object with a name,
# and the pieces must make up the whole list. Where CMake writes it
# otherwise, each is taken with its own query.
function(ctest_json_tests json prefix)
    string(JSON count LENGTH "${json}" tests)
    set(${prefix}_count ${count} PARENT_SCOPE)
    if(count EQUAL 0)
        return()
    endif()
    string(JSON rest GET "${json}" tests)
    set(taken 0)
    if(rest MATCHES "^\\[\n([ \t]+)\\{")
        set(indent "${CMAKE_MATCH_1}")
        string(LENGTH "\n${indent}}" closing)
        while(taken LESS count)
            string(FIND "${rest}" "\n${indent}{" start)
            string(FIND "${rest}" "\n${indent}}" end)
            if(start EQUAL -1 OR end LESS start)
                break()
            endif()
            math(EXPR length "${end} + ${closing} - ${start}")
            string(SUBSTRING "${rest}" ${start} ${length} test)
            string(JSON name ERROR_VARIABLE bad GET "${test}" name)
            if(bad)
                break()
            endif()
            math(EXPR after "${start} + ${length}")
            string(SUBSTRING "${rest}" ${after} -1 rest)
            set(${prefix}_${taken} "${test}" PARENT_SCOPE)
            math(EXPR taken "${taken} + 1")
        endwhile()
    endif()
    if(taken EQUAL count AND rest MATCHES "^[ \t\n]*\\][ \t\n]*$")
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON test GET "${json}" tests ${i})
        set(${prefix}_${i} "${test}" PARENT_SCOPE)
    endforeach()
endfunction()

# ctest_json_property(TEST NAME OUT): the value of the test's property NAME
# (a JSON text where it is a list), or empty where it has none.
function(ctest_json_property test name out)
    set(${out} "" PARENT_SCOPE)
    string(JSON count ERROR_VARIABLE none LENGTH "${test}" properties)
    if(none OR count EQUAL 0)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(p RANGE ${last})
        string(JSON property GET "${test}" properties ${p} name)
        if(property STREQUAL name)
            string(JSON value GET "${test}" properties ${p} value)
            set(${out} "${value}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()
