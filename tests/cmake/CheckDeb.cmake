# One architecture's .deb as dpkg-buildpackage made it: its name, files,
# fields and times, and the tool in it, which is unpacked into OUT for the
# command-line tables.
#   -DDIR=folder with the .debs -DARCH=amd64 -DOUT=dir -DCHANGELOG=...
#   -DDPKG_DEB=... -DREADELF=... -DOBJDUMP=...
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
set(deb ${DIR}/dotquad_${EXPECTED_FILE_VERSION}_${ARCH}.deb)
if(NOT EXISTS ${deb})
    file(GLOB made ${DIR}/*.deb)
    message(FATAL_ERROR "no ${deb}; the folder has: ${made}")
endif()

execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" files "${listing}")
string(REPLACE "\n" "" files "${files}")
set(expected ./usr/bin/dotquad ./usr/share/doc/dotquad/changelog.Debian.gz
             ./usr/share/doc/dotquad/copyright ./usr/share/lintian/overrides/dotquad
             ./usr/share/man/man1/dotquad.1.gz)
if(EXPECTED_BINARY_ONLY) # a binNMU's entry is in a changelog of its architecture
    string(REGEX REPLACE "([^;]*/changelog[^;/]*)\\.gz" "\\1.${ARCH}.gz;\\1.gz" expected "${expected}")
endif()
if(NOT files STREQUAL expected)
    message(SEND_ERROR "package files: ${files}\nexpected: ${expected}\n${listing}")
endif()

foreach(field Package Version Depends Section Architecture Multi-Arch)
    execute_process(COMMAND ${DPKG_DEB} -f ${deb} ${field} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "dotquad" OR NOT Version STREQUAL EXPECTED_VERSION
   OR NOT Architecture STREQUAL ARCH)
    message(SEND_ERROR "${deb} is ${Package} ${Version} ${Architecture}")
endif()
if(NOT Depends MATCHES "^libc6 \\(>= [0-9.]+\\)$")
    message(SEND_ERROR "expected a dependency on the C library alone, got '${Depends}'")
endif()
if(NOT Section STREQUAL "net")
    message(SEND_ERROR "Section is '${Section}', expected net")
endif()
# The package's one interface is a program, whatever its architecture (its
# files above: the tool and texts), so a package of any architecture
# satisfies a dependency on it.
if(NOT Multi-Arch STREQUAL "foreign")
    message(SEND_ERROR "Multi-Arch is '${Multi-Arch}', expected foreign: the package holds a program "
                       "and texts, and no library")
endif()

# Every time in the package is the release's: the ar members' (the mtime
# field of each 60-byte member header, after the 8-byte magic), and those
# of both tar archives.
file(SIZE ${deb} length)
set(offset 8)
while(offset LESS length)
    math(EXPR mtime_at "${offset} + 16")
    math(EXPR size_at "${offset} + 48")
    file(READ ${deb} mtime OFFSET ${mtime_at} LIMIT 12)
    file(READ ${deb} size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${mtime}" mtime)
    string(STRIP "${size}" size)
    if(NOT mtime STREQUAL EXPECTED_EPOCH)
        message(SEND_ERROR "an ar member of ${deb} has the time ${mtime}, not ${EXPECTED_EPOCH}")
    endif()
    math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
endwhile()
foreach(part --fsys-tarfile --ctrl-tarfile)
    execute_process(COMMAND ${DPKG_DEB} ${part} ${deb}
                    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C tar -tv --full-time --utc
                    OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
    # A time read off every member's line, or the check would pass on the
    # lines it cannot read.
    string(REGEX MATCHALL "[^\n]+" lines "${members}")
    string(REGEX MATCHALL " [0-9-]+ [0-9:]+ [^\n]+" times "${members}")
    list(LENGTH lines member_count)
    list(LENGTH times time_count)
    if(member_count EQUAL 0 OR NOT time_count EQUAL member_count)
        message(SEND_ERROR "${deb} (${part}): ${time_count} times read off ${member_count} members:\n"
                           "${members}")
    endif()
    list(FILTER times EXCLUDE REGEX "^ ${EXPECTED_TIME} ")
    if(times)
        message(SEND_ERROR "${deb} (${part}) has times other than ${EXPECTED_TIME}: ${times}")
    endif()
endforeach()

# The packaged tool: stripped, and built for the package's architecture.
file(REMOVE_RECURSE ${OUT} ${OUT}-dbgsym)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${OUT} COMMAND_ERROR_IS_FATAL ANY)
set(tool ${OUT}/usr/bin/dotquad)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${READELF} -W --file-header
                        --section-headers ${tool}
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\] \\.(symtab|debug_[a-z_]+|comment) " unstripped "${elf}")
if(unstripped)
    message(SEND_ERROR "the packaged tool is not stripped: ${unstripped}")
endif()
# Debian's name for each ELF machine the tool is built for.
set(arch_of_Advanced_Micro_Devices_X86-64 amd64)
set(arch_of_Intel_80386 i386)
set(arch_of_AArch64 arm64)
set(arch_of_ARM armhf)
set(arch_of_IBM_S/390 s390x)
string(REGEX MATCH "Machine: +([^\n]+)" machine "${elf}")
string(REPLACE " " "_" machine "${CMAKE_MATCH_1}")
if(NOT DEFINED arch_of_${machine})
    message(SEND_ERROR "no Debian architecture known for the machine '${CMAKE_MATCH_1}'")
elseif(NOT ARCH STREQUAL arch_of_${machine})
    message(SEND_ERROR "the package is for ${ARCH}, its tool for ${arch_of_${machine}}")
endif()

# hardening-check reads the rest of the hardening (package.hardening_ARCH);
# main's end-branch instruction on x86 is found through the package's debug
# symbols.
set(dbgsym ${DIR}/dotquad-dbgsym_${EXPECTED_FILE_VERSION}_${ARCH}.deb)
execute_process(COMMAND ${DPKG_DEB} -x ${dbgsym} ${OUT}-dbgsym COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE symbols ${OUT}-dbgsym/usr/lib/debug/*.debug)
list(LENGTH symbols count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${dbgsym} holds ${count} debug files, not the tool's one: ${symbols}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${tool} -DSYMBOLS=${symbols} -DREADELF=${READELF}
                        -DOBJDUMP=${OBJDUMP} -P ${CMAKE_CURRENT_LIST_DIR}/CheckEndBranch.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "the packaged tool has no control-flow protection")
endif()
