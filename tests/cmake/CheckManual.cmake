# The manual page renders without a warning, in the C locale, and its
# heading carries the release's date and version.
#   -DMAN=... -DPAGE=... -DCHANGELOG=...
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
# troff refuses an empty SOURCE_DATE_EPOCH, which the convention reads as
# unset.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
# man runs without a library that a builder preloads into every process
# (libfaketime, under reprotest's time variation), whose warnings on
# standard error are not the page's, and which man's sandbox makes fail.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD LC_ALL=C LANG=C
                        ${MAN} --warnings -l ${PAGE}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${PAGE}: ${failed}\n${warnings}")
endif()
if(NOT text MATCHES "SEE ALSO")
    message(FATAL_ERROR "${PAGE} rendered to nothing useful:\n${text}")
endif()
file(STRINGS ${PAGE} heading REGEX "^\\.TH " LIMIT_COUNT 1)
set(expected ".TH DOTQUAD 1 ${EXPECTED_DATE} \"dotquad ${EXPECTED_UPSTREAM}\" \"User Commands\"")
if(NOT heading STREQUAL expected)
    message(FATAL_ERROR "${PAGE}: the heading is\n  ${heading}\nexpected\n  ${expected}")
endif()
