# Compile and link options shared by the tool's own targets.

function(dotquad_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wformat=2 -Wconversion -Wsign-conversion -Wshadow)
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
