# The tool's sources, relative to the project's root: the run flow that
# every build shares, and the rest of the tool for each platform. The
# build reads them here, and so does the check of a package build's
# compile lines (tests/cmake/CheckBuildFlags.cmake), which needs each of
# the Linux tool's.
set(dotquad_flow_sources src/run.cpp src/address.cpp)
set(dotquad_posix_sources src/main.cpp src/socket_layer_posix.cpp)
set(dotquad_win32_sources src/main.cpp src/socket_layer_win32.cpp)
