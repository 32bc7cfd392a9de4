# Checks of a release as it ships, run on those very files: the folder
# that scripts/build-release wrote, named by DOTQUAD_PACKAGES. Nothing here
# is rebuilt for the test.
#   package.lintian          every .changes, source and binary
#   package.upstream_tarball the upstream tarball and the orig tarball: the
#                            same bytes, those that git archive | xz
#                            makes of HEAD's tree, xz in one thread, the
#                            tar's prefix, modes, owners and times
#   package.log_ARCH         the build's log: the test suite ran where it
#                            was not turned off, and always on amd64
#   package.blhc_ARCH        blhc: every compile and link in that log had
#                            Debian's hardening flags
#   package.buildflags_ARCH  every compile line in that log had all of
#                            dpkg-buildflags' flags, and its optimisation
#                            option last
#   package.deb_ARCH         each .deb's name, files, fields, times and tool
#   package.hardening_ARCH   hardening-check on the packaged tool
#   package.cli_ARCH         the packaged tool against every command-line
#                            table that needs only the tool, on its own
#                            architecture (natively or under qemu-user;
#                            s390x with a big-endian's numbers)
#   package.zip              the Windows zip and the exe in it
#   package.sums             SHA256SUMS: every file of the folder, each
#                            sum right
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
# The architectures the release is built for, from their one list, which
# scripts/build-release builds: amd64 natively, the others cross. Every
# check of them is registered from this list, and package.lintian holds
# the release's .changes to it.
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/release-facts.sh --arches
                OUTPUT_VARIABLE arches COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" arches "${arches}")
if(NOT arches)
    message(FATAL_ERROR "scripts/release-facts.sh --arches names no architecture")
endif()
set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/packages)
# The release's file version, as the checks read the changelog.
set(CHANGELOG ${changelog})
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFacts.cmake)
set(version ${EXPECTED_FILE_VERSION})

