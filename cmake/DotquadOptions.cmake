# Compile and link options shared by the tool's own targets.

include(CheckCXXCompilerFlag)

function(dotquad_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wformat=2 -Wconversion -Wsign-conversion -Wshadow)
endfunction()

# A test program's: the warnings, and debug information enough for a
# backtrace (-g1: functions and lines, no variables). Tracking variables
# through optimised code was a quarter of what compiling the tests cost,
# and no one steps through their optimised code.
function(dotquad_test_options target)
    dotquad_warnings(${target})
    target_compile_options(${target} PRIVATE -g1)
endfunction()

# The tool prints through the C library only: no exceptions, no RTTI, and
# no C++ runtime library to load at run time.
function(dotquad_product_options target)
    dotquad_warnings(${target})
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
    if(WIN32)
        # Runs on a plain Windows: no DLL of the toolchain.
        target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
    else()
        target_link_options(${target} PRIVATE LINKER:--as-needed)
    endif()
endfunction()

# Build paths stay out of every artifact, debug information included.
function(dotquad_map_build_paths)
    # The later map wins, and the build tree is usually inside the source.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endfunction()

# A packager's CXXFLAGS (CMAKE_CXX_FLAGS starts from them) choose the
# optimisation when they name one. A build type's flags come after them on
# every compile line, so its own -O (RelWithDebInfo's -O2, which a build
# that names no type gets) goes, in every configuration.
macro(dotquad_packager_optimisation)
    if(CMAKE_CXX_FLAGS MATCHES "(^| )-O")
        string(TOUPPER "${CMAKE_BUILD_TYPE};${CMAKE_CONFIGURATION_TYPES}" configs)
        foreach(config IN LISTS configs ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
            if(config AND DEFINED CMAKE_CXX_FLAGS_${config})
                string(REGEX REPLACE "(^| )-O[^ ]*" "" CMAKE_CXX_FLAGS_${config}
                                     "${CMAKE_CXX_FLAGS_${config}}")
            endif()
        endforeach()
    endif()
endmacro()

# Debian's hardening (dpkg-buildflags with hardening=+all), plus stack clash
# and control-flow protection. The flags go in front of a packager's own
# CXXFLAGS and LDFLAGS, so that theirs win where the two differ.
# _FORTIFY_SOURCE works only with optimisation, and is left to the packager
# when their flags set it already or turn optimisation off.
macro(dotquad_linux_hardening)
    set(hardening -fstack-protector-strong -fstack-clash-protection -Wformat
                  -Werror=format-security)
    check_cxx_compiler_flag(-fcf-protection DOTQUAD_HAVE_CF_PROTECTION)
    if(DOTQUAD_HAVE_CF_PROTECTION)
        list(APPEND hardening -fcf-protection)
    endif()
    list(JOIN hardening " " hardening)
    string(PREPEND CMAKE_CXX_FLAGS "${hardening} ")
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE|(^| )-O0( |$)")
        foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
            string(PREPEND CMAKE_CXX_FLAGS_${config} "-D_FORTIFY_SOURCE=2 ")
        endforeach()
    endif()
    string(PREPEND CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endmacro()

# What the platform's own toolchain gives a console program by default:
# ASLR, DEP, terminal-server awareness, Windows Vista (6.0) as the lowest
# version, and no link time in the header. mingw-w64 links its stack
# protector statically; its guard comes from ADVAPI32.
function(dotquad_windows_hardening)
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong)
    add_link_options(LINKER:--dynamicbase,--nxcompat,--tsaware
                     LINKER:--major-subsystem-version,6,--minor-subsystem-version,0
                     LINKER:--major-os-version,6,--minor-os-version,0
                     LINKER:--no-insert-timestamp)
    # mingw-w64's static runtime brings its own debug information: a
    # release drops it at the link.
    add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()
