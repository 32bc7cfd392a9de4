# g++ against dietlibc in place of glibc, for this machine. The diet
# wrapper puts its headers ahead of glibc's and links statically; here g++
# gets dietlibc's headers alone and a static link of its start file and
# libc.a with libgcc (no glibc, no C++ library). dietlibc's headers hide
# their 64-bit types in strict ISO mode unless the C standard is C99 or
# later, which a C++ compile never says: C++ gets them as gnu++ would.
include(${CMAKE_CURRENT_LIST_DIR}/StaticLibcToolchain.cmake)

set(diet_include /usr/include/diet)
set(diet_lib /usr/lib/x86_64-linux-gnu/diet/lib-x86_64)
if(NOT EXISTS ${diet_lib}/libc.a)
    message(FATAL_ERROR "${diet_lib}/libc.a is missing: install dietlibc-dev")
endif()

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
# The wrapper's define, which dietlibc's headers require.
dotquad_static_libc(${diet_lib}/start.o ${diet_libc} -Wl,--fatal-warnings
                    -isystem ${diet_include} -D__dietlibc__ -U__STRICT_ANSI__)
