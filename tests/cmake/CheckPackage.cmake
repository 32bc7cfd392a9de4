# Makes the Debian package and checks what it holds, without installing it.
#   -DCPACK=... -DDPKG_DEB=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -DVERSION=x.y.z
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT} OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB deb ${OUT}/*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUT}, found: ${deb}")
endif()

execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" files "${listing}")
string(REPLACE "\n" "" files "${files}")
if(NOT files STREQUAL "./usr/bin/dotquad;./usr/share/man/man1/dotquad.1")
    message(FATAL_ERROR "package files: ${files}\n${listing}")
endif()

foreach(field Package Version Maintainer Depends)
    execute_process(COMMAND ${DPKG_DEB} -f ${deb} ${field} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "dotquad" OR NOT Version STREQUAL "${VERSION}")
    message(FATAL_ERROR "package is ${Package} ${Version}, expected dotquad ${VERSION}")
endif()
if(NOT Maintainer MATCHES ".+ <.+@.+>")
    message(FATAL_ERROR "no maintainer: '${Maintainer}'")
endif()
if(NOT Depends MATCHES "^libc6 \\(>= [0-9.]+\\)$")
    message(FATAL_ERROR "expected a dependency on the C library alone, got '${Depends}'")
endif()
