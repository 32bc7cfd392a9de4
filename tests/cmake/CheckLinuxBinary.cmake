# The tool loads the C library and nothing else at run time; a static
# build (LIBC empty: klibc, dietlibc) loads nothing, and holds no glibc,
# whose static start-up names its symbol versions (GLIBC_PRIVATE and the like).
#   -DEXE=... -DOBJDUMP=... -DLIBC=libc.so.6|
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
string(REGEX REPLACE "NEEDED +" "" needed "${needed}")
if(LIBC AND NOT needed STREQUAL LIBC)
    message(FATAL_ERROR "${EXE} needs: ${needed}; expected ${LIBC} only")
elseif(NOT LIBC)
    if(needed OR headers MATCHES "\n *INTERP ")
        message(FATAL_ERROR "${EXE} is not static: it needs '${needed}', or a loader")
    endif()
    file(STRINGS ${EXE} glibc REGEX "GLIBC_" LIMIT_COUNT 1)
    if(glibc)
        message(FATAL_ERROR "${EXE} holds glibc: ${glibc}")
    endif()
endif()
