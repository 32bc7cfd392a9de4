# A package build's log, as sbuild or dpkg-buildpackage wrote it: the test
# suite ran and passed unless the build asked for none (nocheck in
# DEB_BUILD_OPTIONS or a nocheck build profile), and then it did not run.
# The native build must run it. The one reading of a build log's test
# verdict, for the package checks and for every script that builds the
# package (tests/cmake/CheckBuildLogCases.cmake holds it to its cases).
#   -DLOG=.../dotquad_VERSION_ARCH.build -DNATIVE=ON|OFF
#   [-DBUILD_OPTIONS=...] the DEB_BUILD_OPTIONS of a build whose log does
#   not list them (dpkg-buildpackage's own; sbuild's log does)
if(NOT EXISTS ${LOG})
    message(FATAL_ERROR "no build log ${LOG}")
endif()
file(READ ${LOG} text)
# What was asked: the profiles in the log's heading, dpkg-buildpackage's
# command line, and the environment sbuild lists before it.
string(REGEX MATCHALL "\n(Build Profiles:|Command: dpkg-buildpackage|DEB_BUILD_OPTIONS=|DEB_BUILD_PROFILES=)[^\n]*"
       asked "${text}")
if(DEFINED BUILD_OPTIONS)
    string(APPEND asked "\nDEB_BUILD_OPTIONS=${BUILD_OPTIONS}")
endif()
set(nocheck OFF)
if(asked MATCHES "[ =,]nocheck([ ,;]|$)")
    set(nocheck ON)
endif()
string(REGEX MATCH "\n100% tests passed, 0 tests failed out of [1-9][0-9]*\n" summary "${text}")
if(NATIVE AND nocheck)
    message(FATAL_ERROR "${LOG}: the native build was asked not to run the test suite:${asked}")
elseif(NOT nocheck AND NOT summary)
    message(FATAL_ERROR "${LOG}: no ctest summary; the package build ran no test suite")
elseif(nocheck AND summary)
    message(FATAL_ERROR "${LOG}: the build ran the test suite though asked not to")
endif()
string(STRIP "${summary}" summary)
string(REPLACE "\n" " | " asked "${asked}")
message(STATUS "${LOG}: ${summary}${asked}")
