# A packager's flags come after the project's hardening and win where the
# two differ: a build with CXXFLAGS=-fno-stack-protector and
# LDFLAGS=-Wl,-z,norelro makes a tool with neither.
#   -DSOURCE=... -DBUILD=... -DGENERATOR=... -DCXX=... [-DTOOLCHAIN=...] -DREADELF=...
file(REMOVE_RECURSE ${BUILD})
set(configure -S ${SOURCE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=OFF)
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env CXXFLAGS=-fno-stack-protector LDFLAGS=-Wl,-z,norelro
                        ${CMAKE_COMMAND} ${configure}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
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
