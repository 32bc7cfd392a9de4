# The tool carries Debian's hardening, read off the built file: a
# position-independent executable, stack protector and (with glibc and
# optimisation) fortified calls in its imports, read-only relocations and
# immediate binding; on x86, control-flow protection (CheckEndBranch.cmake).
#   -DEXE=... -DREADELF=... -DOBJDUMP=... -DFORTIFY=ON|OFF
#   [-DSYMBOLS=file with EXE's symbol table, when EXE is stripped]
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${READELF} -W --file-header --program-headers --dynamic --dyn-syms ${EXE}
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)

function(require pattern what)
    if(NOT elf MATCHES "${pattern}")
        message(SEND_ERROR "${EXE}: ${what}")
    endif()
endfunction()
require("Type: +DYN " "not a position-independent executable")
require("\\(FLAGS_1\\)[^\n]* PIE" "not flagged PIE")
require(" __stack_chk_fail" "no stack protector (__stack_chk_fail is not imported)")
if(FORTIFY)
    require(" __printf_chk" "no fortified calls (__printf_chk is not imported)")
endif()
require("\n +GNU_RELRO " "no read-only relocations (GNU_RELRO)")
require("\\(FLAGS\\)[^\n]* BIND_NOW" "no immediate binding (BIND_NOW)")

include(${CMAKE_CURRENT_LIST_DIR}/CheckEndBranch.cmake)
