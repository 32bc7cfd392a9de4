# The part that the toolchain files of a static C library (klibc,
# dietlibc) share: this machine's g++ with that library's headers alone
# (and gcc's own), and a static link of its start file and libc.a with
# libgcc (no glibc, no C++ library).
#
#   dotquad_static_libc(START LIBC [LINK_OPTIONS] FLAGS...)
#
# START is the library's start file, LIBC its libc.a, LINK_OPTIONS what
# the link adds before the start file (or ""), FLAGS the compile's own
# (include folders, defines). CMake passes the compile flags to the link
# too. The start files are no position-independent start, so -no-pie wins
# over the hardening's -pie.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)

macro(dotquad_static_libc start libc link_options)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include OUTPUT_VARIABLE gcc_include
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(JOIN " " CMAKE_CXX_FLAGS_INIT -nostdinc ${ARGN} -isystem ${gcc_include})
    set(CMAKE_CXX_LINK_EXECUTABLE
        "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -nostdlib -static -no-pie \
${link_options} ${start} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${libc} ${libgcc}")
endmacro()
