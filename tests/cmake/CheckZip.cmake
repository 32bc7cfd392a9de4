# Makes the Windows zip and checks what it holds: the stripped tool, the
# licence and the README, both with CR LF line ends.
#   -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -DNAME=dotquad-x.y.z-windows-x86
#   -DOBJDUMP=... -DLICENSE=.../LICENSE, and the binary check's -DWINDRES -DVERSION -DCOPYRIGHT
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G ZIP --config ${CONFIG} -B ${OUT} OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
set(zip ${OUT}/${NAME}.zip)
if(NOT EXISTS ${zip})
    file(GLOB made ${OUT}/*.zip)
    message(FATAL_ERROR "expected ${zip}, cpack made: ${made}")
endif()

set(unpacked ${OUT}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files RELATIVE ${unpacked} ${unpacked}/*)
list(SORT files)
set(expected ${NAME}/LICENSE ${NAME}/README.txt ${NAME}/dotquad.exe)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "zip holds: ${files}\nexpected: ${expected}")
endif()

foreach(text LICENSE README.txt)
    file(READ ${unpacked}/${NAME}/${text} content HEX)
    string(REGEX MATCHALL "(0d)?0a" ends "${content}")
    list(FILTER ends EXCLUDE REGEX "^0d0a$")
    if(NOT content MATCHES "0d0a$" OR ends)
        message(SEND_ERROR "${text} in the zip does not end every line in CR LF")
    endif()
endforeach()
file(READ ${LICENSE} licence)
file(READ ${unpacked}/${NAME}/LICENSE shipped)
string(REPLACE "\r\n" "\n" shipped "${shipped}")
if(NOT shipped STREQUAL licence)
    message(SEND_ERROR "the zip's LICENSE is not the project's")
endif()

execute_process(COMMAND ${OBJDUMP} -h -t ${unpacked}/${NAME}/dotquad.exe OUTPUT_VARIABLE headers
                COMMAND_ERROR_IS_FATAL ANY)
if(headers MATCHES "\\.debug_" OR headers MATCHES "\\[ *[0-9]+\\]\\(sec")
    message(SEND_ERROR "dotquad.exe in the zip is not stripped")
endif()

# And as the binary check wants a release exe.
execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${unpacked}/${NAME}/dotquad.exe -DOBJDUMP=${OBJDUMP}
                        -DWINDRES=${WINDRES} -DVERSION=${VERSION} -DCOPYRIGHT=${COPYRIGHT}
                        -DDEBUG_INFO=OFF -P ${CMAKE_CURRENT_LIST_DIR}/CheckWindowsBinary.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "dotquad.exe in the zip fails the binary check")
endif()
