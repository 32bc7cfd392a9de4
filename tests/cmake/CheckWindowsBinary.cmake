# dotquad.exe is a PE32 console program for i386 as Windows tools are:
# ASLR, DEP and terminal-server awareness, Windows 6.0 as its lowest
# version, no link time in its header, imports of Windows' own DLLs only,
# one manifest that runs it at the invoking user's level in the UTF-8 code
# page, and version information from the release. A release build carries
# no debug information. Everything is read from the executable, and what
# is expected from the release's sources.
#   -DEXE=... -DOBJDUMP=... -DWINDRES=... -DCHANGELOG=... -DLICENSE=...
#   -DDEBUG_INFO=ON|OFF
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
set(version ${EXPECTED_UPSTREAM}.0) # Windows wants four numbers
file(STRINGS ${LICENSE} copyright REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)

function(require text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(SEND_ERROR "${EXE}: ${what}")
    endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -p -h ${EXE}
                OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
require("${headers}" "file format pei-i386" "not an i386 PE image")
require("${headers}" "Magic[\t ]+010b[\t ]+\\(PE32\\)" "not PE32")
require("${headers}" "Subsystem[\t ]+00000003[\t ]+\\(Windows CUI\\)" "not a console program")
require("${headers}" "MajorOSystemVersion[\t ]+6\nMinorOSystemVersion[\t ]+0\n"
        "OS version is not 6.0")
require("${headers}" "MajorSubsystemVersion[\t ]+6\nMinorSubsystemVersion[\t ]+0\n"
        "subsystem version is not 6.0")
# DYNAMIC_BASE 0x0040, NX_COMPAT 0x0100, TERMINAL_SERVER_AWARE 0x8000.
require("${headers}" "DllCharacteristics[\t ]+00008140\n"
        "DllCharacteristics are not ASLR, DEP and terminal-server aware (0x8140)")
string(REGEX MATCHALL "\\.debug_[a-z_]+" debug_sections "${headers}")
if(NOT DEBUG_INFO AND debug_sections)
    message(SEND_ERROR "${EXE}: a release build with debug sections:${debug_sections}")
endif()

# The COFF header's TimeDateStamp: 4 bytes at 8 past the PE signature,
# whose offset is at 0x3C.
file(READ ${EXE} pe_at HEX OFFSET 60 LIMIT 4)
string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" pe_at "${pe_at}")
math(EXPR stamp_at "0x${pe_at} + 8")
file(READ ${EXE} stamp HEX OFFSET ${stamp_at} LIMIT 4)
if(NOT stamp STREQUAL "00000000")
    message(SEND_ERROR "${EXE}: a link time in the header (TimeDateStamp ${stamp}, little-endian)")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
list(SORT imports CASE INSENSITIVE)
# Windows' own DLLs only: the toolchain's runtimes are linked in, and the
# stack protector takes its guard from ADVAPI32.
if(NOT imports STREQUAL "ADVAPI32.dll;KERNEL32.dll;msvcrt.dll;WS2_32.dll")
    message(SEND_ERROR "${EXE} imports ${imports}; expected ADVAPI32, KERNEL32, msvcrt and WS2_32")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${WINDRES} --input-format=coff
                        --output-format=rc -i ${EXE}
                OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n[^\n]* 24 /\\* RT_MANIFEST \\*/" manifests "${resources}")
list(LENGTH manifests count)
if(NOT count EQUAL 1)
    message(SEND_ERROR "${EXE} has ${count} manifests; expected one")
endif()
require("${resources}" "\n1 24 /\\* RT_MANIFEST \\*/" "the manifest is not resource 1")
require("${resources}" "<requestedExecutionLevel level=\"\"asInvoker\"\" uiAccess=\"\"false\"\"/>"
        "the manifest does not ask for asInvoker without UI access")
require("${resources}" "<assemblyIdentity [^>]*version=\"\"${version}\"\""
        "the manifest's version is not ${version}")
require("${resources}" "<assemblyIdentity [^>]*processorArchitecture=\"\"x86\"\""
        "the manifest does not name the x86 architecture")
require("${resources}" "<activeCodePage [^>]*>UTF-8</activeCodePage>"
        "the manifest does not set the UTF-8 code page")

string(REPLACE "." ", " commas "${version}")
require("${resources}" "\n *FILEVERSION ${commas}\n" "FILEVERSION is not ${commas}")
require("${resources}" "\n *PRODUCTVERSION ${commas}\n" "PRODUCTVERSION is not ${commas}")
if(resources MATCHES "\n *FILEFLAGS (0x[0-9a-f]*[1-9a-f][0-9a-f]*)")
    message(SEND_ERROR "${EXE}: the version resource has FILEFLAGS ${CMAKE_MATCH_1} (debug, pre-release...)")
endif()
# One string block, in the language and code page that Translation names:
# US English (0x409), Unicode (1200 = 0x4B0).
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" blocks "${resources}")
if(NOT blocks STREQUAL "BLOCK \"040904B0\"")
    message(SEND_ERROR "${EXE}: string blocks ${blocks}; expected the one Translation names")
endif()
require("${resources}" "VALUE \"Translation\", 0x409, 1200\n" "Translation is not 0x409, 1200")
string(REGEX REPLACE "([][()+*.?^$|\\])" "\\\\\\1" copyright "${copyright}")
foreach(value "FileDescription\", \"[^\"]+" "ProductName\", \"dotquad"
              "InternalName\", \"dotquad" "OriginalFilename\", \"dotquad.exe"
              "LegalCopyright\", \"${copyright}" "FileVersion\", \"${version}"
              "ProductVersion\", \"${EXPECTED_UPSTREAM}")
    require("${resources}" "VALUE \"${value}\"\n" "no version information VALUE \"${value}\"")
endforeach()
