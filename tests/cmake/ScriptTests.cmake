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
#   scripts.roots_take_their_options    scripts/roots.sh's chroot_option takes
#                                       each synopsis's words and refuses the
#                                       rest, .ci/in-fresh-root's among them;
#                                       make_root_tarball closes 3 to 9 for
#                                       mmdebstrap
#   scripts.ci_configure_forgets_the_release
#                                       .ci/configure leaves no release's
#                                       folder in a build for the next run
#   scripts.at_a_terminal_keeps_the_verdict
#                                       .ci/at-a-terminal, CI's one way to run
#                                       a command at a terminal: a failing
#                                       command, or no terminal, fails it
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
# build (dotquad_skipped, Register.cmake). With DOTQUAD_REQUIRE_ALL_CHECKS
# (CI) a missing tool fails instead.

# dotquad_script_test(NAME SCRIPT INSTALLS TOOL... [NO_SKIP] READS ... TOOL
# ... FAULT ...): the test NAME runs tests/scripts/SCRIPT on the source,
# when every TOOL is installed; else configure says which is not, and what
# installs it (INSTALLS). Status 77 is the script's skip of a row whose
# fixture this machine cannot give, unless NO_SKIP: a script that has none.
function(dotquad_script_test name script installs)
    cmake_parse_arguments(PARSE_ARGV 3 arg "NO_SKIP" "READS;TOOL;FAULT" "")
    set(missing "")
    foreach(tool IN LISTS arg_UNPARSED_ARGUMENTS)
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
        dotquad_skipped(${name} "not installed: ${missing} (${installs} installs what it needs)")
        return()
    endif()
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/${script} ${PROJECT_SOURCE_DIR})
    if(NOT arg_NO_SKIP)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    dotquad_label(${name})
    dotquad_describe(${name} READS "${arg_READS}" TOOL "${arg_TOOL}" FAULT "${arg_FAULT}")
endfunction()

# build-release builds from git: in an upstream tarball there is nothing
# to build a release from, and no git is needed.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    dotquad_skipped("scripts.release_refuses_unreleased and scripts.binnmu_takes_only_a_binnmu"
                    "the source is not a git clone, which scripts/build-release builds from")
else()
    dotquad_script_test(scripts.release_refuses_unreleased release-refuses-unreleased
                        "scripts/install-deps deb" git dch
                        READS "`scripts/build-release` on an UNRELEASED entry" TOOL "dch, git"
                        FAULT "a release of an unfinished entry")
    dotquad_script_test(scripts.binnmu_takes_only_a_binnmu binnmu-takes-only-a-binnmu
                        "scripts/install-deps deb" git dch
                        READS "`tests/package/check-binnmu` on stand-in builds" TOOL "dch, git"
                        FAULT "a source NMU or rebuild taken for a binNMU; noopt not checked")
endif()

dotquad_script_test(scripts.checks_take_the_suites_root checks-take-the-suites-root
                    "scripts/install-deps"
                    READS "the QA runners and `check-build-profiles` with and without `--chroot`"
                    TOOL "stand-ins for sbuild, autopkgtest, piuparts" FAULT "a runner on another root")
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/checks-take-the-suites-root --skips
                        ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE skips OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT skips STREQUAL "")
    string(REPLACE "\n" "; " skips "${skips}")
    dotquad_skipped(scripts.checks_take_the_suites_root "some rows, on this machine: ${skips}")
endif()
dotquad_script_test(scripts.reproducible_checks_the_whole_run reproducible-checks-the-whole-run
                    "scripts/install-deps"
                    READS "`scripts/check-reproducible` on stand-in logs, two at once"
                    TOOL "stand-in reprotest"
                    FAULT "a package, variation or user not checked; a race on the build user")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    dotquad_skipped(scripts.reproducible_checks_the_whole_run
                    "it runs only as root, as scripts/check-reproducible does for its user variation")
endif()
# Its .dsc is made from debian/control, which an upstream tarball leaves
# out with the rest of the packaging.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    dotquad_script_test(scripts.build_profiles_reads_the_nocheck_names build-profiles-reads-the-nocheck-names
                        "scripts/install-deps"
                        READS "`tests/package/check-build-profiles` on stand-in builds"
                        TOOL "stand-in sbuild, dpkg's parser"
                        FAULT "a test-only build dependency in a nocheck root")
else()
    dotquad_skipped(scripts.build_profiles_reads_the_nocheck_names
                    "the source has no debian/control, which the upstream tarball leaves out")
