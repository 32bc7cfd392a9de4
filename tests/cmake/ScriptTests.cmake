# Checks of the release's scripts and the package checks' wrappers, each on
# a small fixture of its own, with stand-ins for the tools that would build
# or install: fast, and needing no root. A row whose fixture this machine
# cannot give is skipped with its reason (status 77).
#   scripts.release_refuses_unreleased  build-release refuses an UNRELEASED
#                                       entry as dch writes one, before
#                                       building anything
#   scripts.checks_take_the_suites_root run-autopkgtest, run-piuparts and
#                                       run-sbuild, without --chroot, start
#                                       from the root of the suite asked for
#   scripts.binnmu_takes_only_a_binnmu  check-binnmu refuses what dch
#                                       --bin-nmu does not write, before
#                                       building, and takes what it does
#   scripts.reproducible_checks_the_whole_run
#                                       check-reproducible, on logs of a
#                                       stand-in reprotest: two at once make
#                                       the user once; each package, the
#                                       other user and each variation held
#   scripts.build_profiles_reads_the_nocheck_names
#                                       check-build-profiles, on a stand-in
#                                       sbuild: every <!nocheck> name of the
#                                       .dsc and what it brings is checked
#                                       in the root, save what the rest
#                                       pulls in
#   scripts.buildflags_checks_every_line
#                                       CheckBuildFlags.cmake fails a log
#                                       that lacks a source, a flag set, or
#                                       ends with another -O
#   scripts.signed_release_verifies_every_file
#                                       check-signed-release --verify fails a
#                                       stand-in release with an unsigned
#                                       file, a .buildinfo too few or too
#                                       many, a .changes missing
#   scripts.upstream_tarball_takes_the_tag
#                                       upstream-tarball --release-tag takes
#                                       gbp's tag of the version, a ~ in it
#                                       included, and refuses a tarball with
#                                       more or less of debian/
#   scripts.version_forms               the scripts' reading of each form of
#                                       Debian version gives the build's
#                                       upstream version
#
# ctest shows no reason for a skip, so configure says here what leaves a
# test out or makes it skip its rows, in plain lines: the Quick start's
# suite needs none of these tools, and a missing one is no fault of the
# build. With DOTQUAD_REQUIRE_ALL_CHECKS (CI) a missing tool fails instead.
function(dotquad_script_skipped test reason)
    message(STATUS "${test}: skipped: ${reason}")
endfunction()

# build-release builds from git: in an upstream tarball there is nothing
# to build a release from, and no git is needed.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    dotquad_script_skipped("scripts.release_refuses_unreleased and scripts.binnmu_takes_only_a_binnmu"
                           "the source is not a git clone, which scripts/build-release builds from")
else()
    find_program(GIT git)
    find_program(DCH dch)
    set(missing "")
    foreach(tool IN ITEMS GIT DCH)
        if(NOT ${tool})
            string(TOLOWER ${tool} program)
            list(APPEND missing ${program})
        endif()
    endforeach()
    if(missing AND DOTQUAD_REQUIRE_ALL_CHECKS)
        message(FATAL_ERROR "scripts.release_refuses_unreleased and scripts.binnmu_takes_only_a_binnmu "
                            "need ${missing}, which is not installed")
    elseif(missing)
        list(JOIN missing " and " missing)
        dotquad_script_skipped("scripts.release_refuses_unreleased and scripts.binnmu_takes_only_a_binnmu"
                               "${missing} is not installed (scripts/install-deps deb installs it)")
    else()
        add_test(NAME scripts.release_refuses_unreleased
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/release-refuses-unreleased
                         ${PROJECT_SOURCE_DIR})
        set_tests_properties(scripts.release_refuses_unreleased PROPERTIES SKIP_RETURN_CODE 77)
        dotquad_label(scripts.release_refuses_unreleased)
        add_test(NAME scripts.binnmu_takes_only_a_binnmu
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/binnmu-takes-only-a-binnmu
                         ${PROJECT_SOURCE_DIR})
        set_tests_properties(scripts.binnmu_takes_only_a_binnmu PROPERTIES SKIP_RETURN_CODE 77)
        dotquad_label(scripts.binnmu_takes_only_a_binnmu)
    endif()
endif()

