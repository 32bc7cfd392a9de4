# The upstream tarball as the release made it, read off the file: the orig
# tarball has the same bytes; the xz file is one stream of one block,
# written by xz's single-threaded encoder (whose block header holds no
# sizes) with the dictionary of -6, unscaled; and every member of the tar
# sits under dotquad-UPSTREAM/, has mode 644 or 755 (directories 755), is
# owned by root as git writes it (uid and gid 0, names root or empty), and
# carries the release time, as does git's pax global header. Above all, it
# is byte for byte what the documented command makes of the tree of
# SOURCE_DIR's HEAD, which is what the release was built from; outside a
# git work tree (an unpacked tarball) that is skipped, and said.
#   -DDIR=release folder -DCHANGELOG=... -DXZ=... -DTAR=... -DOUT=dir
#   -DSOURCE_DIR=the project's tree -DGIT=...
#   [-DEPOCH=seconds] the time when the release was built with
#                     SOURCE_DATE_EPOCH
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
set(prefix dotquad-${EXPECTED_UPSTREAM})
set(tarball ${DIR}/${prefix}.tar.xz)
set(orig ${DIR}/dotquad_${EXPECTED_UPSTREAM}.orig.tar.xz)
foreach(file ${tarball} ${orig})
    if(NOT EXISTS ${file})
        file(GLOB made ${DIR}/*.tar.*)
        message(FATAL_ERROR "no ${file}; the folder has: ${made}")
    endif()
endforeach()
file(SHA256 ${tarball} sum)
file(SHA256 ${orig} orig_sum)
if(NOT sum STREQUAL orig_sum)
    message(SEND_ERROR "${orig} is not the same bytes as ${tarball}")
endif()

# The tarball again, from HEAD's tree, by the command of scripts/build-release
# and HACKING.md's Releases: git's archive of a commit made for the tree at
# the release time, with the prefix and umask 022, through xz -6 in one
# thread with neither XZ_DEFAULTS nor XZ_OPT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(no_config GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null)
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --is-inside-work-tree
                OUTPUT_VARIABLE work_tree OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT work_tree STREQUAL "true")
    message(STATUS "${tarball} is not rebuilt: ${SOURCE_DIR} is not a git work tree, and the "
                   "tarball is made of the tree of a git commit")
else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_config}
                            ${GIT} -C ${SOURCE_DIR} rev-parse "HEAD^{tree}"
                    OUTPUT_VARIABLE tree OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(who dotquad)
    set(mail dotquad@example.org)
    set(date "@${EXPECTED_EPOCH} +0000")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_config} GIT_AUTHOR_NAME=${who}
                            GIT_AUTHOR_EMAIL=${mail} GIT_COMMITTER_NAME=${who}
                            GIT_COMMITTER_EMAIL=${mail} "GIT_AUTHOR_DATE=${date}"
                            "GIT_COMMITTER_DATE=${date}"
                            ${GIT} -C ${SOURCE_DIR} commit-tree -m "dotquad ${EXPECTED_UPSTREAM}" ${tree}
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(rebuilt ${OUT}/${prefix}.tar.xz)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_config} ${GIT} -C ${SOURCE_DIR}
                            -c tar.umask=022 -c core.autocrlf=false archive --format=tar
                            --prefix=${prefix}/ ${commit}
                    COMMAND ${CMAKE_COMMAND} -E env --unset=XZ_DEFAULTS --unset=XZ_OPT
                            ${XZ} --format=xz --check=crc64 -6 --threads=1 --no-adjust --stdout
                    OUTPUT_FILE ${rebuilt} COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 ${rebuilt} rebuilt_sum)
    if(NOT rebuilt_sum STREQUAL sum)
        message(SEND_ERROR "${tarball} is not the bytes that git archive | xz -6 makes of the tree "
                           "${tree} of HEAD (${rebuilt}); was it built from another commit, or "
                           "with other settings?")
    else()
        message(STATUS "${tarball}: the bytes that git archive | xz -6 makes of HEAD's tree ${tree}")
    endif()
endif()

# xz --robot -lvv: one tab-separated line per stream and per block, and a
# line of totals (streams, blocks, sizes, ratio, check, ...).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${XZ} --robot --list -vv ${tarball}
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\t" " " listing "${listing}")
string(REGEX MATCHALL "\nstream [^\n]*" streams "${listing}")
string(REGEX MATCHALL "\nblock [^\n]*" blocks "${listing}")
list(LENGTH streams stream_count)
list(LENGTH blocks block_count)
if(NOT stream_count EQUAL 1 OR NOT block_count EQUAL 1 OR NOT listing MATCHES "\ntotals 1 1 ")
    message(SEND_ERROR "${tarball} has ${stream_count} streams and ${block_count} blocks, not "
                       "one of each:\n${listing}")
else()
    # block: stream, block in stream, block in file, offsets, sizes, ratio,
    # check, check value, header size, then the header's flags: "--" unless
    # it holds the compressed (c) or uncompressed (u) size, which only the
    # multi-threaded encoder writes there; its compressed size, memory and
    # filter chain.
    string(REGEX MATCH "^\nblock 1 1 1 [0-9]+ 0 [0-9]+ [0-9]+ [0-9.]+ CRC64 [0-9a-f]+ [0-9]+ ([-cu]+) [0-9]+ [0-9]+ ([^ ]+)$"
           parsed "${blocks}")
    if(NOT parsed)
        message(SEND_ERROR "${tarball}'s block line is not the form xz --robot -lvv gives:${blocks}")
    elseif(NOT CMAKE_MATCH_1 STREQUAL "--")
        message(SEND_ERROR "${tarball}'s block header holds sizes (${CMAKE_MATCH_1}): it was "
                           "written by xz's multi-threaded encoder, not in one thread")
    elseif(NOT CMAKE_MATCH_2 STREQUAL "--lzma2=dict=8MiB")
        message(SEND_ERROR "${tarball}'s filter chain is ${CMAKE_MATCH_2}, not -6's "
                           "--lzma2=dict=8MiB: its settings were changed or scaled down")
    endif()
endif()

set(tar ${OUT}/${prefix}.tar)
execute_process(COMMAND ${XZ} --decompress --stdout ${tarball} OUTPUT_FILE ${tar}
                COMMAND_ERROR_IS_FATAL ANY)

# git writes a pax global header (type g) first, with the commit's time;
# tar does not list it as a member.
file(READ ${tar} name LIMIT 17)
file(READ ${tar} type OFFSET 156 LIMIT 1)
file(READ ${tar} octal OFFSET 136 LIMIT 11)
if(name STREQUAL "pax_global_header" AND type STREQUAL "g")
    set(seconds 0)
    foreach(i RANGE 0 10) # eleven octal digits
        string(SUBSTRING "${octal}" ${i} 1 digit)
        math(EXPR seconds "${seconds} * 8 + ${digit}")
    endforeach()
    if(NOT seconds STREQUAL EXPECTED_EPOCH)
        message(SEND_ERROR "the pax global header has the time ${seconds}, not ${EXPECTED_EPOCH}")
    endif()
endif()

# Each member twice: with the owners' names (an empty name shows as the
# id) and with the ids. Names are quoted as tar's escape style does, so
# each member is one line; a ';' in a name is kept from splitting it.
foreach(owners names ids)
    set(option "")
    if(owners STREQUAL "ids")
        set(option --numeric-owner)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC ${TAR} -tv --full-time --utc
                            ${option} -f ${tar}
                    OUTPUT_VARIABLE members_${owners} COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE ";" "\\;" members_${owners} "${members_${owners}}")
    string(REGEX REPLACE "\n$" "" members_${owners} "${members_${owners}}")
    string(REPLACE "\n" ";" members_${owners} "${members_${owners}}")
endforeach()
list(LENGTH members_names count)
list(LENGTH members_ids count_ids)
if(count EQUAL 0 OR NOT count EQUAL count_ids)
    message(FATAL_ERROR "${tarball} lists ${count} members by name and ${count_ids} by id")
endif()
set(seen_top OFF)
set(bad "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET members_names ${i} named)
    list(GET members_ids ${i} numbered)
    set(line_re "^([-d])(rw-r--r--|rwxr-xr-x) ([^ /]*)/([^ ]*) +[0-9]+ ([0-9-]+ [0-9:]+) (.+)$")
    if(NOT named MATCHES "${line_re}")
        list(APPEND bad "not a plain file or folder of mode 644 or 755: ${named}")
        continue()
    endif()
    set(kind ${CMAKE_MATCH_1})
    set(mode ${CMAKE_MATCH_2})
    set(user ${CMAKE_MATCH_3})
    set(group ${CMAKE_MATCH_4})
    set(time ${CMAKE_MATCH_5})
    set(member ${CMAKE_MATCH_6})
    if(NOT numbered MATCHES "^${kind}${mode} 0/0 ")
        list(APPEND bad "not uid and gid 0: ${numbered}")
    endif()
    if(NOT user MATCHES "^(root|0)$" OR NOT group MATCHES "^(root|0)$")
        list(APPEND bad "owner ${user}/${group}, not root (or no name): ${member}")
    endif()
    if(kind STREQUAL "d" AND NOT mode STREQUAL "rwxr-xr-x")
        list(APPEND bad "a folder of mode 644: ${member}")
    endif()
    if(NOT time STREQUAL EXPECTED_TIME)
        list(APPEND bad "time ${time}, not ${EXPECTED_TIME}: ${member}")
    endif()
    string(FIND "${member}" "${prefix}/" at)
    if(NOT at EQUAL 0)
        list(APPEND bad "not under ${prefix}/: ${member}")
    elseif(member STREQUAL "${prefix}/" AND kind STREQUAL "d")
        set(seen_top ON)
    endif()
endforeach()
if(NOT seen_top)
    list(APPEND bad "no folder ${prefix}/")
endif()
if(bad)
    list(LENGTH bad failures)
    list(JOIN bad "\n  " bad)
    message(SEND_ERROR "${tarball}: ${failures} faults in its ${count} members:\n  ${bad}")
else()
    message(STATUS "${tarball}: ${count} members under ${prefix}/, modes 644 and 755, root's, "
                   "${EXPECTED_TIME}; one xz stream of one block, written in one thread")
endif()
