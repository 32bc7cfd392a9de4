# dotquad.exe is a PE32 console program for i386 that imports WS2_32.dll,
# loads no DLL of the toolchain, and carries one manifest that runs it at
# the invoking user's level. Everything is read from the executable.
#   -DEXE=... -DOBJDUMP=... -DWINDRES=...

function(require text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(SEND_ERROR "${EXE}: ${what}")
    endif()
endfunction()

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
require("${headers}" "file format pei-i386" "not an i386 PE image")
require("${headers}" "Magic[\t ]+010b[\t ]+\\(PE32\\)" "not PE32")
require("${headers}" "Subsystem[\t ]+00000003[\t ]+\\(Windows CUI\\)" "not a console program")

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
list(SORT imports CASE INSENSITIVE)
# Windows' own DLLs only: the toolchain's runtimes are linked in.
if(NOT imports STREQUAL "KERNEL32.dll;msvcrt.dll;WS2_32.dll")
    message(SEND_ERROR "${EXE} imports ${imports}; expected KERNEL32, msvcrt and WS2_32 only")
endif()

execute_process(COMMAND ${WINDRES} --input-format=coff --output-format=rc -i ${EXE}
                OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n[^\n]* 24 /\\* RT_MANIFEST \\*/" manifests "${resources}")
list(LENGTH manifests count)
if(NOT count EQUAL 1)
    message(SEND_ERROR "${EXE} has ${count} manifests; expected one")
endif()
require("${resources}" "\n1 24 /\\* RT_MANIFEST \\*/" "the manifest is not resource 1")
require("${resources}" "<requestedExecutionLevel level=\"\"asInvoker\"\" uiAccess=\"\"false\"\"/>"
        "the manifest does not ask for asInvoker without UI access")
