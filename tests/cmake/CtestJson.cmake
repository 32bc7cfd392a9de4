# Reading one test of `ctest --show-only=json-v1`: each string(JSON) query
# parses its whole text again, so a test's own object is read out once
# (string(JSON TEST GET "${json}" tests INDEX)) and queried here.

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
