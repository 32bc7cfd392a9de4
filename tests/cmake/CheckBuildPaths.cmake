# No build path reaches the built file, its debug information included:
# the compiler maps the source and build folders to "." and "build".
#   -DEXE=... -DDWARF_DUMP=objdump or llvm-dwarfdump
#   -DSOURCE_DIR=... -DBINARY_DIR=... -DDEBUG_INFO=ON|OFF
if(DWARF_DUMP MATCHES "llvm-dwarfdump[^/]*$")
    set(options --debug-info --debug-line)
else()
    # What the file itself holds: no separate debug file is followed.
    set(options --dwarf=no-follow-links --dwarf=info --dwarf=rawline)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${DWARF_DUMP} ${options} ${EXE}
                OUTPUT_VARIABLE dwarf ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${DWARF_DUMP} ${EXE}: ${failed}\n${errors}")
endif()
# The dump names the file it reads.
string(REPLACE "${EXE}" "" dwarf "${dwarf}")
if(DEBUG_INFO AND NOT dwarf MATCHES "DW_AT_comp_dir")
    message(FATAL_ERROR "${EXE} has no debug information to read")
endif()
# And anywhere else in the file, such as a string the code prints.
file(STRINGS ${EXE} strings)
set(in_dwarf "the debug information")
set(in_strings "a string")
foreach(dir IN ITEMS ${SOURCE_DIR} ${BINARY_DIR})
    foreach(part dwarf strings)
        string(FIND "${${part}}" "${dir}" at)
        if(at GREATER -1)
            message(SEND_ERROR "${EXE}: ${in_${part}} names the build path ${dir}")
        endif()
    endforeach()
endforeach()
