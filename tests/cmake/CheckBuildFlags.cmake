# A package build's log: every compile line carries all of dpkg-buildflags'
# CXXFLAGS and CPPFLAGS (which debhelper hands CMake as its CXXFLAGS), each
# as one run in dpkg-buildflags' order, and its last optimisation option is
# dpkg-buildflags' own (-O2, or -O0 with noopt), so that nothing the build
# adds after them chooses another. What dpkg-buildflags gives is asked of
# this machine's dpkg-buildflags with the project's hardening and nothing
# else, for the log's architecture and the DEB_BUILD_OPTIONS of its
# .buildinfo: not through debian/rules, whose own additions would then
# pass for dpkg-buildflags'. A log whose build root had another release of
# dpkg-dev (sbuild lists its version) is skipped, since the flags differ
# between releases. The Linux tool's sources (cmake/DotquadSources.cmake)
# are exactly the project's sources on the lines.
#   -DLOG=.../dotquad_VERSION_ARCH.build -DARCH=amd64 -DOUT=dir
#   -DSOURCE_DIR=... the tree that was built (or -DSOURCES=TREE/src)
#   [-DBUILDDIR=dir] the build's folder, as the log names it
#                    (default /<<PKGBUILDDIR>>, sbuild's)
#   [-DBUILD_OPTIONS=...] DEB_BUILD_OPTIONS, for a log without a .buildinfo
#
# The hardening that debian/rules exports as DEB_BUILD_MAINT_OPTIONS, and
# the flags it adds of its own (DEB_*FLAGS_MAINT_*): none. A change to
# either in the rules must be made here too, or the check fails.
set(maint_options "hardening=+all")
set(maint_flags "")
if(NOT EXISTS ${LOG})
    message(FATAL_ERROR "no build log ${LOG}")
endif()
if(NOT DEFINED BUILDDIR)
    set(BUILDDIR "/<<PKGBUILDDIR>>")
endif()
file(READ ${LOG} text)
string(REPLACE ";" "\\;" text "${text}")

