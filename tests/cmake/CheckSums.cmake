# The release folder's SHA256SUMS names every file in the folder but
# itself and its signature (SHA256SUMS.sign), once each and nothing else,
# and every sum in it is the file's. A folder in the release has no sum,
# so it fails too.
#   -DDIR=the release folder
cmake_minimum_required(VERSION 3.25)

set(sums_file ${DIR}/SHA256SUMS)
if(NOT EXISTS ${sums_file})
    message(FATAL_ERROR "no SHA256SUMS in ${DIR}")
endif()

# What the folder holds, hidden files included: CMake's glob does not
# leave them out.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${DIR} ${DIR}/*)
set(expected "")
foreach(entry IN LISTS entries)
    if(entry STREQUAL "SHA256SUMS" OR entry STREQUAL "SHA256SUMS.sign")
        continue()
    elseif(IS_DIRECTORY ${DIR}/${entry})
        message(SEND_ERROR "${DIR}/${entry} is a folder, which SHA256SUMS cannot cover")
    else()
        list(APPEND expected "${entry}")
    endif()
endforeach()
if(NOT expected)
    message(FATAL_ERROR "${DIR} holds no file but SHA256SUMS")
endif()

# sha256sum's lines: the sum, a space, a space (text) or * (binary), the
# name. A name that sha256sum had to escape starts the line with a
# backslash, and matches no file here.
file(STRINGS ${sums_file} lines)
set(named "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9a-f]+) [ *](.+)$")
        message(SEND_ERROR "SHA256SUMS: not a sha256sum line: '${line}'")
        continue()
    endif()
    set(sum ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(name IN_LIST named)
        message(SEND_ERROR "SHA256SUMS names ${name} twice")
        continue()
    endif()
    list(APPEND named "${name}")
    if(NOT name IN_LIST expected)
        message(SEND_ERROR "SHA256SUMS names ${name}, which is not a file of ${DIR}")
        continue()
    endif()
    file(SHA256 ${DIR}/${name} actual)
    if(NOT sum STREQUAL actual)
        message(SEND_ERROR "SHA256SUMS: ${name} has the sum ${actual}, not ${sum}")
    endif()
endforeach()
foreach(entry IN LISTS expected)
    if(NOT entry IN_LIST named)
        message(SEND_ERROR "SHA256SUMS leaves out ${entry}")
    endif()
endforeach()
list(LENGTH named count)
message(STATUS "SHA256SUMS names ${count} files")
