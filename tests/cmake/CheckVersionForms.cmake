# The release facts of each form of version that Debian's tools write,
# each read from a small changelog of its own. -DSIDE=build (the default):
# the build's reading (cmake/DotquadRelease.cmake), with SOURCE_DATE_EPOCH
# set to another day, and the upstream versions that Windows cannot write,
# which fail with the reason. -DSIDE=scripts: the release scripts' reading
# (scripts/release-facts.sh, dpkg-parsechangelog), which must give the same
# upstream version for every form, those Windows refuses included, and the
# version without its epoch that file names carry.
#   -DSOURCE=the source tree -DWORK=a scratch folder [-DSIDE=build|scripts]
if(NOT DEFINED SIDE)
    set(SIDE build)
endif()
# Changelog version | the newest trailer's date | upstream | Windows' | release date (UTC)
set(builds
    "1.0.0|Tue, 22 Dec 2026 00:00:00 +0000|1.0.0|1.0.0.0|2026-12-22"
    "1.0.0-1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1:1.0.0-1|Mon, 21 Dec 2026 23:30:00 -0500|1.0.0|1.0.0.0|2026-12-22"
    "1.0.0-1.1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0-1+deb12u1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0-1~bpo12+1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0-1+b1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0+b1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0+nmu1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0+deb12u1|Tue, 22 Dec 2026 00:30:00 +0100|1.0.0|1.0.0.0|2026-12-21"
    "1.0.0~bpo12+1+b2|Fri, 01 Jan 2027 12:00:00 +0000|1.0.0|1.0.0.0|2027-01-01"
    "2.7|Fri, 01 Jan 2027 12:00:00 +0000|2.7|2.7.0.0|2027-01-01"
    "65535.0.1.2-1|Fri, 01 Jan 2027 12:00:00 +0000|65535.0.1.2|65535.0.1.2|2027-01-01")
# Changelog version | upstream | what the failure says
set(refusals
    "1.0.0~rc1-1|1.0.0~rc1|'1.0.0~rc1' [(]of '1.0.0~rc1-1'[)] is not one Windows can write.*more than numbers"
    "1.0.0+dfsg-1|1.0.0+dfsg|'1.0.0[+]dfsg' [(]of '1.0.0[+]dfsg-1'[)] is not one Windows.*more than numbers"
    "2:1.2-3-4+deb12u1|1.2-3|'1.2-3' [(]of '2:1.2-3-4[+]deb12u1'[)] is not one Windows.*more than numbers"
    "1.2.3.4.5|1.2.3.4.5|'1.2.3.4.5' [(]of '1.2.3.4.5'[)] is not one Windows can write.*5 numbers.*four"
    "70000.0.0-1|70000.0.0|'70000.0.0' [(]of '70000.0.0-1'[)] is not one Windows.*70000 is more than 65535"
    "1.08.0-1|1.08.0|'1.08.0' [(]of '1.08.0-1'[)] is not one Windows.*08 has a leading zero.*octal")

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/probe.cmake
     "include(\${TREE}/cmake/DotquadRelease.cmake)\n"
     "message(\"\${DOTQUAD_VERSION}|\${DOTQUAD_VERSION_QUAD}|\${DOTQUAD_RELEASE_DATE}\")\n"
     "message(\"SOURCE_DATE_EPOCH=\$ENV{SOURCE_DATE_EPOCH}\")\n")
file(WRITE ${WORK}/probe.sh
     ". \"$1/scripts/release-facts.sh\" && release_facts \"$1/debian/changelog\" &&\n"
     "echo \"$release_upstream|$release_file_version\"\n")

# Runs the side's reading on a tree whose changelog's newest entry is
# VERSION, signed at DATE, above an older release.
function(derive version date out_var)
    string(MAKE_C_IDENTIFIER "${version}" name)
    set(tree ${WORK}/${name})
    if(SIDE STREQUAL "scripts")
        file(COPY ${SOURCE}/scripts/release-facts.sh DESTINATION ${tree}/scripts)
        set(probe bash ${WORK}/probe.sh ${tree})
    else()
        file(COPY ${SOURCE}/cmake/DotquadRelease.cmake DESTINATION ${tree}/cmake)
        file(COPY ${SOURCE}/LICENSE DESTINATION ${tree})
        set(probe ${CMAKE_COMMAND} -DTREE=${tree} -P ${WORK}/probe.cmake)
    endif()
    file(WRITE ${tree}/debian/changelog
         "dotquad (${version}) unstable; urgency=medium\n\n  * A release.\n\n"
         " -- dotquad developers <dotquad@example.org>  ${date}\n\n"
         "dotquad (0.9.0) unstable; urgency=medium\n\n  * An older release.\n\n"
         " -- dotquad developers <dotquad@example.org>  Thu, 01 Jan 2026 12:00:00 +0000\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C SOURCE_DATE_EPOCH=86400 ${probe}
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    string(STRIP "${output}" output)
    set(${out_var} "${failed}|${output}" PARENT_SCOPE)
endfunction()

if(SIDE STREQUAL "scripts")
    set(forms "")
    foreach(row IN LISTS builds)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 version)
        list(GET row 2 upstream)
        list(APPEND forms "${version}|${upstream}")
    endforeach()
    foreach(row IN LISTS refusals)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 version)
        list(GET row 1 upstream)
        list(APPEND forms "${version}|${upstream}")
    endforeach()
    foreach(form IN LISTS forms)
        string(REPLACE "|" ";" form "${form}")
        list(POP_FRONT form version upstream)
        string(REGEX REPLACE "^[0-9]+:" "" file_version "${version}")
        derive("${version}" "Fri, 01 Jan 2027 12:00:00 +0000" got)
        if(NOT got STREQUAL "0|${upstream}|${file_version}")
            message(SEND_ERROR "${version}: the scripts read '${got}', expected "
                               "'0|${upstream}|${file_version}' (status|upstream|file version)")
        endif()
    endforeach()
    return()
elseif(NOT SIDE STREQUAL "build")
    message(FATAL_ERROR "SIDE is '${SIDE}', not build or scripts")
endif()

foreach(row IN LISTS builds)
    string(REPLACE "|" ";" row "${row}")
    list(POP_FRONT row version date)
    list(JOIN row "|" expected)
    derive("${version}" "${date}" got)
    # The time from the environment is the build's for its artifacts, and
    # stays set for them.
    if(NOT got STREQUAL "0|${expected} SOURCE_DATE_EPOCH=86400")
        message(SEND_ERROR "${version} (${date}): got '${got}', expected '${expected}'")
    endif()
endforeach()
foreach(row IN LISTS refusals)
    string(REPLACE "|" ";" row "${row}")
    list(POP_FRONT row version upstream message)
    derive("${version}" "Fri, 01 Jan 2027 12:00:00 +0000" got)
    if(got MATCHES "^0\\|" OR NOT got MATCHES "${message}")
        message(SEND_ERROR "${version}: expected a failure saying '${message}', got '${got}'")
    endif()
endforeach()