string(REGEX MATCH "\nToolchain package versions:[^\n]* dpkg-dev_([0-9]+\\.[0-9]+)" root_dpkg "${text}")
if(root_dpkg)
    set(root_dpkg ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query -W -f=\${Version} dpkg-dev OUTPUT_VARIABLE host_dpkg
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" host_dpkg "${host_dpkg}")
    if(NOT host_dpkg STREQUAL root_dpkg)
        message(STATUS "skipped: ${LOG} was built with dpkg-dev ${root_dpkg}, and this machine's "
                       "dpkg-buildflags is ${host_dpkg}'s")
        return()
    endif()
endif()
# What the build was asked: the environment that dpkg-genbuildinfo
# recorded in the .buildinfo, which sbuild shows in the log.
if(NOT DEFINED BUILD_OPTIONS)
    string(REGEX MATCH "\nEnvironment:\n( [^\n]*\n)*" environment "${text}")
    if(NOT environment)
        message(FATAL_ERROR "${LOG} shows no .buildinfo's Environment: no DEB_BUILD_OPTIONS to "
                            "ask dpkg-buildflags with")
    endif()
    set(BUILD_OPTIONS "")
    if(environment MATCHES "\n DEB_BUILD_OPTIONS=\"([^\"\n]*)\"")
        set(BUILD_OPTIONS "${CMAKE_MATCH_1}")
    endif()
endif()

# dpkg-buildflags maps the folder it runs in (reproducible=+fixfilepath).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(flags CXXFLAGS CPPFLAGS)
    execute_process(COMMAND env -i PATH=$ENV{PATH} HOME=${OUT} LC_ALL=C DEB_HOST_ARCH=${ARCH}
                            "DEB_BUILD_OPTIONS=${BUILD_OPTIONS}"
                            "DEB_BUILD_MAINT_OPTIONS=${maint_options}" ${maint_flags}
                            dpkg-buildflags --get ${flags}
                    WORKING_DIRECTORY ${OUT} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "${OUT}" "${BUILDDIR}" value "${value}")
    separate_arguments(${flags} UNIX_COMMAND "${value}")
endforeach()
set(expected ${CXXFLAGS} ${CPPFLAGS})
set(levels ${CXXFLAGS})
list(FILTER levels INCLUDE REGEX "^-O")
if(NOT levels)
    message(FATAL_ERROR "dpkg-buildflags' CXXFLAGS name no optimisation: ${CXXFLAGS}")
endif()
list(GET levels -1 level)

# ninja -v prints each command whole, on one line.
string(REGEX MATCHALL "\n[^\n]* -c [^\n]*" lines "${text}")
set(count 0)
set(bad "")
set(compiled "")
foreach(line IN LISTS lines)
    separate_arguments(tokens UNIX_COMMAND "${line}")
    list(FIND tokens -c at)
    if(at EQUAL -1)
        continue()
    endif()
    math(EXPR at "${at} + 1")
    list(GET tokens ${at} source)
    if(NOT source MATCHES "\\.(cpp|cc|cxx|c)$")
        continue()
    endif()
    math(EXPR count "${count} + 1")
    list(APPEND compiled ${source})
    # Each set whole and in dpkg-buildflags' order: the project's own
    # hardening repeats some of its flags earlier on the line.
    set(missing "")
    list(JOIN tokens "\t" joined)
    foreach(flags CXXFLAGS CPPFLAGS)
        list(JOIN ${flags} "\t" run)
        string(FIND "\t${joined}\t" "\t${run}\t" found)
        if(${flags} AND found EQUAL -1)
            list(APPEND missing "${flags} (${${flags}})")
        endif()
    endforeach()
    set(given ${tokens})
    list(FILTER given INCLUDE REGEX "^-O")
    if(missing)
        list(JOIN missing " " missing)
        list(APPEND bad "${source} lacks ${missing}")
    elseif(NOT given)
        list(APPEND bad "${source} has no optimisation option")
    else()
        list(GET given -1 last)
        if(NOT last STREQUAL level)
            list(JOIN given " " given)
            list(APPEND bad "${source}: the last optimisation option is ${last}, not "
                            "dpkg-buildflags' ${level} (${given})")
        endif()
    endif()
endforeach()

# The Linux tool's sources, from the list the build reads, and the
# project's sources that the lines compile (the tests' are in tests/).
if(NOT DEFINED SOURCE_DIR)
    if(NOT DEFINED SOURCES)
        message(FATAL_ERROR "no -DSOURCE_DIR, the tree that was built")
    endif()
    get_filename_component(SOURCE_DIR ${SOURCES} DIRECTORY)
endif()
set(list_file ${SOURCE_DIR}/cmake/DotquadSources.cmake)
if(NOT EXISTS ${list_file})
    message(FATAL_ERROR "no ${list_file}, the list of the tool's sources")
endif()
include(${list_file})
set(sources ${dotquad_flow_sources} ${dotquad_posix_sources})
list(REMOVE_DUPLICATES sources)
list(SORT sources)
set(compiled_sources "")
foreach(file IN LISTS compiled)
    string(FIND "${file}" "${BUILDDIR}/src/" at)
    if(at EQUAL 0)
        file(RELATIVE_PATH file ${BUILDDIR} ${file})
        list(APPEND compiled_sources ${file})
    endif()
endforeach()
list(REMOVE_DUPLICATES compiled_sources)
list(SORT compiled_sources)
if(NOT sources)
    message(FATAL_ERROR "${list_file} names no source")
elseif(NOT compiled_sources STREQUAL sources)
    list(JOIN sources " " sources)
    list(JOIN compiled_sources " " compiled_sources)
    list(APPEND bad "the lines compile ${compiled_sources}, not the tool's ${sources}")
endif()

list(JOIN expected " " expected)
if(bad)
    list(JOIN bad "\n  " bad)
    message(FATAL_ERROR "${LOG}, DEB_BUILD_OPTIONS='${BUILD_OPTIONS}', dpkg-buildflags for ${ARCH}: "
                        "${expected}\n  ${bad}")
endif()
message(STATUS "${LOG}: ${count} compile lines, each with dpkg-buildflags' flags for ${ARCH} "
               "(${expected}) and ${level} last")
