# The docs' tables say what their sources say: HACKING.md's prerequisites
# what the setup script installs, README.md's library differences what the
# command-line tests expect of each library. And debian/copyright holds the
# licence and the copyright lines that LICENSE holds.
#   -DREADME=... -DHACKING=... -DSETUP=scripts/install-deps -DDRIVER=dotquad_cli_test
#   -DLICENSE=... -DCOPYRIGHT=debian/copyright -DNOTES=doc/NOTES.md (its
#   table of write failures is the driver's)
#   and CheckChecksTable.cmake's: HACKING.md's table of checks has a row for
#   every test of this build and every stage of CI
#   -DCTEST=ctest -DTEST_DIR=the build -DCI_STAGES=.ci -DWORK=scratch folder
#   [-DCHECKS_TABLE_ONLY=ON] (a cross build: the checks table alone)

# Fails unless a line of the file starts with START and ends with END.
function(require_row file start end what)
    file(STRINGS ${file} lines ENCODING UTF-8)
    string(LENGTH "${end}" end_length)
    foreach(line IN LISTS lines)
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
# A cross build's tests are its own, and only its checks table is read there.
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
    require_row(${HACKING} "| `${CMAKE_MATCH_1}` | `${packages}` | " "|"
                "the setup group ${CMAKE_MATCH_1}")
endforeach()

execute_process(COMMAND ${DRIVER} --library-table OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${rows}")
# And no row in README.md for a text on which the libraries agree.
table_rows(${README} "Where the libraries differ" "| Text |" text_rows)
list(LENGTH rows difference_count)
list(LENGTH text_rows row_count)
if(difference_count EQUAL 0)
    message(SEND_ERROR "the driver's table of library differences is empty")
elseif(NOT row_count EQUAL difference_count)
    message(SEND_ERROR "${README} has ${row_count} rows of texts on which the libraries differ; "
                       "the driver has ${difference_count}")
endif()
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^\t]*)\t(.*)$" row "${row}")
    require_row(${README} "| `${CMAKE_MATCH_1}`" " ${CMAKE_MATCH_2}" "the text '${CMAKE_MATCH_1}'")
endforeach()

# doc/NOTES.md's table of write failures is the driver's, row for row.
execute_process(COMMAND ${DRIVER} --write-table OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${rows}")
table_rows(${NOTES} "" "| Case |" case_rows)
list(LENGTH rows case_count)
list(LENGTH case_rows row_count)
if(case_count EQUAL 0)
    message(SEND_ERROR "the driver's table of write failures is empty")
elseif(NOT row_count EQUAL case_count)
    message(SEND_ERROR "${NOTES} has ${row_count} rows of write failures; the driver has ${case_count}")
endif()
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^\t]*)\t(.*)$" row "${row}")
    require_row(${NOTES} "| `${CMAKE_MATCH_1}`: " " ${CMAKE_MATCH_2}" "the case '${CMAKE_MATCH_1}'")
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
