// Runs the tool's whole run flow, with the real socket layer, on argument
// vectors made from the fuzzer's input, and checks the status and the first
// line against what the C library makes of the text.
//
// Input: the first byte picks the argument count after the program name
// (0 to 3) and the kind of argv[0] (the name, empty, missing, conversions,
// a long one); the rest, split on NUL bytes, gives the arguments' text.
// Missing arguments are empty.
#include "run.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int max_arguments = 3;

// What the tool prints first for one argument: the outcome's line.
std::string outcome_line(const char *text, int *status) {
    in_addr_t const value = ::inet_addr(text);
    *status = 1;
    if (value == INADDR_NONE) {
        return "inet_addr() failed and returned INADDR_NONE";
    }
    if (value == INADDR_ANY) {
        return "inet_addr() failed and returned INADDR_ANY";
    }
    *status = 0;
    return "inet_addr() returned success!";
}

std::string first_line_written() {
    std::fflush(stdout);
    std::string text(16384, '\0');
    ssize_t const n = pread(fileno(stdout), text.data(), text.size(), 0);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text.substr(0, text.find('\n'));
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Standard output goes to a file of this process's own, which each run
    // starts afresh: tmpfile() makes it safely and it has no name, so that
    // parallel jobs share nothing and no one else can reach it.
    std::FILE *const scratch = std::tmpfile();
    require(scratch != nullptr);
    std::fflush(stdout);
    require(dup2(fileno(scratch), fileno(stdout)) >= 0);
    std::fclose(scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    int const arguments = data[0] % (max_arguments + 1);
    int const name_kind = (data[0] / (max_arguments + 1)) % 5;

    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    std::string name = "dotquad";
    if (name_kind == 1) {
        name = "";
    } else if (name_kind == 3) {
        name = "%s%n%x";
    } else if (name_kind == 4) {
        name = std::string(5000, 'n');
    }
    std::vector<char *> argv{name_kind == 2 && arguments == 0 ? nullptr : name.data()};
    char *next = text.data();
    char *const end = text.data() + text.size();
    for (int i = 0; i < arguments; ++i) {
        argv.push_back(next);
        next = std::min(next + std::strlen(next) + 1, end - 1);
    }
    argv.push_back(nullptr);
    int const argc = argv.front() == nullptr ? 0 : static_cast<int>(argv.size() - 1);

    require(std::fseek(stdout, 0, SEEK_SET) == 0 && ftruncate(fileno(stdout), 0) == 0);
    int const status = dotquad_run(argc, argv.data());
    std::string const first = first_line_written();

    if (argc == 2) {
        int expected_status = -1;
        require(first == outcome_line(argv[1], &expected_status));
        require(status == expected_status);
    } else {
        bool const named = argv.front() != nullptr && name[0] != '\0';
        require(first == "Usage: " + (named ? name : std::string("dotquad")) + " <IPv4 address>");
        require(status == 1);
    }
    return 0;
}
