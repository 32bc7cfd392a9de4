# On x86, the tool is built with control-flow protection: with
# -fcf-protection, every function that may be reached by an indirect
# branch starts with an end-branch instruction, and main is one of them.
# hardening-check cannot tell this on Debian 12, whose start files are not
# marked for CET, so that no program built there is.
#   -DEXE=... -DREADELF=... -DOBJDUMP=...
#   [-DSYMBOLS=file with EXE's symbol table, when EXE is stripped]
set(end_branch_Advanced_Micro_Devices_X86-64 endbr64)
set(end_branch_Intel_80386 endbr32)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${READELF} -W --file-header ${EXE}
                OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "Machine: +([^\n]+)" machine "${header}")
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
