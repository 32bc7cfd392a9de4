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
    dotquad_script_skipped(scripts.release_refuses_unreleased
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
        message(FATAL_ERROR "scripts.release_refuses_unreleased needs ${missing}, which is not installed")
    elseif(missing)
        list(JOIN missing " and " missing)
        dotquad_script_skipped(scripts.release_refuses_unreleased
                               "${missing} is not installed (scripts/install-deps deb installs it)")
    else()
        add_test(NAME scripts.release_refuses_unreleased
                 COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/release-refuses-unreleased
                         ${PROJECT_SOURCE_DIR})
        set_tests_properties(scripts.release_refuses_unreleased PROPERTIES SKIP_RETURN_CODE 77)
        dotquad_label(scripts.release_refuses_unreleased)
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
