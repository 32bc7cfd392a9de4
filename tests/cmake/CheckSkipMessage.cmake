# A check that configure leaves out, or whose rows it will skip, is
# announced in the one form the README promises (its "`-- NAME: skipped:
# REASON`"), by dotquad_skipped and by dotquad_find_tool through it, with no
# CMake warning; with DOTQUAD_REQUIRE_ALL_CHECKS a missing tool fails
# instead. Each row runs Register.cmake's functions in a script of its own.
#   -DREADME=README.md -DREGISTER=tests/cmake/Register.cmake -DWORK=scratch folder
cmake_minimum_required(VERSION 3.25)
file(READ ${README} readme)
if(NOT readme MATCHES "`-- NAME: skipped: REASON`")
    message(FATAL_ERROR "${README} promises no skip line of the form `-- NAME: skipped: REASON`")
endif()
# What a row calls | must it pass | the NAME and REASON of the line it must print, or none
set(rows
    "dotquad_skipped(docs.probe \"the probe's reason\")|pass|docs.probe|the probe's reason"
    "dotquad_find_tool(PROBE dotquad-no-such-tool package.probe)|pass|package.probe|dotquad-no-such-tool is not installed"
    "dotquad_find_tool(PROBE ${CMAKE_COMMAND} package.probe)|pass||"
    "set(DOTQUAD_REQUIRE_ALL_CHECKS ON)\ndotquad_find_tool(PROBE dotquad-no-such-tool package.probe)|fail||")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(index 0)
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 call)
    list(GET row 1 want)
    list(GET row 2 name)
    list(GET row 3 reason)
    math(EXPR index "${index} + 1")
    file(WRITE ${WORK}/${index}.cmake "cmake_minimum_required(VERSION 3.25)\ninclude(${REGISTER})\n${call}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/${index}.cmake
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
    set(said "${out}${err}")
    set(got pass)
    if(failed)
        set(got fail)
    endif()
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${call}: should ${want}, and did not:\n${said}")
    endif()
    if(said MATCHES "CMake Warning")
        message(SEND_ERROR "${call}: a CMake warning, where the README promises a plain line:\n${said}")
    endif()
    if(NOT name STREQUAL "")
        string(FIND "${said}" "\n-- ${name}: skipped: ${reason}\n" at)
        string(FIND "${said}" "-- ${name}: skipped: ${reason}\n" first)
        if(at EQUAL -1 AND NOT first EQUAL 0)
            message(SEND_ERROR "${call}: no line '-- ${name}: skipped: ${reason}', the README's form:\n${said}")
        endif()
    elseif(want STREQUAL "pass" AND said MATCHES "skipped")
        message(SEND_ERROR "${call}: says a skip where there is none:\n${said}")
    endif()
    message(STATUS "${call}: ${got}, as it should")
endforeach()
