# What a check expects of an artifact, read from the release's one source,
# debian/changelog, by Debian's own parser rather than by the build:
# EXPECTED_VERSION (the full Debian version, as the .deb carries it),
# EXPECTED_FILE_VERSION (without its epoch, as Debian's file names carry
# it), EXPECTED_UPSTREAM (the upstream version, which the build's own
# artifacts carry), EXPECTED_DATE (the release date, YYYY-MM-DD, UTC),
# EXPECTED_EPOCH (the time every artifact carries) and EXPECTED_TIME (it
# as YYYY-MM-DD HH:MM:SS, UTC), EXPECTED_SUITE (the entry's distribution);
# EXPECTED_BINARY_ONLY is "yes" for a binNMU.
#   -DCHANGELOG=.../debian/changelog
#   [-DEPOCH=seconds] the time the artifacts carry when it is not the
#                     release's: a build with SOURCE_DATE_EPOCH set
# The checks' own reading, apart from the release's (scripts/release-facts.sh)
# and the build's (cmake/DotquadRelease.cmake): one derivation for every check.
# One run of the parser for every field: the newest entry's fields, one a
# line (only Changes goes on to lines that start with a space).
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} OUTPUT_VARIABLE newest_entry
                COMMAND_ERROR_IS_FATAL ANY)
foreach(field Version Timestamp Distribution Binary-Only)
    set(${field} "")
    if("\n${newest_entry}" MATCHES "\n${field}: ([^\n]+)")
        set(${field} "${CMAKE_MATCH_1}")
    endif()
endforeach()
# Every entry has these three; Binary-Only, only a binNMU's.
if(Version STREQUAL "" OR Timestamp STREQUAL "" OR Distribution STREQUAL "")
    message(FATAL_ERROR "dpkg-parsechangelog gives no Version, Timestamp or Distribution for "
                        "${CHANGELOG}")
endif()
set(EXPECTED_VERSION ${Version})
set(EXPECTED_SUITE ${Distribution})
set(EXPECTED_BINARY_ONLY "${Binary-Only}")
# deb-version(7): [epoch:]upstream[-revision]. A native version has no
# revision, and carries the NMU, stable, backport and binNMU suffixes that
# would otherwise be in it.
string(REGEX REPLACE "^[0-9]+:" "" EXPECTED_FILE_VERSION "${Version}")
string(FIND "${EXPECTED_FILE_VERSION}" "-" hyphen REVERSE)
if(hyphen EQUAL -1)
    string(REGEX REPLACE "(\\+b[0-9]+|\\+nmu[0-9]+|\\+deb[0-9]+u[0-9]+|~bpo[0-9]+\\+[0-9]+)+$" ""
                         EXPECTED_UPSTREAM "${EXPECTED_FILE_VERSION}")
else()
    string(SUBSTRING "${EXPECTED_FILE_VERSION}" 0 ${hyphen} EXPECTED_UPSTREAM)
endif()
set(EXPECTED_EPOCH ${Timestamp})
if(DEFINED EPOCH)
    set(EXPECTED_EPOCH ${EPOCH})
endif()
# string(TIMESTAMP) shows SOURCE_DATE_EPOCH when it is set.
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(was_set 0)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(was_set 1)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${Timestamp})
string(TIMESTAMP EXPECTED_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} ${EXPECTED_EPOCH})
string(TIMESTAMP EXPECTED_TIME "%Y-%m-%d %H:%M:%S" UTC)
if(was_set)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
