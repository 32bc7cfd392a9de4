# The docs' tables say what their sources say: HACKING.md's prerequisites
# what the setup script installs, README.md's library differences what the
# command-line tests expect of each library. And debian/copyright holds the
# licence and the copyright lines that LICENSE holds.
#   -DREADME=... -DHACKING=... -DSETUP=scripts/install-deps -DDRIVER=dotquad_cli_test
#   -DLICENSE=... -DCOPYRIGHT=debian/copyright -DNOTES=doc/NOTES.md (its
#   tables of buffering and of write failures are the driver's)
#   -DRELEASE_FACTS=scripts/release-facts.sh (the release's architectures,
#   and the suite of the root it is built in)
#   and CheckChecksTable.cmake's: every test of this build and every stage of
#   CI has the description that HACKING.md's table of checks is printed from,
#   and each stage is held to its row of HACKING.md's table of stages
#   -DCTEST=ctest -DTEST_DIR=the build -DCI_STAGES=.ci -DWORK=scratch folder
#   [-DCHECKS_TABLE_ONLY=ON] (a cross build: the descriptions alone)

# Fails unless a row of ROWS (a table's, as table_rows reads it from the
# docs' one Markdown reader) starts with START and ends with END.
function(require_row file rows start end what)
    string(LENGTH "${end}" end_length)
    foreach(line IN LISTS rows)
        string(FIND "${line}" "${start}" at)
        string(LENGTH "${line}" length)
        if(at EQUAL 0 AND length GREATER_EQUAL end_length)
            math(EXPR tail "${length} - ${end_length}")
            string(SUBSTRING "${line}" ${tail} -1 line_end)
            if(line_end STREQUAL end)
                return()
            endif()
        endif()
    endforeach()
    message(SEND_ERROR "${file}: no row '${start}...${end}' for ${what}")
endfunction()

# The rows of the table under the section SECTION whose header line starts
# with HEADER, as the docs' one Markdown reader gives them: another table's
# rows are not counted.
function(table_rows file section header out)
    execute_process(COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../docs/markdown-section
                            ${file} "${section}" tables
                    OUTPUT_VARIABLE tables RESULT_VARIABLE failed)
    if(failed)
        message(SEND_ERROR "${file}: no tables under '## ${section}'")
    endif()
    # A row's ";" is text, not a break between two rows, here and in the
    # list of rows.
    string(REPLACE ";" "\\;" tables "${tables}")
    string(REPLACE "\n" ";" lines "${tables}")
    set(rows "")
    set(in_table OFF)
    foreach(line IN LISTS lines)
        string(FIND "${line}" "${header}" at)
        if(NOT in_table AND at EQUAL 0)
            set(in_table ON)
        elseif(in_table AND line STREQUAL "")
            break()
        elseif(in_table)
            string(REPLACE ";" "\\;" line "${line}")
            list(APPEND rows "${line}")
        endif()
    endforeach()
    if(NOT in_table)
        message(SEND_ERROR "${file}: no table headed '${header}' under '## ${section}'")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CheckChecksTable.cmake)
# A cross build's tests are its own, and only their descriptions are read there.
if(CHECKS_TABLE_ONLY)
    return()
endif()

