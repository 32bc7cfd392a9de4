# The tool carries Debian's hardening, read off the built file: a
# position-independent executable, stack protector and (with glibc and
# optimisation) fortified calls in its imports, read-only relocations and
# immediate binding; on x86, control-flow protection (CheckEndBranch.cmake).
# A static tool (-DSTATIC=ON) is loaded whole, with nothing to relocate or
# bind and no position-independent start in its C library: it has its
# stack protector read off the tool's own code, where the run flow (which
# hands the socket layer its locals' addresses) checks the guard, and its
# control-flow protection. Its C library may have no guard to check
# (-DSTACK_PROTECTOR=OFF): then the code must not read one.
#   -DEXE=... -DREADELF=... -DOBJDUMP=... -DFORTIFY=ON|OFF
#   [-DSTATIC=ON -DSTACK_PROTECTOR=ON|OFF]
#   [-DSYMBOLS=file with EXE's symbol table, when EXE is stripped]
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${READELF} -W --file-header --program-headers --dynamic --dyn-syms ${EXE}
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)

function(require pattern what)
    if(NOT elf MATCHES "${pattern}")
        message(SEND_ERROR "${EXE}: ${what}")
    endif()
endfunction()
if(STATIC)
    if(NOT elf MATCHES "Type: +EXEC " OR elf MATCHES "\n +INTERP ")
        message(SEND_ERROR "${EXE}: not a static executable")
    endif()
    # x86-64 keeps the guard at %fs:0x28 (the static presets are x86-64's).
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -d
                            --disassemble=_Z11dotquad_runiPPc ${EXE}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    if(NOT code MATCHES "<_Z11dotquad_runiPPc>:")
        message(SEND_ERROR "${EXE}: no function dotquad_run to read")
    elseif(STACK_PROTECTOR AND NOT code MATCHES "%fs:0x28")
        message(SEND_ERROR "${EXE}: no stack protector (dotquad_run checks no guard)")
    elseif(NOT STACK_PROTECTOR AND code MATCHES "%fs:0x28")
        message(SEND_ERROR "${EXE}: dotquad_run reads a guard its C library never set")
    endif()
    include(${CMAKE_CURRENT_LIST_DIR}/CheckEndBranch.cmake)
    return()
endif()
require("Type: +DYN " "not a position-independent executable")
require("\\(FLAGS_1\\)[^\n]* PIE" "not flagged PIE")
require(" __stack_chk_fail" "no stack protector (__stack_chk_fail is not imported)")
if(FORTIFY)
    require(" __printf_chk" "no fortified calls (__printf_chk is not imported)")
endif()
require("\n +GNU_RELRO " "no read-only relocations (GNU_RELRO)")
require("\\(FLAGS\\)[^\n]* BIND_NOW" "no immediate binding (BIND_NOW)")

include(${CMAKE_CURRENT_LIST_DIR}/CheckEndBranch.cmake)
