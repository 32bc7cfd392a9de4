# A packager's flags come after the project's hardening and win where the
# two differ: a build with CXXFLAGS='-fno-stack-protector -O0' and
# LDFLAGS=-Wl,-z,norelro makes a tool with neither, and -O0 is the last
# optimisation option of every compile command, whether the build names no
# type (and so gets RelWithDebInfo) or names Release.
#   -DSOURCE=... -DBUILD=... -DGENERATOR=... -DCXX=... [-DTOOLCHAIN=...] -DREADELF=...
set(configure -S ${SOURCE} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=OFF
              -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
set(flags CXXFLAGS=-fno-stack-protector\ -O0 LDFLAGS=-Wl,-z,norelro)

foreach(type "" Release)
    set(build ${BUILD}${type})
    file(REMOVE_RECURSE ${build})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${flags} ${CMAKE_COMMAND} ${configure} -B ${build}
                            -DCMAKE_BUILD_TYPE=${type}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${build}/compile_commands.json commands)
    string(JSON count LENGTH "${commands}")
    if(count EQUAL 0)
        message(SEND_ERROR "no compile commands in ${build}")
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON command GET "${commands}" ${i} command)
        string(JSON file GET "${commands}" ${i} file)
        string(REGEX MATCHALL "(^| )-O[^ ]*" levels "${command}")
        list(GET levels -1 level)
        string(STRIP "${level}" level)
        if(NOT level STREQUAL "-O0")
            message(SEND_ERROR "CXXFLAGS=-O0 lost in a build of type '${type}': ${file} is "
                               "compiled with ${level} last: ${command}")
        endif()
    endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target dotquad
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${READELF} -W --program-headers --dyn-syms
                        ${BUILD}/dotquad
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
if(elf MATCHES " __stack_chk_fail")
    message(SEND_ERROR "CXXFLAGS=-fno-stack-protector lost: the tool imports __stack_chk_fail")
endif()
if(elf MATCHES "\n +GNU_RELRO ")
    message(SEND_ERROR "LDFLAGS=-Wl,-z,norelro lost: the tool has GNU_RELRO")
endif()
