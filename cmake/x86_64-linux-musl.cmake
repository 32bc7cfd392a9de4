# g++ against the musl C library in place of glibc, for this machine.
# musl-tools' gcc wrapper adds nothing but one gcc option file, which swaps
# in musl's headers, start files and dynamic loader; g++ reads it the same
# way. musl has no C++ library. The tool needs none; the test driver is
# built for the host, as in any cross build, and the tests run natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)

set(musl_specs /usr/lib/x86_64-linux-musl/musl-gcc.specs)
if(NOT EXISTS ${musl_specs})
    message(FATAL_ERROR "${musl_specs} is missing: install musl-tools")
endif()
# CMake passes the compile flags to the link too.
set(CMAKE_CXX_FLAGS_INIT "-specs=${musl_specs}")
