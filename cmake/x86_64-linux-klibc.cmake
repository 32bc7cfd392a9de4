# g++ against klibc, the early-boot C library, in place of glibc, for this
# machine. klibc-utils' klcc wrapper compiles C only, so g++ is given what
# klcc gives gcc: klibc's headers alone, its defines, and a static link of
# its start file and libc.a with libgcc (no glibc, no C++ library). klibc
# sets up no thread pointer, so there is no stack protector's guard to read
# (klcc turns it off too). Its headers are C: C++ has no _Bool.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)

set(klibc /usr/lib/klibc)
if(NOT EXISTS ${klibc}/lib/libc.a)
    message(FATAL_ERROR "${klibc}/lib/libc.a is missing: install libklibc-dev")
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include OUTPUT_VARIABLE gcc_include
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# CMake passes the compile flags to the link too.
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc -isystem ${klibc}/include/arch/x86_64 -isystem ${klibc}/include/bits64 \
-isystem ${klibc}/include -isystem ${gcc_include} -D__KLIBC__=2 -D__KLIBC_MINOR__=0 -D_BITSIZE=64 \
-D_Bool=bool -fno-stack-protector")
# A static link is the whole of klibc's start-up: its crt0 is no
# position-independent start, so -no-pie wins over the hardening's -pie.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -nostdlib -static -no-pie \
${klibc}/lib/crt0.o <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${klibc}/lib/libc.a ${libgcc}")