dotquad_find_tool(LINTIAN lintian package.lintian)
find_program(DPKG_DEB dpkg-deb REQUIRED)
if(LINTIAN)
    file(GLOB overrides ${PROJECT_SOURCE_DIR}/debian/source/lintian-overrides
                        ${PROJECT_SOURCE_DIR}/debian/*lintian-overrides)
    dotquad_check(package.lintian CheckLintian.cmake -DLINTIAN=${LINTIAN}
                  -DDIR=${DOTQUAD_PACKAGES} -DCHANGELOG=${changelog} "-DARCHES=${arches}"
                  "-DOVERRIDES=${overrides}" -DDPKG_DEB=${DPKG_DEB} -DOUT=${unpacked}/lintian
                  READS "every `.changes` of the release, and a probe package" TOOL lintian
                  FAULT "a tag; an override without its reason; a flag dropped")
endif()

dotquad_find_tool(XZ xz package.upstream_tarball)
find_program(TAR tar REQUIRED)
dotquad_find_tool(GIT git package.upstream_tarball)
if(XZ AND GIT)
    dotquad_check(package.upstream_tarball CheckUpstreamTarball.cmake -DDIR=${DOTQUAD_PACKAGES}
                  -DCHANGELOG=${changelog} -DXZ=${XZ} -DTAR=${TAR} -DOUT=${unpacked}/upstream
                  -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGIT=${GIT}
                  READS "the upstream and orig tarballs" TOOL "git, xz, tar"
                  FAULT "a tarball other than the documented command's bytes")
endif()

# The tables that need only the tool, which the driver runs when it is not
# given the layer doubles (those are built here for this machine only);
# tests/driver/run-tables fails when one of them runs no case. A foreign
# tool runs under qemu-user with the cross C library's folder as its root.
set(emulator_arm64 qemu-aarch64 /usr/aarch64-linux-gnu)
set(emulator_armhf qemu-arm /usr/arm-linux-gnueabihf)
set(emulator_s390x qemu-s390x /usr/s390x-linux-gnu)
set(big_endian_s390x --big-endian)
dotquad_find_tool(BLHC blhc "package.blhc_*")
dotquad_find_tool(HARDENING_CHECK hardening-check "package.hardening_*")
# The packages are built in a Debian 12 root, whose hardening flags are the
# standard; Debian 13's blhc and hardening-check also expect arm64 branch
# protection, which Debian 12's dpkg-buildflags does not give. blhc reads
# the architecture from the log's build machine, so a cross build's is
# named. Every other flag and line still counts.
set(blhc_options --all --ignore-arch-flag arm64:-mbranch-protection=standard)
set(hardening_options --nocfprotection)
if(HARDENING_CHECK)
    execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
    if(usage MATCHES "--nobranchprotection")
        list(APPEND hardening_options --nobranchprotection)
    endif()
endif()
foreach(arch IN LISTS arches)
    set(log ${DOTQUAD_PACKAGES}/dotquad_${version}_${arch}.build)
    set(native OFF)
    if(arch STREQUAL "amd64")
        set(native ON)
    endif()
    dotquad_check(package.log_${arch} CheckBuildLog.cmake -DLOG=${log} -DNATIVE=${native}
                  READS "each build's log" TOOL CMake FAULT "a build whose test suite did not run")
    dotquad_check(package.buildflags_${arch} CheckBuildFlags.cmake -DLOG=${log} -DARCH=${arch}
                  -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT=${unpacked}/buildflags_${arch}
                  READS "each build's log" TOOL dpkg-buildflags
                  FAULT "a compile line without Debian's flags, with a later `-O`, or a source missing")
    set_tests_properties(package.buildflags_${arch} PROPERTIES SKIP_REGULAR_EXPRESSION "-- skipped: ")
    if(BLHC)
        add_test(NAME package.blhc_${arch} COMMAND ${BLHC} ${blhc_options} --arch=${arch} ${log})
        dotquad_label(package.blhc_${arch})
        dotquad_describe(package.blhc_${arch} READS "each build's log" TOOL blhc
                         FAULT "a compile or link line without hardening")
    endif()

    dotquad_check(package.deb_${arch} CheckDeb.cmake -DDIR=${DOTQUAD_PACKAGES} -DARCH=${arch}
                  -DOUT=${unpacked}/${arch} -DCHANGELOG=${changelog} -DDPKG_DEB=${DPKG_DEB}
                  -DREADELF=${CMAKE_READELF} -DOBJDUMP=${CMAKE_OBJDUMP}
                  READS "each `.deb`" TOOL "dpkg-deb, readelf"
                  FAULT "a wrong name, file, field or time; an unstripped tool")
    set_tests_properties(package.deb_${arch} PROPERTIES FIXTURES_SETUP deb_${arch})
    set(tool ${unpacked}/${arch}/usr/bin/dotquad)
    # Debian 12's C start files are not marked for CET, so no program built
    # there is; main's end-branch instruction is held by package.deb_ARCH.
    if(HARDENING_CHECK)
        add_test(NAME package.hardening_${arch}
                 COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${HARDENING_CHECK} ${hardening_options}
                         ${tool})
        set_tests_properties(package.hardening_${arch} PROPERTIES FIXTURES_REQUIRED deb_${arch}
                             LABELS package)
        dotquad_describe(package.hardening_${arch} READS "each packaged tool"
                         TOOL "hardening-check, objdump"
                         FAULT "a hardening feature lost in the package build")
    endif()

    set(launcher "")
    if(DEFINED emulator_${arch})
        list(GET emulator_${arch} 0 qemu)
        list(GET emulator_${arch} 1 sysroot)
        dotquad_find_tool(QEMU_${arch} ${qemu} package.cli_${arch})
        if(NOT QEMU_${arch})
            continue()
        endif()
        set(launcher --launcher=${QEMU_${arch}} --launcher=-L --launcher=${sysroot}
                     --argv0-option=-0)
    endif()
    add_test(NAME package.cli_${arch}
             COMMAND sh ${PROJECT_SOURCE_DIR}/tests/driver/run-tables $<TARGET_FILE:dotquad_cli_test>
                     --tool=${tool} --libc=glibc ${launcher} ${big_endian_${arch}})
    set_tests_properties(package.cli_${arch} PROPERTIES FIXTURES_REQUIRED deb_${arch}
                         LABELS package)
    dotquad_describe(package.cli_${arch} READS "each packaged tool"
                     TOOL "the driver, natively or under qemu-user"
                     FAULT "a packaged tool that converts otherwise")
endforeach()

dotquad_find_tool(MINGW_OBJDUMP i686-w64-mingw32-objdump package.zip)
dotquad_find_tool(MINGW_WINDRES i686-w64-mingw32-windres package.zip)
if(MINGW_OBJDUMP AND MINGW_WINDRES)
    dotquad_check(package.zip CheckZip.cmake -DDIR=${DOTQUAD_PACKAGES} -DOUT=${unpacked}/zip
                  -DCHANGELOG=${changelog} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                  -DOBJDUMP=${MINGW_OBJDUMP} -DWINDRES=${MINGW_WINDRES}
                  READS "the Windows zip" TOOL "CMake, objdump, windres"
                  FAULT "a zip whose files, times or exe are not the release's")
endif()

dotquad_check(package.sums CheckSums.cmake -DDIR=${DOTQUAD_PACKAGES} READS "`SHA256SUMS`"
              TOOL CMake FAULT "a file missing from the sums, or summed wrongly")
