# The release facts, each read from its one source: the version and the
# release date from the newest entry of debian/changelog, the copyright
# line from LICENSE. Included before project(), which takes the version;
# everything that shows them is made from here.
#
# Sets DOTQUAD_VERSION (x.y.z), DOTQUAD_RELEASE_DATE (YYYY-MM-DD),
# DOTQUAD_CHANGELOG (the file) and DOTQUAD_COPYRIGHT ("2026 the dotquad
# developers").

set(DOTQUAD_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
cmake_path(NORMAL_PATH DOTQUAD_CHANGELOG)
set(license_file ${CMAKE_CURRENT_LIST_DIR}/../LICENSE)
cmake_path(NORMAL_PATH license_file)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DOTQUAD_CHANGELOG}
                                                                ${license_file})

# The newest entry is the first: its heading line, and the first trailer
# line after it.
file(STRINGS ${DOTQUAD_CHANGELOG} heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^dotquad \\(([0-9]+\\.[0-9]+\\.[0-9]+)(-[^ )]+)?\\) ")
    message(FATAL_ERROR "${DOTQUAD_CHANGELOG}: the newest entry '${heading}' is not "
                        "'dotquad (x.y.z) ...'")
endif()
set(DOTQUAD_VERSION ${CMAKE_MATCH_1})

file(STRINGS ${DOTQUAD_CHANGELOG} trailers REGEX "^ -- ")
list(GET trailers 0 trailer)
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${DOTQUAD_CHANGELOG}: no date in the newest entry's line '${trailer}'")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
math(EXPR day "${CMAKE_MATCH_1}")
if(month EQUAL 0 OR day EQUAL 0)
    message(FATAL_ERROR "${DOTQUAD_CHANGELOG}: '${trailer}' has no valid date")
endif()
if(month LESS 10)
    set(month 0${month})
endif()
if(day LESS 10)
    set(day 0${day})
endif()
set(DOTQUAD_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")

file(READ ${license_file} license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE: no 'Copyright (c) ...' line")
endif()
set(DOTQUAD_COPYRIGHT "${CMAKE_MATCH_1}")
