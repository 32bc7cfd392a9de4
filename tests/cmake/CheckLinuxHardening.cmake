# The tool carries Debian's hardening, read off the built file: a
# position-independent executable, stack protector and (with glibc and
# optimisation) fortified calls in its imports, read-only relocations and
# immediate binding; on x86, control-flow protection.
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

# With -fcf-protection, every function that may be reached by an indirect
# branch starts with an end-branch instruction, and main is one of them.
set(end_branch_Advanced_Micro_Devices_X86-64 endbr64)
set(end_branch_Intel_80386 endbr32)
string(REGEX MATCH "Machine: +([^\n]+)" machine "${elf}")
string(REPLACE " " "_" machine "${CMAKE_MATCH_1}")
if(NOT DEFINED end_branch_${machine})
    return()
endif()
if(NOT SYMBOLS)
    set(SYMBOLS ${EXE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -t ${SYMBOLS}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(NOT symbols MATCHES "(^|\n)([0-9a-f]+) g +F [^\n]*[ \t]main\n")
    message(FATAL_ERROR "${SYMBOLS} has no symbol main")
endif()
math(EXPR end "0x${CMAKE_MATCH_2} + 4" OUTPUT_FORMAT HEXADECIMAL)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -d --start-address=0x${CMAKE_MATCH_2}
                        --stop-address=${end} ${EXE}
                OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
if(NOT code MATCHES "\t${end_branch_${machine}}\n")
    message(SEND_ERROR "${EXE}: main does not start with ${end_branch_${machine}} (no control-flow protection)\n${code}")
endif()
