# The release facts, each read from its one source: the version from
# project(), the release date from the newest entry of CHANGELOG.md, the
# copyright line from LICENSE. Everything that shows them is made from
# here.
#
# Sets DOTQUAD_RELEASE_DATE (YYYY-MM-DD), DOTQUAD_RELEASE_EPOCH (its
# midnight, UTC) and DOTQUAD_COPYRIGHT ("2026 the dotquad developers").

set(changelog_file ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(license_file ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog_file} ${license_file})

# Seconds from 1970-01-01 to midnight UTC of a day of the Gregorian
# calendar (the civil-from-days algorithm run backwards).
function(dotquad_epoch_of_day year month day out)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# A time in the form Debian's changelog wants, such as
# "Tue, 22 Dec 2026 00:00:00 +0000".
function(dotquad_rfc2822_date epoch out)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${out} "${date}" PARENT_SCOPE)
endfunction()

file(READ ${changelog_file} changelog)
string(REGEX MATCHALL "(^|\n)## [^\n]*" headings "${changelog}")
list(GET headings 0 newest)
set(heading_pattern "^\n?## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
if(NOT newest MATCHES "${heading_pattern}")
    message(FATAL_ERROR "CHANGELOG.md: the newest heading '${newest}' is not '## VERSION (YYYY-MM-DD)'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(DOTQUAD_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
dotquad_epoch_of_day(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} DOTQUAD_RELEASE_EPOCH)

file(READ ${license_file} license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: no 'Copyright (c) ...' line followed by the licence text")
endif()
set(DOTQUAD_COPYRIGHT "${CMAKE_MATCH_1}")
set(license_text "${CMAKE_MATCH_2}")

# Debian's changelog, made from CHANGELOG.md: every entry becomes a
# "dotquad (VERSION) unstable" stanza with its list items as "*" items.
function(dotquad_debian_changelog maintainer out)
    # One list element per entry; semicolons in the text are kept aside.
    string(ASCII 30 semicolon)
    string(FIND "${changelog}" "\n## " first)
    string(SUBSTRING "${changelog}" ${first} -1 entries)
    string(REPLACE ";" "${semicolon}" entries "${entries}")
    string(REPLACE "\n## " ";## " entries "${entries}")
    set(text "")
    foreach(entry IN LISTS entries)
        if(NOT entry MATCHES "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)\n(.*)$")
            continue()
        endif()
        set(version ${CMAKE_MATCH_1})
        string(REPLACE "${semicolon}" ";" body "${CMAKE_MATCH_5}")
        dotquad_epoch_of_day(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} epoch)
        dotquad_rfc2822_date(${epoch} date)
        string(STRIP "${body}" body)
        string(REGEX REPLACE "(^|\n)- " "\\1  * " body "${body}")
        string(REGEX REPLACE "\n  ([^ *])" "\n    \\1" body "${body}")
        string(REGEX REPLACE "\n\n+" "\n" body "${body}")
        string(APPEND text "${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n${body}\n\n"
                           " -- ${maintainer}  ${date}\n\n")
    endforeach()
    string(STRIP "${text}" text)
    file(WRITE ${out} "${text}\n")
endfunction()

# Debian's machine-readable copyright file, made from LICENSE.
function(dotquad_debian_copyright out)
    string(REGEX REPLACE "\n\n" "\n.\n" body "${license_text}")
    string(REGEX REPLACE "\n" "\n " body "${body}")
    file(WRITE ${out}
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: ${PROJECT_NAME}\n\n"
         "Files: *\n"
         "Copyright: ${DOTQUAD_COPYRIGHT}\n"
         "License: MIT\n"
         " ${body}\n")
endfunction()

# A file compressed as Debian wants it: gzip -9n keeps no name or time.
function(dotquad_gzip source target)
    find_program(GZIP gzip REQUIRED)
    add_custom_command(OUTPUT ${target} COMMAND ${GZIP} -9nc ${source} > ${target}
                       DEPENDS ${source} VERBATIM)
endfunction()

# Windows wants four numbers.
set(DOTQUAD_VERSION_QUAD
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(REPLACE "." "," DOTQUAD_VERSION_COMMAS "${DOTQUAD_VERSION_QUAD}")
