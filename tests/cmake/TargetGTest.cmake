# GoogleTest for the target. Debian packages it for the build machine
# only, so a cross build compiles it from the sources that libgtest-dev
# ships, with the cross compiler.
#
# dotquad_unit_test(NAME SOURCE... READS TEXT TOOL TEXT FAULT TEXT) builds
# a test program from the sources and GoogleTest's main, and registers it
# (under the emulator in a cross build, as one test), described once for
# all its cases (Register.cmake); the table's File is its first source.
set(gtest_missing "The tests need GoogleTest, which is not installed. Install it with "
                  "scripts/install-deps, or build the tool alone with -DBUILD_TESTING=OFF.")
if(CMAKE_CROSSCOMPILING)
    if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
        message(FATAL_ERROR ${gtest_missing})
    endif()
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Not our code, and not our warnings. Nor our debugging or our
    # optimisation: its debug information, which no test reads, is half of
    # what compiling it costs (about ten seconds of CPU in each cross
    # build), and not optimising it saves a third of the rest; it ships in
    # nothing. (_FORTIFY_SOURCE, which glibc's headers refuse without
    # optimisation, goes with it.)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(gtest PRIVATE -g0 -O0 -U_FORTIFY_SOURCE)
    target_compile_options(gtest_main PRIVATE -g0 -O0 -U_FORTIFY_SOURCE)
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest)
    if(NOT GTest_FOUND)
        message(FATAL_ERROR ${gtest_missing})
    endif()
endif()

function(dotquad_unit_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "READS;TOOL;FAULT" "")
    set(sources ${arg_UNPARSED_ARGUMENTS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    dotquad_test_options(${name})
    if(WIN32)
        target_link_libraries(${name} PRIVATE ws2_32)
        target_link_options(${name} PRIVATE -static)
    endif()
    list(GET sources 0 file)
    cmake_path(ABSOLUTE_PATH file)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME unit.${name} COMMAND ${name})
        dotquad_label(unit.${name})
        dotquad_describe(unit.${name} READS "${arg_READS}" TOOL "${arg_TOOL}, under the launcher"
                         FAULT "${arg_FAULT}" FILE ${file})
    else()
        # Discovery splits a property's text at a ";".
        if("${arg_READS}${arg_TOOL}${arg_FAULT}" MATCHES ";")
            message(FATAL_ERROR "dotquad_unit_test(${name}): a description with a ';'")
        endif()
        dotquad_description(description READS "${arg_READS}" TOOL "${arg_TOOL}"
                            FAULT "${arg_FAULT}" FILE ${file})
        gtest_discover_tests(${name} TEST_PREFIX unit. NO_PRETTY_VALUES
                             PROPERTIES LABELS unit MEASUREMENT "${description}")
    endif()
endfunction()
