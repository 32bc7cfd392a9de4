# Run by cpack on the zip it made: strip-nondeterminism sorts the entries,
# drops the builder's uid and gid and sets every time, in UTC, to
# SOURCE_DATE_EPOCH, or to the release date's when that is unset or empty.
find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CPACK_DOTQUAD_CHANGELOG} -STimestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${zip}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
