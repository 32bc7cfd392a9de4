# Makes the Debian package and checks what it holds, without installing it.
#   -DCPACK=... -DDPKG_DEB=... -DREADELF=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir
#   -DVERSION=x.y.z -DFORTIFY=ON|OFF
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
set(expected ./usr/bin/dotquad ./usr/share/doc/dotquad/changelog.gz
             ./usr/share/doc/dotquad/copyright ./usr/share/man/man1/dotquad.1.gz)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "package files: ${files}\nexpected: ${expected}\n${listing}")
endif()

foreach(field Package Version Maintainer Depends Section Architecture)
    execute_process(COMMAND ${DPKG_DEB} -f ${deb} ${field} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "dotquad" OR NOT Version STREQUAL "${VERSION}")
    message(SEND_ERROR "package is ${Package} ${Version}, expected dotquad ${VERSION}")
endif()
if(NOT Maintainer MATCHES ".+ <.+@.+>")
    message(SEND_ERROR "no maintainer: '${Maintainer}'")
endif()
if(NOT Depends MATCHES "^libc6 \\(>= [0-9.]+\\)$")
    message(SEND_ERROR "expected a dependency on the C library alone, got '${Depends}'")
endif()
if(NOT Section STREQUAL "net")
    message(SEND_ERROR "Section is '${Section}', expected net")
endif()

# The packaged tool itself: stripped, and built for the package's
# architecture.
set(unpacked ${OUT}/unpacked)
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
set(tool ${unpacked}/usr/bin/dotquad)
execute_process(COMMAND ${READELF} -W --file-header --section-headers ${tool}
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\] \\.(symtab|debug_[a-z_]+|comment) " unstripped "${elf}")
if(unstripped)
    message(SEND_ERROR "the packaged tool is not stripped: ${unstripped}")
endif()
# Debian's name for each ELF machine the tool is built for.
set(arch_of_Advanced_Micro_Devices_X86-64 amd64)
set(arch_of_Intel_80386 i386)
set(arch_of_AArch64 arm64)
set(arch_of_IBM_S/390 s390x)
string(REGEX MATCH "Machine: +([^\n]+)" machine "${elf}")
string(REPLACE " " "_" machine "${CMAKE_MATCH_1}")
if(NOT DEFINED arch_of_${machine})
    message(SEND_ERROR "no Debian architecture known for the machine '${CMAKE_MATCH_1}'")
elseif(NOT Architecture STREQUAL arch_of_${machine})
    message(SEND_ERROR "Architecture is ${Architecture}, the tool is built for ${arch_of_${machine}}")
endif()

# And as hardened as the tool in the build tree.
execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${tool} -DREADELF=${READELF} -DFORTIFY=${FORTIFY}
                        -P ${CMAKE_CURRENT_LIST_DIR}/CheckLinuxHardening.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "the packaged tool is not hardened")
endif()
