# The tool loads the C library and nothing else at run time.
#   -DEXE=... -DOBJDUMP=... -DLIBC=libc.so.6
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
string(REGEX REPLACE "NEEDED +" "" needed "${needed}")
if(NOT needed STREQUAL LIBC)
    message(FATAL_ERROR "${EXE} needs: ${needed}; expected ${LIBC} only")
endif()
