# The manual page renders, and without a warning.
#   -DMAN=... -DPAGE=...
execute_process(COMMAND ${MAN} --warnings -l ${PAGE} OUTPUT_VARIABLE text ERROR_VARIABLE warnings
                RESULT_VARIABLE failed ENCODING UTF-8)
if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${PAGE}: ${failed}\n${warnings}")
endif()
if(NOT text MATCHES "SEE ALSO")
    message(FATAL_ERROR "${PAGE} rendered to nothing useful:\n${text}")
endif()