execute_process(COMMAND bash ${SETUP} --list OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" groups "${groups}")
# One row for each group, and no row for a group the script does not have.
table_rows(${HACKING} Prerequisites "| Group | Packages |" group_rows)
list(LENGTH groups group_count)
list(LENGTH group_rows row_count)
if(group_count EQUAL 0 OR NOT row_count EQUAL group_count)
    message(SEND_ERROR "${HACKING} has ${row_count} rows of setup groups; ${SETUP} --list has "
                       "${group_count}")
endif()
foreach(group IN LISTS groups)
    string(REGEX MATCH "^([^:]+): (.*)$" group "${group}")
    string(REPLACE " " "` `" packages "${CMAKE_MATCH_2}")
    # The row has a third column, whose text is free.
    require_row(${HACKING} "${group_rows}" "| `${CMAKE_MATCH_1}` | `${packages}` | " "|"
                "the setup group ${CMAKE_MATCH_1}")
endforeach()

# A line of the driver's tables: its label (as a doc shows it: a tab, a
# line break and a backslash in the text written \t, \n and \\), a tab,
# and the rest of the row.
function(driver_line line label rest)
    string(REGEX MATCH "^([^\t]*)\t(.*)$" line "${line}")
    set(${label} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${rest} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Any text can be a label: one that holds a tab, a line break and a
# backslash, written as the driver writes its tables' lines, reads back
# whole, and the rest of its row after it.
execute_process(COMMAND ${DRIVER} --table-line "1.2.3.4\tx\ny\\z" "| a | b |"
                OUTPUT_VARIABLE line COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" line "${line}")
driver_line("${line}" label rest)
if(NOT label STREQUAL "1.2.3.4\\tx\\ny\\\\z" OR NOT rest STREQUAL "| a | b |")
    message(SEND_ERROR "the driver writes a table line of a label with a tab, a line break and a "
                       "backslash as '${line}', which reads as the label '${label}' and the rest "
                       "'${rest}'")
endif()

# A doc's table holds the driver's TABLE (--TABLE: a line per row, its
# label, a tab, and the rest of the row), row for row and no row more: the
# row of a label starts "| `LABEL`" and SEPARATOR, and ends with the rest.
function(require_driver_table table file section header separator what)
    execute_process(COMMAND ${DRIVER} --${table} OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" rows "${rows}")
    table_rows(${file} "${section}" "${header}" doc_rows)
    list(LENGTH rows driver_count)
    list(LENGTH doc_rows row_count)
    if(driver_count EQUAL 0)
        message(SEND_ERROR "the driver's table of ${what} is empty")
    elseif(NOT row_count EQUAL driver_count)
        message(SEND_ERROR "${file} has ${row_count} rows of ${what}; the driver has ${driver_count}")
    endif()
    foreach(row IN LISTS rows)
        driver_line("${row}" label rest)
        require_row(${file} "${doc_rows}" "| `${label}`${separator}" " ${rest}" "'${label}' of the driver's ${what}")
    endforeach()
endfunction()

# README.md's table of the texts on which the libraries differ, and no row
# for a text on which they agree; doc/NOTES.md's table of when each
# library's printf output reaches standard output, and its table of write
# failures. Each build's driver holds its own library's column to what the
# library does.
require_driver_table(library-table ${README} "Where the libraries differ" "| Text |" ""
                     "texts on which the libraries differ")
require_driver_table(buffer-table ${NOTES} "" "| Output |" ": " "buffering of standard output")
require_driver_table(write-table ${NOTES} "" "| Case |" ": " "write failures")

# HACKING.md's count of the release's architectures, in words, is the
# count of scripts/release-facts.sh's list, which the scripts build and
# verify: a list one short would pass every check of the release.
execute_process(COMMAND bash -c ". \"$1\" && echo \${#release_arches[@]}" - ${RELEASE_FACTS}
                OUTPUT_VARIABLE arch_count OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(number_words zero one two three four five six seven eight nine ten)
file(STRINGS ${HACKING} arch_lines ENCODING UTF-8
     REGEX "[a-z]+ (architectures|sbuild builds)|the [a-z]+ run side by side")
set(arch_stated 0)
foreach(line IN LISTS arch_lines)
    string(REGEX MATCHALL "[a-z]+ (architectures|sbuild builds)|the [a-z]+ run side by side" phrases "${line}")
    foreach(phrase IN LISTS phrases)
        string(REGEX REPLACE "^(the )?([a-z]+) .*$" "\\2" word "${phrase}")
        list(FIND number_words ${word} count)
        if(count EQUAL -1)
            continue()
        endif()
        math(EXPR arch_stated "${arch_stated} + 1")
        if(NOT count EQUAL arch_count)
            message(SEND_ERROR "${HACKING} says '${phrase}'; ${RELEASE_FACTS}' release_arches has ${arch_count}")
        endif()
    endforeach()
endforeach()
if(arch_stated EQUAL 0)
    message(SEND_ERROR "${HACKING} states the count of the release's architectures nowhere")
endif()

# README.md's root of the release's build is the one build-release makes.
execute_process(COMMAND bash -c ". \"$1\" && echo \${release_root_suite}" - ${RELEASE_FACTS}
                OUTPUT_VARIABLE root_suite OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(READ ${README} readme)
string(REGEX MATCHALL "in a clean[ \n]+Debian[ \n]+[a-z]+[ \n]+root" roots "${readme}")
if(NOT roots)
    message(SEND_ERROR "${README} does not say in which root ('in a clean Debian SUITE root') the release is built")
endif()
foreach(root IN LISTS roots)
    string(REGEX REPLACE "[ \n]+" " " root "${root}")
    if(NOT root STREQUAL "in a clean Debian ${root_suite} root")
        message(SEND_ERROR "${README} says the release is built '${root}'; ${RELEASE_FACTS} builds it in "
                           "${root_suite}'s")
    endif()
endforeach()

# debian/copyright's licence paragraph is LICENSE's text after its
# copyright line, indented by one space, with "." for an empty line.
file(READ ${LICENSE} licence)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) [^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence " ${licence}")
# Expat is the copyright format's name for the MIT licence.
file(READ ${COPYRIGHT} copyright)
string(FIND "${copyright}" "\nLicense: Expat\n${licence}" at)
if(at EQUAL -1)
    message(SEND_ERROR "${COPYRIGHT} does not hold LICENSE's text as its Expat licence")
endif()

# Every file is under LICENSE, so the Copyright fields (each line of a
# field, its continuation lines included) hold LICENSE's copyright lines,
# in the same order.
file(STRINGS ${LICENSE} holders REGEX "^Copyright \\(c\\) ")
list(TRANSFORM holders REPLACE "^Copyright \\(c\\) " "")
set(stated "")
set(in_field OFF)
file(STRINGS ${COPYRIGHT} lines)
foreach(line IN LISTS lines)
    if(line MATCHES "^Copyright: *(.*)$")
        set(in_field ON)
        list(APPEND stated "${CMAKE_MATCH_1}")
    elseif(in_field AND line MATCHES "^[ \t]+(.*)$")
        list(APPEND stated "${CMAKE_MATCH_1}")
    else()
        set(in_field OFF)
    endif()
endforeach()
list(REMOVE_ITEM stated "")
if(NOT holders OR NOT stated STREQUAL holders)
    message(SEND_ERROR "${COPYRIGHT}'s Copyright lines (${stated}) are not LICENSE's (${holders})")
endif()
