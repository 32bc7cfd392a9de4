// Runs the tool's whole run flow, with the real socket layer, on argument
// vectors made from the fuzzer's input: the first byte gives the number of
// arguments after the program name (0 to 3), and the rest, split on NUL
// bytes, gives their text. Missing arguments are empty.
#include "run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int max_arguments = 3;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The report is not what is being checked, and the terminal is slow.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    int const arguments = data[0] % (max_arguments + 1);

    // One NUL-terminated copy of the text, cut at each NUL byte.
    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    char program[] = "dotquad";
    std::vector<char *> argv{program};
    char *next = text.data();
    char *const end = text.data() + text.size();
    for (int i = 0; i < arguments; ++i) {
        argv.push_back(next);
        next = std::min(next + std::strlen(next) + 1, end - 1);
    }
    argv.push_back(nullptr);

    int const status = dotquad_run(static_cast<int>(argv.size() - 1), argv.data());
    if (status != 0 && status != 1) {
        std::abort();
    }
    if (arguments != 1 && status != 1) {
        std::abort(); // usage always fails
    }
    return 0;
}
