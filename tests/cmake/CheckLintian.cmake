# lintian, pedantic, with info and experimental tags, has nothing to say of
# any upload: the source package and every architecture's binaries. Its
# verdict is lintian's own: --fail-on every level it shows. One set of
# flags for each release's lintian: Debian 12's here and in the package
# checks, Debian 13's and unstable's in fresh roots of their own
# (.ci/lintian-release). The uploads are the .changes that the release's
# folder holds, each one found there, and they must be the source's and
# one for each architecture the release is built for, no fewer and no
# others. A tag that does not apply is overridden in debian/, with its
# reason (lintian-overrides); the overrides lintian is told of must each be
# used, and each say why. That lintian shows the pedantic, info and
# experimental tags, and fails on them, is held too: a probe package made
# here, with a tag of each, is checked with the same flags and must show
# all three, and fail.
#   -DLINTIAN=... -DDIR=the release's folder -DCHANGELOG=... -DDPKG_DEB=...
#   -DOUT=dir
#   -DARCHES=amd64;arm64;... -DOVERRIDES=debian/source/lintian-overrides;...
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)

# The one set of flags: every level shown, and every level shown fails.
set(flags --pedantic -I -E --fail-on error,warning,info,pedantic,experimental)

# Standards-Version is the Policy of the suite the changelog names. Debian
# 12's lintian (2.116) is older than that Policy and says
# newer-standards-version, which is news of the lintian, not of the package:
# that tag alone is suppressed there. Every other tag fails on any lintian.
execute_process(COMMAND ${LINTIAN} --print-version OUTPUT_VARIABLE lintian_version
                COMMAND_ERROR_IS_FATAL ANY)
if(lintian_version VERSION_LESS 2.117)
    list(APPEND LINTIAN --suppress-tags newer-standards-version)
endif()
# The release is written to Debian 13's Policy (4.7.2) and to debhelper's
# compat 13, which Debian 12 builds with. A lintian newer than Debian 13's
# (2.122), unstable's, says what later Policy and debhelper changed: a
# newer Standards-Version, a newer compat, and the two fields that have
# become the defaults (which Debian 12's and 13's lintian want written).
# That is news of unstable, not of the package: those four tags alone are
# suppressed there, and every other tag of unstable's fails it too.
if(lintian_version VERSION_GREATER_EQUAL 2.123)
    list(APPEND LINTIAN --suppress-tags
         out-of-date-standards-version,package-uses-old-debhelper-compat-version,redundant-priority-optional-field,redundant-rules-requires-root-no-field)
endif()

if(NOT ARCHES)
    message(FATAL_ERROR "no architectures given: the release is built for some")
endif()
set(expected "")
foreach(arch IN ITEMS source LISTS ARCHES)
    list(APPEND expected dotquad_${EXPECTED_FILE_VERSION}_${arch}.changes)
endforeach()
list(SORT expected)
file(GLOB found RELATIVE ${DIR} ${DIR}/*.changes)
list(SORT found)
if(NOT found STREQUAL expected)
    list(LENGTH found count)
    list(LENGTH expected wanted)
    message(SEND_ERROR "${DIR} holds ${count} .changes (${found}); the release is "
                       "${wanted} uploads: ${expected}")
endif()

# The probe: an empty folder whose path repeats a segment (info and
# pedantic), in a package of an architecture with no file that needs one
# (experimental).
set(probe_root ${OUT}/lintian-probe)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${probe_root}/DEBIAN ${probe_root}/usr/share/lintian-probe/a/a)
file(WRITE ${probe_root}/DEBIAN/control "Package: lintian-probe\nVersion: 1.0-1\n"
     "Architecture: amd64\nMaintainer: probe <probe@example.org>\n"
     "Description: probe of lintian's display levels\n the package holds one empty folder\n")
execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${probe_root} ${OUT}/probe.deb
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The probe, with the same flags: it must show a tag of each level, and
# each of those tags alone must fail the run (lintian's status 2).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LINTIAN} ${flags} ${OUT}/probe.deb
                OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
string(REGEX MATCHALL "[^\n]+" lines "${tags}")
foreach(level P I X)
    set(probe_tag_${level} "")
endforeach()
foreach(line IN LISTS lines)
    if(line MATCHES "^([PIX]): lintian-probe: ([^ ]+)")
        set(level ${CMAKE_MATCH_1})
        if(probe_tag_${level} STREQUAL "")
            set(probe_tag_${level} ${CMAKE_MATCH_2})
        endif()
    endif()
endforeach()
foreach(level P I X)
    if(probe_tag_${level} STREQUAL "")
        message(SEND_ERROR "lintian showed no ${level}: tag of the probe, which has one: it does not "
                           "run pedantic (P), with info (I) and experimental (X) tags:\n${tags}${errors}")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LINTIAN} ${flags} --tags ${probe_tag_${level}}
                            ${OUT}/probe.deb
                    OUTPUT_VARIABLE tag_said ERROR_VARIABLE tag_errors RESULT_VARIABLE tag_status)
    if(NOT tag_status EQUAL 2)
        message(SEND_ERROR "lintian ${flags} does not fail on the probe's ${level}: tag "
                           "${probe_tag_${level}} alone (status ${tag_status}, not 2):\n${tag_said}${tag_errors}")
    endif()
endforeach()

set(changes_files ${found})
list(TRANSFORM changes_files PREPEND ${DIR}/)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LINTIAN} ${flags} ${changes_files}
                OUTPUT_VARIABLE said ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "lintian on ${found} (status ${failed}):\n${said}${errors}")
else()
    message(STATUS "lintian ${flags} on ${found}: nothing to say; the probe's tags show P, I and X, "
                   "and each fails the run")
endif()

# Each override is the line after a comment (a block of them may share
# one): what stands in for the reason lintian cannot check. A blank line
# ends a block, and a comment of no words is no reason. The lines are read
# whole: file(STRINGS) would split one at a semicolon.
if(NOT OVERRIDES)
    message(FATAL_ERROR "no overrides files given")
endif()
foreach(file IN LISTS OVERRIDES)
    if(NOT EXISTS ${file})
        message(SEND_ERROR "no ${file}")
        continue()
    endif()
    file(READ ${file} text)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(reason OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#[ \t]*[^ \t]")
            set(reason ON)
        elseif(line MATCHES "^[ \t]*(#[ \t]*)?$")
            set(reason OFF)
        elseif(NOT reason)
            message(SEND_ERROR "${file}: the override '${line}' says no reason (a comment above it)")
        endif()
    endforeach()
endforeach()
