# A cross build registers one test per table of the command-line driver,
# from a list in Driver.cmake; every table the driver has must be on it,
# or the tool would not be held to that table on the target.
#   -DDRIVER=.../dotquad_cli_test -DSUITES=real_library/conversion;...
execute_process(COMMAND ${DRIVER} --gtest_list_tests OUTPUT_VARIABLE listing
                COMMAND_ERROR_IS_FATAL ANY)
# A suite's line is its name and a dot; its tests' lines are indented.
string(REGEX MATCHALL "[^\n]+" found "${listing}")
list(FILTER found INCLUDE REGEX "^[^ ].*\\.$")
list(TRANSFORM found REPLACE "\\.$" "")
list(SORT found)
set(registered ${SUITES})
list(SORT registered)
if(NOT found)
    message(FATAL_ERROR "${DRIVER} lists no table:\n${listing}")
elseif(NOT found STREQUAL registered)
    message(FATAL_ERROR "the driver's tables are ${found}; the build registers ${registered}")
endif()
message(STATUS "every table registered: ${found}")
