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

add_test(NAME binary.needs_only_libc
         COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:dotquad> -P
                 ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckLinuxBinary.cmake)
