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
#   scripts.version_forms               the scripts' reading of each form of
#                                       Debian version gives the build's
#                                       upstream version
dotquad_find_tool(GIT git scripts.release_refuses_unreleased)
dotquad_find_tool(DCH dch scripts.release_refuses_unreleased)
if(GIT AND DCH)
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
add_test(NAME scripts.checks_take_the_suites_root
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/checks-take-the-suites-root
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(scripts.checks_take_the_suites_root PROPERTIES SKIP_RETURN_CODE 77)
dotquad_label(scripts.checks_take_the_suites_root)
add_test(NAME scripts.reproducible_checks_the_whole_run
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/reproducible-checks-the-whole-run
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(scripts.reproducible_checks_the_whole_run PROPERTIES SKIP_RETURN_CODE 77)
dotquad_label(scripts.reproducible_checks_the_whole_run)
add_test(NAME scripts.build_profiles_reads_the_nocheck_names
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/build-profiles-reads-the-nocheck-names
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(scripts.build_profiles_reads_the_nocheck_names PROPERTIES SKIP_RETURN_CODE 77)
dotquad_label(scripts.build_profiles_reads_the_nocheck_names)
if(NOT CMAKE_CROSSCOMPILING)
    dotquad_check(scripts.version_forms CheckVersionForms.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                  -DWORK=${CMAKE_CURRENT_BINARY_DIR}/version-forms-scripts -DSIDE=scripts)
endif()
