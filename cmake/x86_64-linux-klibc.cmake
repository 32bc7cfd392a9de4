# g++ against klibc, the early-boot C library, in place of glibc, for this
# machine. klibc-utils' klcc wrapper compiles C only, so g++ is given what
# klcc gives gcc: klibc's headers alone, its defines, and a static link of
# its start file and libc.a with libgcc (no glibc, no C++ library). klibc
# sets up no thread pointer, so there is no stack protector's guard to read
# (klcc turns it off too). Its headers are C: C++ has no _Bool.
include(${CMAKE_CURRENT_LIST_DIR}/StaticLibcToolchain.cmake)

set(klibc /usr/lib/klibc)
if(NOT EXISTS ${klibc}/lib/libc.a)
    message(FATAL_ERROR "${klibc}/lib/libc.a is missing: install libklibc-dev")
endif()
dotquad_static_libc(${klibc}/lib/crt0.o ${klibc}/lib/libc.a ""
                    -isystem ${klibc}/include/arch/x86_64 -isystem ${klibc}/include/bits64
                    -isystem ${klibc}/include -D__KLIBC__=2 -D__KLIBC_MINOR__=0 -D_BITSIZE=64
                    -D_Bool=bool -fno-stack-protector)
