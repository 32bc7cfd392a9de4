# The release facts, each read from its one source: the version and the
# release date from the newest entry of debian/changelog, as dpkg reads
# it, the copyright line from LICENSE. Included before project(), which
# takes the version; everything that shows them is made from here.
#
# Sets DOTQUAD_VERSION (the upstream version, such as 1.0.0),
# DOTQUAD_VERSION_QUAD (it as Windows writes it, four numbers: 1.0.0.0),
# DOTQUAD_RELEASE_DATE (YYYY-MM-DD, UTC), DOTQUAD_CHANGELOG (the file) and
# DOTQUAD_COPYRIGHT ("2026 the dotquad developers").

set(DOTQUAD_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
cmake_path(NORMAL_PATH DOTQUAD_CHANGELOG)
set(license_file ${CMAKE_CURRENT_LIST_DIR}/../LICENSE)
cmake_path(NORMAL_PATH license_file)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DOTQUAD_CHANGELOG}
                                                                ${license_file})

# One run of dpkg's parser for both fields (each run costs a Perl start):
# its output is the newest entry's fields, one a line, and only the
# Changes field goes on to lines that start with a space.
find_program(DOTQUAD_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${DOTQUAD_PARSECHANGELOG} -l ${DOTQUAD_CHANGELOG}
                OUTPUT_VARIABLE newest_entry COMMAND_ERROR_IS_FATAL ANY)
foreach(field Version Timestamp)
    if(NOT "\n${newest_entry}" MATCHES "\n${field}: ([^\n]+)")
        message(FATAL_ERROR "dpkg-parsechangelog gives no ${field} for ${DOTQUAD_CHANGELOG}")
    endif()
    set(debian_${field} "${CMAKE_MATCH_1}")
endforeach()

# The upstream version is what Debian's version forms add to: an epoch
# before it (1:), a Debian revision after it (-1, and the revision holds
# any NMU, stable update, backport or binNMU suffix), or, for a native
# version, those suffixes on the version itself (+nmu1, +deb12u1,
# ~bpo12+1, +b1).
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian_Version}")
if(upstream MATCHES "-")
    string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
else()
    string(REGEX REPLACE "(\\+nmu[0-9]+|\\+deb[0-9]+u[0-9]+|~bpo[0-9]+\\+[0-9]+|\\+b[0-9]+)+$" ""
                         upstream "${upstream}")
endif()

# Windows writes a version (VERSIONINFO, the manifest) as four 16-bit
# numbers, and project() takes at most four numbers too.
string(REPLACE "." ";" parts "${upstream}")
list(LENGTH parts count)
set(why "")
if(NOT upstream MATCHES "^[0-9]+(\\.[0-9]+)*$")
    set(why "it holds more than numbers and dots")
elseif(count GREATER 4)
    set(why "it has ${count} numbers, and Windows has room for four")
else()
    foreach(part IN LISTS parts)
        if(part GREATER 65535)
            set(why "${part} is more than 65535, the largest 16-bit number")
        elseif(part MATCHES "^0.")
            set(why "${part} has a leading zero, which the resource compiler reads as octal")
        endif()
    endforeach()
endif()
if(why)
    message(FATAL_ERROR "${DOTQUAD_CHANGELOG}: the upstream version '${upstream}' (of "
                        "'${debian_Version}') is not one Windows can write, as four numbers "
                        "from 0 to 65535 in VERSIONINFO and the manifest: ${why}")
endif()
set(DOTQUAD_VERSION ${upstream})
while(count LESS 4)
    list(APPEND parts 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN parts . DOTQUAD_VERSION_QUAD)

# dpkg's timestamp is the trailer's time in UTC, whatever zone signed it.
# string(TIMESTAMP) shows SOURCE_DATE_EPOCH when that is set: set it to
# the timestamp for the one call, so the environment's time is not used.
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(was_set 0)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(was_set 1)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${debian_Timestamp})
string(TIMESTAMP DOTQUAD_RELEASE_DATE "%Y-%m-%d" UTC)
if(was_set)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()

file(READ ${license_file} license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE: no 'Copyright (c) ...' line")
endif()
set(DOTQUAD_COPYRIGHT "${CMAKE_MATCH_1}")
