# A package build's log, as sbuild wrote it: the test suite ran and passed
# unless the build asked for none (nocheck in DEB_BUILD_OPTIONS or a nocheck
# build profile), and then it did not run. The native build must run it.
#   -DLOG=.../dotquad_VERSION_ARCH.build -DNATIVE=ON|OFF
if(NOT EXISTS ${LOG})
    message(FATAL_ERROR "no build log ${LOG}")
endif()
file(READ ${LOG} text)
# What was asked: the profiles in the log's heading, dpkg-buildpackage's
# command line, and the environment sbuild lists before it.
string(REGEX MATCHALL "\n(Build Profiles:|Command: dpkg-buildpackage|DEB_BUILD_OPTIONS=|DEB_BUILD_PROFILES=)[^\n]*"
       asked "${text}")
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
