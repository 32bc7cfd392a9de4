# The Windows zip as the release made it: its name, its files and their
# times, the licence, the README and the manual with CR LF line ends, and
# the exe in it, held to the binary check of a release build.
#   -DDIR=folder with the zip -DOUT=dir -DCHANGELOG=... -DLICENSE=.../LICENSE
#   -DOBJDUMP=... -DWINDRES=... (the mingw-w64 tools)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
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
set(expected ${name}/LICENSE ${name}/README.txt ${name}/dotquad.exe ${name}/dotquad.txt)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "zip holds: ${files}\nexpected: ${expected}")
endif()
foreach(file IN LISTS files)
    file(TIMESTAMP ${OUT}/${file} time "%s" UTC)
    if(NOT time STREQUAL EXPECTED_EPOCH)
        message(SEND_ERROR "${file} in the zip has the time ${time}, not ${EXPECTED_EPOCH}")
    endif()
endforeach()

foreach(text LICENSE README.txt dotquad.txt)
    file(READ ${OUT}/${name}/${text} content HEX)
    string(REGEX MATCHALL "(0d)?0a" ends "${content}")
    list(FILTER ends EXCLUDE REGEX "^0d0a$")
    if(NOT content MATCHES "0d0a$" OR ends)
        message(SEND_ERROR "${text} in the zip does not end every line in CR LF")
    endif()
endforeach()
file(READ ${LICENSE} licence)
file(READ ${OUT}/${name}/LICENSE shipped)
string(REPLACE "\r\n" "\n" shipped "${shipped}")
if(NOT shipped STREQUAL licence)
    message(SEND_ERROR "the zip's LICENSE is not the project's")
endif()
file(STRINGS ${OUT}/${name}/README.txt title LIMIT_COUNT 1)
if(NOT title STREQUAL "dotquad ${EXPECTED_UPSTREAM} for Windows (32-bit x86)")
    message(SEND_ERROR "README.txt's first line is '${title}'")
endif()

# The manual's footer: the version, the release date, the page's name.
file(STRINGS ${OUT}/${name}/dotquad.txt lines REGEX "[^ \r]")
list(GET lines -1 footer)
string(REGEX REPLACE " +" " " footer "${footer}")
string(STRIP "${footer}" footer)
if(NOT footer STREQUAL "dotquad ${EXPECTED_UPSTREAM} ${EXPECTED_DATE} DOTQUAD(1)")
    message(SEND_ERROR "dotquad.txt's last line is '${footer}'")
endif()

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
