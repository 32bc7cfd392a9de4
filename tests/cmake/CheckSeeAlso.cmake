# The manual's SEE ALSO names the socket library's functions the tool
# calls, as its own objects import them, and no other: a page for each
# inet_ function they import, and each page of section 3 one they import.
# The objects, not the binary: a static tool (klibc, dietlibc) holds the
# library's inet_ functions, the ones they call in turn among them.
#   -DPAGE=doc/dotquad.1.in -DOBJECTS=the tool's object files -DNM=nm
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} --undefined-only --format=posix ${OBJECTS} OUTPUT_VARIABLE imports
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]* U" imports "${imports}")
list(TRANSFORM imports REPLACE "^\n?([A-Za-z0-9_]+) U$" "\\1")
file(READ ${PAGE} page)
string(REGEX MATCH "\n\\.SH SEE ALSO\n(\\.BR [^\n]+\n)+" see_also "${page}")
string(REGEX MATCHALL "\\.BR [^ \n]+ \\(3\\)" pages "${see_also}")
list(TRANSFORM pages REPLACE "^\\.BR ([^ ]+) \\(3\\)$" "\\1")
set(calls ${imports})
list(FILTER calls INCLUDE REGEX "^inet_")
if(NOT calls)
    message(FATAL_ERROR "${OBJECTS} import no inet_ function: ${imports}")
endif()
foreach(call IN LISTS calls)
    if(NOT call IN_LIST pages)
        message(SEND_ERROR "the tool calls ${call}, which ${PAGE}'s SEE ALSO does not name")
    endif()
endforeach()
foreach(name IN LISTS pages)
    if(NOT name IN_LIST imports)
        message(SEND_ERROR "${PAGE}'s SEE ALSO names ${name}(3), which the tool does not call")
    endif()
endforeach()
message(STATUS "SEE ALSO: ${pages}; the tool calls ${calls}")
