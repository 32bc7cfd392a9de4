# What this build puts in the zip, installed as cpack installs it, holds
# the zip's promises on its texts (WindowsTexts.cmake): the release's zip
# is checked the same way by package.zip.
#   -DBUILD=the build folder -DOUT=dir -DCHANGELOG=... -DLICENSE=.../LICENSE
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CheckPlaceholders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTexts.cmake)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
dotquad_check_windows_files(${OUT})
