find_package(GTest REQUIRED)
include(GoogleTest)

set(dotquad_driver_args ${programs})
add_subdirectory(driver)

add_executable(socket_layer_posix_test socket_layer_posix_test.cpp
                                       ${PROJECT_SOURCE_DIR}/src/socket_layer_posix.cpp)
target_include_directories(socket_layer_posix_test PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(socket_layer_posix_test PRIVATE GTest::gtest_main)
dotquad_warnings(socket_layer_posix_test)
gtest_discover_tests(socket_layer_posix_test TEST_PREFIX layer. NO_PRETTY_VALUES)

# A sanitized build loads the sanitizers' runtimes, and is not shipped.
if(NOT DOTQUAD_SANITIZE)
    add_test(NAME binary.needs_only_libc
             COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -P
                     ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLinuxBinary.cmake)

    find_program(DPKG_DEB dpkg-deb)
    if(DPKG_DEB)
        add_test(NAME package.deb_contents
                 COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DDPKG_DEB=${DPKG_DEB}
                         -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                         -DOUT=${CMAKE_CURRENT_BINARY_DIR}/package -DVERSION=${PROJECT_VERSION}
                         -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckPackage.cmake)
    endif()
endif()

find_program(MAN man)
if(MAN)
    add_test(NAME manual.renders_without_warnings
             COMMAND ${CMAKE_COMMAND} -DMAN=${MAN} -DPAGE=${PROJECT_SOURCE_DIR}/doc/dotquad.1
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckManual.cmake)
endif()
