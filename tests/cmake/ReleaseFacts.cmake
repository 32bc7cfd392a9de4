# What a check expects of an artifact, read from the release's one source,
# debian/changelog, by Debian's own parser rather than by the build:
# EXPECTED_VERSION (the package's, as dpkg gives it), EXPECTED_UPSTREAM
# (its upstream part: no epoch, no Debian revision), EXPECTED_EPOCH (the
# release time), EXPECTED_DATE (YYYY-MM-DD, UTC) and EXPECTED_TIME
# (YYYY-MM-DD HH:MM:SS, UTC).
#   -DCHANGELOG=.../debian/changelog
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
foreach(field Version Timestamp)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} -S ${field}
                    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(EXPECTED_VERSION ${Version})
string(REGEX REPLACE "^[0-9]+:" "" EXPECTED_UPSTREAM "${Version}")
string(REGEX REPLACE "-[^-]*$" "" EXPECTED_UPSTREAM "${EXPECTED_UPSTREAM}")
set(EXPECTED_EPOCH ${Timestamp})
# string(TIMESTAMP) shows SOURCE_DATE_EPOCH when it is set.
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(was_set 0)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(was_set 1)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${EXPECTED_EPOCH})
string(TIMESTAMP EXPECTED_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP EXPECTED_TIME "%Y-%m-%d %H:%M:%S" UTC)
if(was_set)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
