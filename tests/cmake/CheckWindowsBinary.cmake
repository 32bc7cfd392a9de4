# dotquad.exe is a PE32 console program for i386 as Windows tools are:
# ASLR, DEP and terminal-server awareness, Windows 6.0 as its lowest
# version, no link time in its header, imports of Windows' own DLLs only,
# one manifest that runs it at the invoking user's level in the UTF-8 code
# page, and version information from the release: an application's, with
# the strings stated below. A release build carries no debug information.
# Everything is read from the executable; what is expected is stated here
# or read from the release's sources (the changelog's version, LICENSE's
# copyright line, project()'s description), never from the sources of the
# resources themselves (src/dotquad.rc.in, src/dotquad.manifest.in).
#   -DEXE=... -DOBJDUMP=... -DWINDRES=... -DCHANGELOG=... -DLICENSE=...
#   -DDEBUG_INFO=ON|OFF
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CheckPlaceholders.cmake)
set(source_dir ${CMAKE_CURRENT_LIST_DIR}/../..)
set(version ${EXPECTED_UPSTREAM}) # Windows wants four numbers
while(NOT version MATCHES "^[^.]+\\.[^.]+\\.[^.]+\\.[^.]+$")
    string(APPEND version .0)
endwhile()
file(STRINGS ${LICENSE} copyright REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
if(NOT copyright)
    message(FATAL_ERROR "${LICENSE} has no copyright line")
endif()
# The description's one source is project() in CMakeLists.txt.
file(READ ${source_dir}/CMakeLists.txt project)
if(NOT project MATCHES "project\\(dotquad [^)]*DESCRIPTION \"([^\"]+)\"")
    message(FATAL_ERROR "CMakeLists.txt: no DESCRIPTION in project()")
endif()
set(description "${CMAKE_MATCH_1}")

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
# The manifest whole, as Windows reads it: each element in its namespace
# (an activeCodePage or requestedExecutionLevel outside it is ignored), the
# application's identity, the invoking user's level without UI access, and
# the UTF-8 code page. The blanks between elements do not count.
string(CONFIGURE [=[
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
<assemblyIdentity type="win32" name="dotquad" version="@version@" processorArchitecture="x86"/>
<description>@description@</description>
<trustInfo xmlns="urn:schemas-microsoft-com:asm.v3"><security><requestedPrivileges>
<requestedExecutionLevel level="asInvoker" uiAccess="false"/>
</requestedPrivileges></security></trustInfo>
<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>
<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>
</windowsSettings></application>
</assembly>
]=] expected_manifest @ONLY)
# windres shows the resource as C strings, a line of the file each.
set(manifest "")
if(resources MATCHES "\n1 24 /\\* RT_MANIFEST \\*/\nBEGIN\n(.*)")
    string(REGEX REPLACE "\nEND(\n.*)?$" "" lines "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[^\n]+" lines "${lines}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^ *\"(.*)\"$" "\\1" line "${line}")
        string(REPLACE "\"\"" "\"" line "${line}")
        string(REPLACE "\\n" "\n" line "${line}")
        string(APPEND manifest "${line}")
    endforeach()
endif()
foreach(text manifest expected_manifest)
    string(REGEX REPLACE ">[ \t\r\n]+<" "><" ${text} "${${text}}")
    string(STRIP "${${text}}" ${text})
endforeach()
if(NOT manifest STREQUAL expected_manifest)
    message(SEND_ERROR "${EXE}'s manifest is\n${manifest}\nexpected\n${expected_manifest}")
endif()
dotquad_require_no_placeholder("${resources}" "${EXE}'s resources")

string(REPLACE "." ", " commas "${version}")
require("${resources}" "\n *FILEVERSION ${commas}\n" "FILEVERSION is not ${commas}")
require("${resources}" "\n *PRODUCTVERSION ${commas}\n" "PRODUCTVERSION is not ${commas}")
if(resources MATCHES "\n *FILEFLAGS (0x[0-9a-f]*[1-9a-f][0-9a-f]*)")
    message(SEND_ERROR "${EXE}: the version resource has FILEFLAGS ${CMAKE_MATCH_1} (debug, pre-release...)")
endif()
# An application (VFT_APP) for 32-bit Windows NT (VOS_NT_WINDOWS32).
require("${resources}" "\n *FILETYPE 0x1\n" "the version resource's FILETYPE is not VFT_APP (0x1)")
require("${resources}" "\n *FILEOS 0x40004\n"
        "the version resource's FILEOS is not VOS_NT_WINDOWS32 (0x40004)")
# One string block, in the language and code page that Translation names:
# US English (0x409), Unicode (1200 = 0x4B0).
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" blocks "${resources}")
if(NOT blocks STREQUAL "BLOCK \"040904B0\"")
    message(SEND_ERROR "${EXE}: string blocks ${blocks}; expected the one Translation names")
endif()
require("${resources}" "VALUE \"Translation\", 0x409, 1200\n" "Translation is not 0x409, 1200")

# The strings, in full and in order, each stated once here or read from
# the release's sources.
set(version_strings
    "CompanyName|the dotquad developers"
    "FileDescription|dotquad: ${description}"
    "FileVersion|${version}"
    "InternalName|dotquad"
    "LegalCopyright|${copyright}"
    "OriginalFilename|dotquad.exe"
    "ProductName|dotquad"
    "ProductVersion|${EXPECTED_UPSTREAM}")
set(expected "")
foreach(row IN LISTS version_strings)
    string(REGEX MATCH "^([^|]+)\\|(.*)$" row "${row}")
    string(REPLACE "\"" "\"\"" value "${CMAKE_MATCH_2}")
    string(APPEND expected "VALUE \"${CMAKE_MATCH_1}\", \"${value}\"\n")
endforeach()
string(REGEX MATCHALL "\n *VALUE \"[^\"]+\", \"[^\n]*" shown "${resources}")
set(strings "")
foreach(line IN LISTS shown)
    string(STRIP "${line}" line)
    string(APPEND strings "${line}\n")
endforeach()
if(NOT strings STREQUAL expected)
    message(SEND_ERROR "${EXE}'s version strings are\n${strings}expected\n${expected}")
endif()

# And the version resource whole, as windres shows it, so that no field
# holds more than the checks above look for: one language and code page in
# Translation, no flag in the mask but the ones Windows defines
# (VS_FFI_FILEFLAGSMASK), and nothing else in either block.
set(expected_block "1 VERSIONINFO\n FILEVERSION ${commas}\n PRODUCTVERSION ${commas}\n")
string(APPEND expected_block " FILEFLAGSMASK 0x3f\n FILEOS 0x40004\n FILETYPE 0x1\nBEGIN\n"
       "  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904B0\"\n    BEGIN\n")
string(REGEX REPLACE "([^\n]+)\n" "      \\1\n" indented "${expected}")
string(APPEND expected_block "${indented}    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n"
       "    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n")
set(block "")
string(FIND "${resources}" "\n1 VERSIONINFO\n" at)
if(NOT at EQUAL -1)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${resources}" ${at} -1 block)
    string(FIND "${block}" "\nEND\n" end)
    if(NOT end EQUAL -1)
        math(EXPR end "${end} + 5")
        string(SUBSTRING "${block}" 0 ${end} block)
    endif()
endif()
if(NOT block STREQUAL expected_block)
    message(SEND_ERROR "${EXE}'s version resource is\n${block}expected\n${expected_block}")
endif()
