# What the Windows zip holds, and what its texts promise, checked in a
# folder that holds it unpacked or installed: include() it, after
# ReleaseFacts.cmake, and call dotquad_check_windows_files(FOLDER).
#
# The zip's files. Its texts are every file in it but the exe, found there
# and each read by the checks below.
set(dotquad_windows_files LICENSE README.txt dotquad.exe)

# Words of a text that hold only on Linux: the POSIX shell's status and
# its devices, signals, manual sections, the C libraries, and man.
set(dotquad_linux_only
    "\\$\\?" "/dev/" "/usr/" "/etc/" "SIG[A-Z]+" "[A-Za-z_]\\([1-8]\\)" "glibc" "GNU C" "musl"
    "(^|[^A-Za-z])man [a-z]")

function(dotquad_check_windows_files dir)
    file(GLOB_RECURSE files RELATIVE ${dir} ${dir}/*)
    list(SORT files)
    if(NOT files STREQUAL dotquad_windows_files)
        message(SEND_ERROR "${dir} holds: ${files}\nexpected: ${dotquad_windows_files}")
    endif()
    set(texts ${files})
    list(FILTER texts EXCLUDE REGEX "\\.exe$")
    list(LENGTH texts count)
    message(STATUS "${count} texts in ${dir}: ${texts}")
    if(count EQUAL 0)
        message(SEND_ERROR "${dir} holds no text")
    endif()
    foreach(text IN LISTS texts)
        dotquad_check_windows_text(${dir} ${text})
    endforeach()

    file(READ ${LICENSE} licence)
    file(READ ${dir}/LICENSE shipped)
    string(REPLACE "\r\n" "\n" shipped "${shipped}")
    if(NOT shipped STREQUAL licence)
        message(SEND_ERROR "the zip's LICENSE is not the project's")
    endif()

    # README.txt's heading: the version, the release date and LICENSE's
    # copyright line.
    if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
        message(FATAL_ERROR "${LICENSE}: no 'Copyright (c) ...' line")
    endif()
    set(heading "dotquad ${EXPECTED_UPSTREAM} for Windows (32-bit x86)"
                "Released ${EXPECTED_DATE}. Copyright (c) ${CMAKE_MATCH_1}.")
    file(STRINGS ${dir}/README.txt title LIMIT_COUNT 2)
    if(NOT title STREQUAL heading)
        message(SEND_ERROR "README.txt begins '${title}', not '${heading}'")
    endif()

    # Every file name README.txt holds, each a word with a dot that is not
    # an address (whose parts are all numbers), and the names that stand
    # for a file without an extension, must be in the zip. The DLLs it may
    # name are Windows' own.
    file(READ ${dir}/README.txt readme)
    string(REGEX MATCHALL "[A-Za-z0-9_.-]+" words "${readme}")
    set(named "")
    foreach(word IN LISTS words)
        string(REGEX REPLACE "^[.-]+|[.]+$" "" word "${word}")
        if(word MATCHES "^(LICENSE|COPYING|README|NEWS|AUTHORS)$")
            list(APPEND named ${word})
        elseif(word MATCHES "\\." AND NOT word MATCHES "\\.[Dd][Ll][Ll]$"
               AND NOT word MATCHES "^(0[xX][0-9A-Fa-f]*|[0-9]+)(\\.(0[xX][0-9A-Fa-f]*|[0-9]+))*$")
            list(APPEND named ${word})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES named)
    list(LENGTH named count)
    message(STATUS "README.txt names ${count} files: ${named}")
    foreach(file IN LISTS named)
        if(NOT EXISTS ${dir}/${file})
            message(SEND_ERROR "README.txt names ${file}, which the zip does not hold")
        endif()
    endforeach()
    if(count EQUAL 0)
        message(SEND_ERROR "README.txt names no file of the zip")
    endif()
endfunction()

# One text: printable ASCII, tabs and CR LF line ends only; no
# placeholder left; no word broken across two lines with a hyphen; no
# reference that holds only on Linux.
function(dotquad_check_windows_text dir text)
    # Byte by byte, as hex pairs with a space before each: the printable
    # characters 20 to 7e, tab 09, and CR 0d only before LF 0a, LF only
    # after CR. Overstrikes (backspace 08), escape sequences and bare LFs
    # fail.
    file(READ ${dir}/${text} content HEX)
    string(REGEX REPLACE "(..)" " \\1" bytes "${content}")
    string(REGEX MATCHALL " (0[0-8bcef]|1.|7f|[89a-f].)" others "${bytes}")
    string(REGEX MATCHALL " 0d 0a" line_ends "${bytes}")
    string(REGEX MATCHALL " 0[ad]" breaks "${bytes}")
    list(LENGTH line_ends ends)
    list(LENGTH breaks pieces)
    math(EXPR ends "${ends} * 2")
    if(others)
        list(REMOVE_DUPLICATES others)
        string(REPLACE " " "" others "${others}")
        message(SEND_ERROR "${text} has bytes other than printable ASCII, tab and CR LF: "
                           "${others}")
    elseif(NOT ends EQUAL pieces OR NOT bytes MATCHES " 0d 0a$")
        message(SEND_ERROR "${text} does not end every line in CR LF")
    endif()
    file(READ ${dir}/${text} content)
    dotquad_require_no_placeholder("${content}" "${text}")
    string(REGEX MATCHALL "[A-Za-z]-\r?\n" broken "${content}")
    if(broken)
        string(REGEX MATCHALL "[A-Za-z]+-\r?\n *[A-Za-z]+" broken "${content}")
        string(REGEX REPLACE "\r?\n *" "" broken "${broken}")
        message(SEND_ERROR "${text} breaks words across lines with a hyphen: ${broken}")
    endif()
    foreach(pattern IN LISTS dotquad_linux_only)
        string(REGEX MATCHALL "[^\n]*${pattern}[^\n]*" lines "${content}")
        if(lines)
            message(SEND_ERROR "${text} says what holds only on Linux (${pattern}): ${lines}")
        endif()
    endforeach()
endfunction()