add_test(NAME scripts.checks_take_the_suites_root
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/checks-take-the-suites-root
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(scripts.checks_take_the_suites_root PROPERTIES SKIP_RETURN_CODE 77)
dotquad_label(scripts.checks_take_the_suites_root)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/checks-take-the-suites-root --skips
                        ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE skips OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT skips STREQUAL "")
    string(REPLACE "\n" "; " skips "${skips}")
    dotquad_script_skipped(scripts.checks_take_the_suites_root "some rows, on this machine: ${skips}")
endif()
add_test(NAME scripts.reproducible_checks_the_whole_run
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/reproducible-checks-the-whole-run
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(scripts.reproducible_checks_the_whole_run PROPERTIES SKIP_RETURN_CODE 77)
dotquad_label(scripts.reproducible_checks_the_whole_run)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    dotquad_script_skipped(scripts.reproducible_checks_the_whole_run
                           "it runs only as root, as scripts/check-reproducible does for its user variation")
endif()
# Its .dsc is made from debian/control, which an upstream tarball leaves
# out with the rest of the packaging.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    add_test(NAME scripts.build_profiles_reads_the_nocheck_names
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/build-profiles-reads-the-nocheck-names
                     ${PROJECT_SOURCE_DIR})
    set_tests_properties(scripts.build_profiles_reads_the_nocheck_names PROPERTIES SKIP_RETURN_CODE 77)
    dotquad_label(scripts.build_profiles_reads_the_nocheck_names)
else()
    dotquad_script_skipped(scripts.build_profiles_reads_the_nocheck_names
                           "the source has no debian/control, which the upstream tarball leaves out")
endif()
# debian/control held to the build's minimum cmake and to the manual's
# SEE ALSO, by dpkg's parser (dpkg-dev); the upstream tarball has no
# debian/control.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    dotquad_check(release.control_holds_to_its_sources CheckControl.cmake
                  -DCONTROL=${PROJECT_SOURCE_DIR}/debian/control -DLISTS=${PROJECT_SOURCE_DIR}/CMakeLists.txt
                  -DPAGE=${PROJECT_SOURCE_DIR}/doc/dotquad.1.in)
else()
    dotquad_script_skipped(release.control_holds_to_its_sources
                           "the source has no debian/control, which the upstream tarball leaves out")
endif()
# dotquad_script_test(NAME SCRIPT INSTALLS TOOL...): the test NAME runs
# tests/scripts/SCRIPT on the source, when every TOOL is installed; else
# configure says which is not, and what installs it (INSTALLS).
function(dotquad_script_test name script installs)
    set(missing "")
    foreach(tool IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "DOTQUAD_TOOL_${tool}" var)
        find_program(${var} ${tool})
        if(NOT ${var})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    list(JOIN missing ", " missing)
    if(missing AND DOTQUAD_REQUIRE_ALL_CHECKS)
        message(FATAL_ERROR "${name} needs tools that are not installed: ${missing}")
    elseif(missing)
        dotquad_script_skipped(${name} "not installed: ${missing} (${installs} installs what it needs)")
        return()
    endif()
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/${script} ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    dotquad_label(${name})
endfunction()
# CheckBuildFlags.cmake on stand-in logs made with this machine's
# dpkg-buildflags.
dotquad_script_test(scripts.buildflags_checks_every_line buildflags-checks-every-line
                    "scripts/install-deps" dpkg-buildflags)
# A stand-in release signed here, verified whole and refused with each
# fault of its table.
dotquad_script_test(scripts.signed_release_verifies_every_file signed-release-verifies-every-file
                    "scripts/install-deps release deb" gpg gpgv dscverify md5sum)
# The release tag as gbp names it, and the tarball's share of debian/, in
# clones: only a git clone has a tag to take.
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    dotquad_script_test(scripts.upstream_tarball_takes_the_tag upstream-tarball-takes-the-tag
                        "scripts/install-deps gbp deb release" git gbp dch xz)
else()
    dotquad_script_skipped(scripts.upstream_tarball_takes_the_tag
                           "the source is not a git clone, whose tags scripts/upstream-tarball takes")
endif()
if(NOT CMAKE_CROSSCOMPILING)
    dotquad_check(scripts.version_forms CheckVersionForms.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DWORK=${CMAKE_CURRENT_BINARY_DIR}/version-forms-scripts -DSIDE=scripts)
endif()
