# g++ against dietlibc in place of glibc, for this machine. The diet
# wrapper puts its headers ahead of glibc's and links statically; here g++
# gets dietlibc's headers alone and a static link of its start file and
# libc.a with libgcc (no glibc, no C++ library). dietlibc's headers hide
# their 64-bit types in strict ISO mode unless the C standard is C99 or
# later, which a C++ compile never says: C++ gets them as gnu++ would.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)

set(diet_include /usr/include/diet)
set(diet_lib /usr/lib/x86_64-linux-gnu/diet/lib-x86_64)
if(NOT EXISTS ${diet_lib}/libc.a)
    message(FATAL_ERROR "${diet_lib}/libc.a is missing: install dietlibc-dev")
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include OUTPUT_VARIABLE gcc_include
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The wrapper's define, which dietlibc's headers require.
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc -isystem ${diet_include} -isystem ${gcc_include} -D__dietlibc__ -U__STRICT_ANSI__")

# dietlibc's printf and its stdio (fflush) carry linker warnings that they
# cost kilobytes ("bloat"); the tool prints through buffered stdio by
# design, and checks the output at its flush. The link uses a copy of
# libc.a without those two notes (its other notes, for calls the tool
# should not make, stay), and every linker warning is an error, as the
# compiler's are in CI.
find_program(CMAKE_OBJCOPY objcopy x86_64-linux-gnu-objcopy)
set(diet_libc ${CMAKE_BINARY_DIR}/dietlibc/libc.a)
if(NOT EXISTS ${diet_libc} OR ${diet_lib}/libc.a IS_NEWER_THAN ${diet_libc})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dietlibc)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.gnu.warning.__v_printf
                            --remove-section=.gnu.warning.fflush ${diet_lib}/libc.a ${diet_libc}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
# A static link is the whole of dietlibc's start-up: its start.o is no
# position-independent start, so -no-pie wins over the hardening's -pie.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -nostdlib -static -no-pie \
-Wl,--fatal-warnings ${diet_lib}/start.o <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${diet_libc} ${libgcc}")