endif()
dotquad_script_test(scripts.at_a_terminal_keeps_the_verdict at-a-terminal-keeps-the-verdict
                    "scripts/install-deps (bsdutils)" script
                    READS "`.ci/at-a-terminal` on small command files" TOOL script
                    FAULT "a failing command, a pipe's or an unset variable's failure, or no terminal, taken for a pass at a terminal")
dotquad_script_test(scripts.roots_take_their_options roots-take-their-options
                    "scripts/install-deps"
                    READS "`chroot_option` on a table of synopses and words, `.ci/in-fresh-root`'s words, `make_root_tarball` with descriptors 3 to 9 open"
                    TOOL "getopt, stand-in mmdebstrap"
                    FAULT "extra words after `--chroot TARBALL`, a second parser, or mmdebstrap given an open descriptor (Debian 13's Bad fd number)")
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/roots-take-their-options --skips
                        ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE skips OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT skips STREQUAL "")
    dotquad_skipped(scripts.roots_take_their_options "a row, on this machine: ${skips}")
endif()
dotquad_script_test(scripts.ci_configure_forgets_the_release ci-configure-forgets-the-release
                    "scripts/install-deps" NO_SKIP
                    READS "`.ci/configure` run twice in one build folder, on a fixture project" TOOL CMake
                    FAULT "a release's folder (`DOTQUAD_PACKAGES`) left in `build/default` for the next CI run")
# debian/control held to the build's minimum cmake and to the manual's
# SEE ALSO, by dpkg's parser (dpkg-dev); the upstream tarball has no
# debian/control.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    dotquad_check(release.control_holds_to_its_sources CheckControl.cmake
                  -DCONTROL=${PROJECT_SOURCE_DIR}/debian/control -DLISTS=${PROJECT_SOURCE_DIR}/CMakeLists.txt
                  -DPAGE=${PROJECT_SOURCE_DIR}/doc/dotquad.1.in
                  READS "`debian/control`, `CMakeLists.txt`, the manual's SEE ALSO"
                  TOOL "dpkg's parser (`Dpkg::Control::Info`, `Dpkg::Deps`), dpkg-query"
                  FAULT "a Build-Depends cmake other than the build's minimum, or a Suggests other than its comment's package of the SEE ALSO pages")
else()
    dotquad_skipped(release.control_holds_to_its_sources
                           "the source has no debian/control, which the upstream tarball leaves out")
endif()
# CheckBuildFlags.cmake on stand-in logs made with this machine's
# dpkg-buildflags.
dotquad_script_test(scripts.buildflags_checks_every_line buildflags-checks-every-line
                    "scripts/install-deps" dpkg-buildflags
                    READS "`tests/cmake/CheckBuildFlags.cmake` on stand-in build logs, whole and with one fault each"
                    TOOL dpkg-buildflags
                    FAULT "a log without one of the tool's sources, without a set of flags or ending with another `-O`, let pass")
# A stand-in release signed here, verified whole and refused with each
# fault of its table.
dotquad_script_test(scripts.signed_release_verifies_every_file signed-release-verifies-every-file
                    "scripts/install-deps release deb" gpg gpgv dscverify md5sum
                    READS "`scripts/check-signed-release --verify` on a stand-in release signed here, whole and with one fault each"
                    TOOL "gpg, gpgv, dscverify"
                    FAULT "an unsigned `.changes` or `.buildinfo`, a `.buildinfo` too few or too many, a `.changes` or the armour missing, let pass")
# The release tag as gbp names it, and the tarball's share of debian/, in
# clones: only a git clone has a tag to take.
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    dotquad_script_test(scripts.upstream_tarball_takes_the_tag upstream-tarball-takes-the-tag
                        "scripts/install-deps gbp deb release" git gbp dch xz
                        READS "`scripts/upstream-tarball --release-tag` in clones tagged as gbp names the tag, and with attributes that let more or less of `debian/` in"
                        TOOL "gbp's `version_to_tag`, dch, git"
                        FAULT "a tag other than gbp's (`v1.1.0_rc1` for `1.1.0~rc1`), or a tarball with another share of `debian/`")
else()
    dotquad_skipped(scripts.upstream_tarball_takes_the_tag
                           "the source is not a git clone, whose tags scripts/upstream-tarball takes")
endif()
if(NOT CMAKE_CROSSCOMPILING)
    dotquad_check(scripts.version_forms CheckVersionForms.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DWORK=${CMAKE_CURRENT_BINARY_DIR}/version-forms-scripts -DSIDE=scripts
                  READS "the scripts' reading of the same forms" TOOL "`scripts/release-facts.sh`"
                  FAULT "the scripts' upstream version differing from the build's (`+b1`)")
endif()
