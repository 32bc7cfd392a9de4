# The Windows zip as the release made it: its name, its files and their
# times; every text file in it (all but the exe) printable ASCII with tabs
# and CR LF line ends, and no placeholder left; the licence; the README,
# and every file it names in the zip; the manual; and the exe in it, held
# to the binary check of a release build.
#   -DDIR=folder with the zip -DOUT=dir -DCHANGELOG=... -DLICENSE=.../LICENSE
#   -DOBJDUMP=... -DWINDRES=... (the mingw-w64 tools)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CheckPlaceholders.cmake)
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

# Byte by byte, as hex pairs with a space before each: the printable
# characters 20 to 7e, tab 09, and CR 0d only before LF 0a, LF only after
# CR. Overstrikes (backspace 08), escape sequences and bare LFs fail.
set(texts ${files})
list(FILTER texts EXCLUDE REGEX "\\.exe$")
foreach(text IN LISTS texts)
    file(READ ${OUT}/${text} content HEX)
    string(REGEX REPLACE "(..)" " \\1" bytes "${content}")
    string(REGEX MATCHALL " (0[0-8bcef]|1.|7f|[89a-f].)" others "${bytes}")
    string(REGEX MATCHALL " 0d 0a" line_ends "${bytes}")
    string(REGEX MATCHALL " 0[ad]" breaks "${bytes}")
    list(LENGTH line_ends ends)
    list(LENGTH breaks pieces)
    math(EXPR ends "${ends} * 2")
    if(others)
        list(REMOVE_DUPLICATES others)
        string(REPLACE " " "" others "${others}")
        message(SEND_ERROR "${text} in the zip has bytes other than printable ASCII, tab and "
                           "CR LF: ${others}")
    elseif(NOT ends EQUAL pieces OR NOT bytes MATCHES " 0d 0a$")
        message(SEND_ERROR "${text} in the zip does not end every line in CR LF")
    endif()
    file(READ ${OUT}/${text} content)
    dotquad_require_no_placeholder("${content}" "${text} in the zip")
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

# The files README.txt names: each word of the form name.ext, and the
# names that stand for a file without one. The DLLs it may name are
# Windows' own.
file(READ ${OUT}/${name}/README.txt readme)
string(REGEX MATCHALL "[A-Za-z0-9_-]+\\.[A-Za-z][A-Za-z0-9]*|LICENSE|COPYING|README|NEWS|AUTHORS"
       named "${readme}")
list(FILTER named EXCLUDE REGEX "\\.[Dd][Ll][Ll]$")
list(REMOVE_DUPLICATES named)
foreach(file IN LISTS named)
    if(NOT EXISTS ${OUT}/${name}/${file})
        message(SEND_ERROR "README.txt names ${file}, which the zip does not hold")
    endif()
endforeach()
if(NOT named)
    message(SEND_ERROR "README.txt names no file of the zip")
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
