# lintian, pedantic and with info tags, has nothing to say of the package.
#   -DLINTIAN=... -DOUT=dir holding the one .deb
file(GLOB deb ${OUT}/*.deb)
execute_process(COMMAND ${LINTIAN} --pedantic --display-info ${deb}
                OUTPUT_VARIABLE tags RESULT_VARIABLE failed)
if(failed OR NOT tags STREQUAL "")
    message(FATAL_ERROR "lintian on ${deb} (status ${failed}):\n${tags}")
endif()
