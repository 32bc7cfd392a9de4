# binary.needs_only_libc's static reading (CheckLinuxBinary.cmake with no
# LIBC) fails on a glibc program linked statically, and on one linked to
# glibc's libc.so.6: the compiler without the toolchain's flags builds both.
#   -DCXX=the toolchain's compiler -DOBJDUMP=... -DWORK=scratch folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/fixture.cpp "int main() {}\n")
foreach(fixture static:-static dynamic:)
    string(REGEX MATCH "^([a-z]+):(.*)$" fixture ${fixture})
    set(exe ${WORK}/glibc-${CMAKE_MATCH_1})
    execute_process(COMMAND ${CXX} ${CMAKE_MATCH_2} ${WORK}/fixture.cpp -o ${exe}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${exe} -DOBJDUMP=${OBJDUMP} -DLIBC=
                            -P ${CMAKE_CURRENT_LIST_DIR}/CheckLinuxBinary.cmake
                    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT failed)
        message(SEND_ERROR "CheckLinuxBinary.cmake passed ${exe}, a glibc program, as static")
    else()
        message(STATUS "${exe}: failed as it should:\n${out}")
    endif()
endforeach()
