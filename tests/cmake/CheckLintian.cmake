# lintian, pedantic, with info and experimental tags, has nothing to say of
# any upload: the source package and every architecture's binaries. The
# uploads are the .changes that the release's folder holds, each one found
# there, and they must be the source's and one for each architecture the
# release is built for, no fewer and no others. A tag that does not apply
# is overridden in debian/, with its reason (lintian-overrides); the
# overrides lintian is told of must each be used, and each say why.
#   -DLINTIAN=... -DDIR=the release's folder -DCHANGELOG=...
#   -DARCHES=amd64;arm64;... -DOVERRIDES=debian/source/lintian-overrides;...
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)

# Standards-Version is the Policy of the suite the changelog names. Debian
# 12's lintian (2.116) is older than that Policy and says
# newer-standards-version, which is news of the lintian, not of the package:
# that tag alone is suppressed there. Every other tag fails on any lintian.
execute_process(COMMAND ${LINTIAN} --print-version OUTPUT_VARIABLE lintian_version
                COMMAND_ERROR_IS_FATAL ANY)
if(lintian_version VERSION_LESS 2.117)
    list(APPEND LINTIAN --suppress-tags newer-standards-version)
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

foreach(changes IN LISTS found)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LINTIAN} --pedantic -I -E
                            ${DIR}/${changes}
                    OUTPUT_VARIABLE tags ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT tags STREQUAL "")
        message(SEND_ERROR "lintian on ${changes} (status ${failed}):\n${tags}")
    else()
        message(STATUS "lintian on ${changes}: nothing to say")
    endif()
endforeach()

# Each override is the line after a comment (a block of them may share
# one): what stands in for the reason lintian cannot check.
if(NOT OVERRIDES)
    message(FATAL_ERROR "no overrides files given")
endif()
foreach(file IN LISTS OVERRIDES)
    if(NOT EXISTS ${file})
        message(SEND_ERROR "no ${file}")
        continue()
    endif()
    file(STRINGS ${file} lines)
    set(reason OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#")
            set(reason ON)
        elseif(line MATCHES "^[ \t]*$")
            set(reason OFF)
        elseif(NOT reason)
            message(SEND_ERROR "${file}: the override '${line}' says no reason (a comment above it)")
        endif()
    endforeach()
endforeach()
