# Checks of a release as it ships, run on those very files: the folder
# that scripts/build-release wrote, named by DOTQUAD_PACKAGES. Nothing here
# is rebuilt for the test.
#   package.lintian          every .changes, source and binary
#   package.deb_ARCH         each .deb's name, files, fields, times and tool
#   package.cli_ARCH         the packaged tool against the command-line tables,
#                            on its own architecture (arm64 under qemu-user)
#   package.zip              the Windows zip and the exe in it
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set(arches amd64 arm64 i386)
set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/packages)

dotquad_find_tool(LINTIAN lintian package.lintian)
if(LINTIAN)
    dotquad_check(package.lintian CheckLintian.cmake -DLINTIAN=${LINTIAN}
                  -DDIR=${DOTQUAD_PACKAGES} "-DARCHES=${arches}")
endif()

# The tables that need only the tool: the layer doubles are built here for
# this machine only.
set(tables --gtest_filter=real_library/*:argument_count/*:standard_output/* --libc=glibc)
set(launcher_arm64 --launcher=qemu-aarch64 --launcher=-L --launcher=/usr/aarch64-linux-gnu
                   --argv0-option=-0)
find_program(DPKG_DEB dpkg-deb REQUIRED)
dotquad_find_tool(QEMU_AARCH64 qemu-aarch64 package.cli_arm64)
foreach(arch IN LISTS arches)
    dotquad_check(package.deb_${arch} CheckDeb.cmake -DDIR=${DOTQUAD_PACKAGES} -DARCH=${arch}
                  -DOUT=${unpacked}/${arch} -DCHANGELOG=${changelog} -DDPKG_DEB=${DPKG_DEB}
                  -DREADELF=${CMAKE_READELF} -DOBJDUMP=${CMAKE_OBJDUMP})
    set_tests_properties(package.deb_${arch} PROPERTIES FIXTURES_SETUP deb_${arch})
    if(arch STREQUAL "arm64" AND NOT QEMU_AARCH64)
        continue()
    endif()
    add_test(NAME package.cli_${arch}
             COMMAND dotquad_cli_test --tool=${unpacked}/${arch}/usr/bin/dotquad ${tables}
                     ${launcher_${arch}})
    set_tests_properties(package.cli_${arch} PROPERTIES FIXTURES_REQUIRED deb_${arch}
                         FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests" LABELS package)
endforeach()

dotquad_find_tool(MINGW_OBJDUMP i686-w64-mingw32-objdump package.zip)
dotquad_find_tool(MINGW_WINDRES i686-w64-mingw32-windres package.zip)
if(MINGW_OBJDUMP AND MINGW_WINDRES)
    dotquad_check(package.zip CheckZip.cmake -DDIR=${DOTQUAD_PACKAGES} -DOUT=${unpacked}/zip
                  -DCHANGELOG=${changelog} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                  -DOBJDUMP=${MINGW_OBJDUMP} -DWINDRES=${MINGW_WINDRES})
endif()
