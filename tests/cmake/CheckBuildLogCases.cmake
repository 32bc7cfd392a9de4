# CheckBuildLog.cmake, the one reading of a build log's test verdict, on
# small logs of its own: each row is a log's text, the options the check is
# given, and whether it must pass. A log whose suite failed, ran nothing, or
# ran though nocheck was asked, fails; so does a native build told nocheck.
#   -DWORK=a scratch folder
set(passed "100% tests passed, 0 tests failed out of 42")
# name | log's text (\n parts lines) | -D options (comma parts them) | pass or fail
set(cases
    "sbuild's log of a native build|Build Profiles: none\\n${passed}\\n|NATIVE=ON|pass"
    "dpkg-buildpackage's log|dh_auto_test\\n${passed}\\nok\\n|NATIVE=ON,BUILD_OPTIONS=noopt parallel=4|pass"
    "a failed test|Build Profiles: none\\n97% tests passed, 1 tests failed out of 42\\n|NATIVE=ON|fail"
    "a summary inside a line|Build Profiles: none\\nsaid: ${passed}\\n|NATIVE=ON|fail"
    "no test run|Build Profiles: none\\nNo tests were found!!!\\n|NATIVE=ON|fail"
    "no test at all|Build Profiles: none\\n100% tests passed, 0 tests failed out of 0\\n|NATIVE=ON|fail"
    "nocheck profile, no run|Build Profiles: nocheck\\nbuilt\\n|NATIVE=OFF|pass"
    "nocheck option, no run|built\\n|NATIVE=OFF,BUILD_OPTIONS=noopt nocheck|pass"
    "nocheck option, yet a run|built\\n${passed}\\n|NATIVE=OFF,BUILD_OPTIONS=nocheck|fail"
    "nocheck in sbuild's environment, yet a run|DEB_BUILD_OPTIONS=nocheck parallel=2\\n${passed}\\n|NATIVE=OFF|fail"
    "a native build told nocheck|Build Profiles: nocheck\\nbuilt\\n|NATIVE=ON|fail"
    "dpkg-buildpackage's log, no options given, no run|dh_auto_test\\nbuilt\\n|NATIVE=OFF|fail")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 text)
    list(GET case 2 options)
    list(GET case 3 want)
    math(EXPR index "${index} + 1")
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE ${WORK}/${index}.build "sbuild or dpkg-buildpackage\n${text}")
    string(REPLACE "," ";" options "${options}")
    list(TRANSFORM options PREPEND -D)
    execute_process(COMMAND ${CMAKE_COMMAND} -DLOG=${WORK}/${index}.build ${options}
                            -P ${CMAKE_CURRENT_LIST_DIR}/CheckBuildLog.cmake
                    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
    if(failed)
        set(got fail)
    else()
        set(got pass)
    endif()
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${name}: the check should ${want}, and did not:\n${said}")
    else()
        message(STATUS "${name}: ${got}, as it should")
    endif()
endforeach()
