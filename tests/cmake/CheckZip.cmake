# The Windows zip as the release made it: its name, its files and their
# times; every text file in it (all but the exe), found there, printable
# ASCII with tabs and CR LF line ends, with no placeholder left, no word
# hyphenated across lines and nothing that holds only on Linux; the
# licence; README.txt's heading, and every file it names in the zip
# (WindowsTexts.cmake); and the exe in it, held to the binary check of a
# release build.
#   -DDIR=folder with the zip -DOUT=dir -DCHANGELOG=... -DLICENSE=.../LICENSE
#   -DOBJDUMP=... -DWINDRES=... (the mingw-w64 tools)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CheckPlaceholders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTexts.cmake)
set(name dotquad-${EXPECTED_UPSTREAM}-windows-x86)
set(zip ${DIR}/${name}.zip)
if(NOT EXISTS ${zip})
    file(GLOB made ${DIR}/*.zip)
    message(FATAL_ERROR "no ${zip}; the folder has: ${made}")
endif()

# Unpacked in UTC, a zip's local times read as they were written.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND} -E tar xf ${zip}
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE ${OUT} ${OUT}/*)
list(SORT files)
set(expected ${dotquad_windows_files})
list(TRANSFORM expected PREPEND ${name}/)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "zip holds: ${files}\nexpected: ${expected}")
endif()
foreach(file IN LISTS files)
    file(TIMESTAMP ${OUT}/${file} time "%s" UTC)
    if(NOT time STREQUAL EXPECTED_EPOCH)
        message(SEND_ERROR "${file} in the zip has the time ${time}, not ${EXPECTED_EPOCH}")
    endif()
endforeach()
dotquad_check_windows_files(${OUT}/${name})

set(exe ${OUT}/${name}/dotquad.exe)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -h -t ${exe}
                OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(headers MATCHES "\\.debug_" OR headers MATCHES "\\[ *[0-9]+\\]\\(sec")
    message(SEND_ERROR "dotquad.exe in the zip is not stripped")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${exe} -DOBJDUMP=${OBJDUMP} -DWINDRES=${WINDRES}
                        -DCHANGELOG=${CHANGELOG} -DLICENSE=${LICENSE} -DDEBUG_INFO=OFF
                        -P ${CMAKE_CURRENT_LIST_DIR}/CheckWindowsBinary.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "dotquad.exe in the zip fails the binary check")
endif()
