# The README's tables say what their sources say: the prerequisites what
# the setup script installs, and the table of library differences what the
# command-line tests expect of each library.
#   -DREADME=... -DSETUP=scripts/install-deps -DDRIVER=dotquad_cli_test
file(STRINGS ${README} lines ENCODING UTF-8)

function(require_row start end what)
    foreach(line IN LISTS lines)
        string(FIND "${line}" "${start}" at)
        string(LENGTH "${line}" length)
        string(LENGTH "${end}" end_length)
        if(at EQUAL 0 AND length GREATER_EQUAL end_length)
            math(EXPR tail "${length} - ${end_length}")
            string(SUBSTRING "${line}" ${tail} -1 line_end)
            if(line_end STREQUAL end)
                return()
            endif()
        endif()
    endforeach()
    message(SEND_ERROR "README: no row '${start}...${end}' for ${what}")
endfunction()

execute_process(COMMAND bash ${SETUP} --list OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" groups "${groups}")
foreach(group IN LISTS groups)
    string(REGEX MATCH "^([^:]+): (.*)$" group "${group}")
    string(REPLACE " " "` `" packages "${CMAKE_MATCH_2}")
    # The row has a third column, whose text is free.
    require_row("| `${CMAKE_MATCH_1}` | `${packages}` | " "|" "the setup group ${CMAKE_MATCH_1}")
endforeach()

execute_process(COMMAND ${DRIVER} --library-table OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${rows}")
if(NOT rows)
    message(SEND_ERROR "the driver's table of library differences is empty")
endif()
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^\t]*)\t(.*)$" row "${row}")
    require_row("| `${CMAKE_MATCH_1}`" " ${CMAKE_MATCH_2}" "the text '${CMAKE_MATCH_1}'")
endforeach()
