# lintian, pedantic and with info tags, has nothing to say of any upload:
# the source package and every architecture's binaries.
#   -DLINTIAN=... -DDIR=folder with the .changes -DARCHES=source;amd64;arm64;...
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
