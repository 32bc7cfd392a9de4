# The manual page as plain text with CR LF line ends, for the Windows zip,
# where there is no man: groff's ASCII output without overstriking or
# escape sequences, in the C locale.
#   -DGROFF=... -DPAGE=dotquad.1 -DOUT=dotquad.txt
# troff refuses an empty SOURCE_DATE_EPOCH, which the convention reads as
# unset.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${GROFF} -man -Tascii -P-cbou -ww ${PAGE}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
if(NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff on ${PAGE}:\n${warnings}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
