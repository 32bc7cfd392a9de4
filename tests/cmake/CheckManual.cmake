# The manual page renders without a warning, in the C locale, and its
# heading carries the release's date and version.
#   -DMAN=... -DPAGE=... -DCHANGELOG=...
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
# troff refuses an empty SOURCE_DATE_EPOCH, which the convention reads as
# unset.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
# man runs without a library that a builder preloads into every process
# (libfaketime, under reprotest's time variation), whose warnings on
# standard error are not the page's, and which man's sandbox makes fail.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD LC_ALL=C LANG=C
                        ${MAN} --warnings -l ${PAGE}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${PAGE}: ${failed}\n${warnings}")
endif()
if(NOT text MATCHES "SEE ALSO")
    message(FATAL_ERROR "${PAGE} rendered to nothing useful:\n${text}")
endif()
file(STRINGS ${PAGE} heading REGEX "^\\.TH " LIMIT_COUNT 1)
set(expected ".TH DOTQUAD 1 ${EXPECTED_DATE} \"dotquad ${EXPECTED_UPSTREAM}\" \"User Commands\"")
if(NOT heading STREQUAL expected)
    message(FATAL_ERROR "${PAGE}: the heading is\n  ${heading}\nexpected\n  ${expected}")
endif()

# At a terminal: WIDTHS (as "80;100") are the terminal widths man renders
# the page at, in the UTF-8 C locale of a user's terminal, where groff
# would hyphenate with U+2010. The page quotes the tool's output, so at
# each width no word may be hyphenated or broken at its hyphen, no line
# stretched to the margin (two spaces are a sentence's end, or a tag's
# gap before its text), and each quoted text of the page (a .B, .BR or
# .BI argument in double quotes) and each line of its examples must stand
# whole on one line, with its spaces as written.
if(NOT DEFINED WIDTHS)
    return()
endif()
# A rendered page's empty lines are items of its list, as they are lines.
cmake_policy(SET CMP0007 NEW)
# Text as one item of a CMake list: its list characters stand in for
# themselves as words.
function(listable var text)
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    string(REPLACE ";" "<sc>" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${PAGE} source)
listable(source "${source}")
string(REPLACE "\n" ";" source "${source}")
set(literals "")
set(faults "")
set(example OFF)
set(previous "")
foreach(line IN LISTS source)
    # Where a quoted text falls depends on the width, so each in running
    # text must have fixed spaces, not only those that fall at a line's end
    # at these widths; a tag (after .TP) stands on a line of its own.
    if(line MATCHES "^\\.B[RI]? \"[^\"]*[^\\\"] [^\"]*\"" AND NOT previous STREQUAL ".TP")
        string(APPEND faults "\n  a quoted text in running text with a plain space, which may break: ${line}")
    endif()
    set(previous "${line}")
    if(line STREQUAL ".EX")
        set(example ON)
    elseif(line STREQUAL ".EE")
        set(example OFF)
    elseif(example)
        string(REGEX REPLACE "^ +| +$" "" line "${line}")
        string(REPLACE "\\-" "-" line "${line}")
        list(APPEND literals "${line}")
    elseif(line MATCHES "^\\.B[RI]? \"([^\"]+)\"")
        set(literal "${CMAKE_MATCH_1}")
        string(REPLACE "\\ " " " literal "${literal}")
        string(REPLACE "\\(aq" "'" literal "${literal}")
        string(REPLACE "\\-" "-" literal "${literal}")
        string(REPLACE "\\&" "" literal "${literal}")
        string(REGEX REPLACE " +$" "" literal "${literal}")
        list(APPEND literals "${literal}")
    endif()
endforeach()
foreach(width IN LISTS WIDTHS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD LC_ALL=C.UTF-8 LANG=C.UTF-8
                            MANWIDTH=${width} ${MAN} -l ${PAGE}
                    OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
    if(failed OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "MANWIDTH=${width} man -l ${PAGE}: ${failed}\n${warnings}")
    endif()
    listable(text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    # The heading and the footing are laid out across the width.
    list(FILTER lines EXCLUDE REGEX "^(DOTQUAD\\(1\\)|dotquad [^ ]+) .*DOTQUAD\\(1\\)$")
    set(trimmed "")
    foreach(line IN LISTS lines)
        string(FIND "${line}" "‐" hyphen)
        if(NOT hyphen EQUAL -1 OR line MATCHES "[A-Za-z]-$")
            string(APPEND faults "\n  at ${width} columns, a word broken at a hyphen: ${line}")
        endif()
        string(REGEX REPLACE "^ +| +$" "" bare "${line}")
        list(APPEND trimmed "${bare}")
        list(FIND literals "${bare}" is_example)
        if(NOT is_example EQUAL -1)
            continue()
        endif()
        # A tag shorter than its indent shares the line with its text, which
        # starts the tag's indent (7) after the page's own (7 before groff
        # 1.24, 5 from it).
        set(rest "${line}")
        if(line MATCHES "^( +)([^ ]+ +)")
            string(LENGTH "${CMAKE_MATCH_2}" gap)
            if(gap EQUAL 7)
                string(REGEX REPLACE "^ +[^ ]+ +" "" rest "${line}")
            endif()
        endif()
        string(REGEX REPLACE "^ +" "" rest "${rest}")
        string(REGEX REPLACE "[.!?][\"')]*  [A-Z0-9]" "" rest "${rest}")
        if(rest MATCHES "[^ ]  ")
            string(APPEND faults "\n  at ${width} columns, a line stretched: ${line}")
        endif()
    endforeach()
    foreach(literal IN LISTS literals)
        set(whole OFF)
        foreach(bare IN LISTS trimmed)
            string(FIND "${bare}" "${literal}" at)
            if(NOT at EQUAL -1)
                set(whole ON)
                break()
            endif()
        endforeach()
        if(NOT whole)
            string(APPEND faults "\n  at ${width} columns, not whole on one line: ${literal}")
        endif()
    endforeach()
endforeach()
if(NOT faults STREQUAL "")
    string(REPLACE "<lb>" "[" faults "${faults}")
    string(REPLACE "<rb>" "]" faults "${faults}")
    string(REPLACE "<sc>" ";" faults "${faults}")
    message(FATAL_ERROR "${PAGE} does not read right at a terminal:${faults}")
endif()
