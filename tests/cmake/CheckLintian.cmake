# lintian, pedantic and with info tags, has nothing to say of any upload:
# the source package and every architecture's binaries.
#   -DLINTIAN=... -DDIR=folder with the .changes -DARCHES=source;amd64;arm64;...

# Standards-Version is the Policy of the suite the changelog names. Debian
# 12's lintian (2.116) is older than that Policy and says
# newer-standards-version, which is news of the lintian, not of the package:
# that tag alone is suppressed there. Every other tag fails on any lintian.
execute_process(COMMAND ${LINTIAN} --print-version OUTPUT_VARIABLE lintian_version
                COMMAND_ERROR_IS_FATAL ANY)
if(lintian_version VERSION_LESS 2.117)
    list(APPEND LINTIAN --suppress-tags newer-standards-version)
endif()

foreach(arch IN LISTS ARCHES)
    file(GLOB changes ${DIR}/dotquad_*_${arch}.changes)
    if(NOT changes)
        message(SEND_ERROR "no .changes for ${arch} in ${DIR}")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LINTIAN} --pedantic -I ${changes}
                    OUTPUT_VARIABLE tags ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT tags STREQUAL "")
        message(SEND_ERROR "lintian on ${changes} (status ${failed}):\n${tags}")
    endif()
endforeach()
