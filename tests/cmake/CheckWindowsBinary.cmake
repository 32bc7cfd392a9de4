# dotquad.exe is a PE32 console program for i386 as Windows tools are:
# ASLR, DEP and terminal-server awareness, Windows 6.0 as its lowest
# version, imports of Windows' own DLLs only, one manifest that runs it at
# the invoking user's level, and version information from the project. A
# release build carries no debug information. Everything is read from the
# executable.
#   -DEXE=... -DOBJDUMP=... -DWINDRES=... -DVERSION=a.b.c.d -DCOPYRIGHT=...
#   -DDEBUG_INFO=ON|OFF

function(require text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(SEND_ERROR "${EXE}: ${what}")
    endif()
endfunction()

execute_process(COMMAND ${OBJDUMP} -p -h ${EXE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
require("${headers}" "file format pei-i386" "not an i386 PE image")
require("${headers}" "Magic[\t ]+010b[\t ]+\\(PE32\\)" "not PE32")
require("${headers}" "Subsystem[\t ]+00000003[\t ]+\\(Windows CUI\\)" "not a console program")
require("${headers}" "MajorSubsystemVersion[\t ]+6\nMinorSubsystemVersion[\t ]+0\n"
        "subsystem version is not 6.0")
# DYNAMIC_BASE 0x0040, NX_COMPAT 0x0100, TERMINAL_SERVER_AWARE 0x8000.
require("${headers}" "DllCharacteristics[\t ]+00008140\n"
        "DllCharacteristics are not ASLR, DEP and terminal-server aware (0x8140)")
string(REGEX MATCHALL "\\.debug_[a-z_]+" debug_sections "${headers}")
if(NOT DEBUG_INFO AND debug_sections)
    message(SEND_ERROR "${EXE}: a release build with debug sections:${debug_sections}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
list(SORT imports CASE INSENSITIVE)
# Windows' own DLLs only: the toolchain's runtimes are linked in, and the
# stack protector takes its guard from ADVAPI32.
if(NOT imports STREQUAL "ADVAPI32.dll;KERNEL32.dll;msvcrt.dll;WS2_32.dll")
    message(SEND_ERROR "${EXE} imports ${imports}; expected ADVAPI32, KERNEL32, msvcrt and WS2_32")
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
require("${resources}" "<assemblyIdentity [^>]*version=\"\"${VERSION}\"\""
        "the manifest's version is not ${VERSION}")

string(REPLACE "." ", " commas "${VERSION}")
require("${resources}" "\n *FILEVERSION ${commas}\n" "FILEVERSION is not ${commas}")
require("${resources}" "\n *PRODUCTVERSION ${commas}\n" "PRODUCTVERSION is not ${commas}")
string(REGEX REPLACE "([][()+*.?^$|\\])" "\\\\\\1" COPYRIGHT "${COPYRIGHT}")
foreach(value "FileDescription\", \"[^\"]+" "ProductName\", \"dotquad"
              "InternalName\", \"dotquad" "OriginalFilename\", \"dotquad.exe"
              "LegalCopyright\", \"${COPYRIGHT}" "FileVersion\", \"${VERSION}")
    require("${resources}" "VALUE \"${value}\"" "no version information VALUE \"${value}\"")
endforeach()
