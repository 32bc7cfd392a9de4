// The run flow in-process, for what no started process can be given: an
// argument vector with no program name at all (Linux turns an empty vector
// into one empty argument).
#include "run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Runs the flow with standard output going to a temporary file, and
// returns what it wrote, without the CR of Windows' text mode.
std::string run_captured(int argc, char **argv, int *status) {
    std::fflush(stdout);
    std::FILE *const capture = std::tmpfile();
    if (capture == nullptr) {
        ADD_FAILURE() << "cannot make a temporary file";
        return "";
    }
    int const saved = dup(fileno(stdout));
    dup2(fileno(capture), fileno(stdout));
    *status = dotquad_run(argc, argv);
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);

    if (std::fseek(capture, 0, SEEK_SET) != 0) {
        ADD_FAILURE() << "cannot read the temporary file back";
        std::fclose(capture);
        return "";
    }
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;) {
        if (c != '\r') {
            text += static_cast<char>(c);
        }
    }
    std::fclose(capture);
    return text;
}

TEST(run_flow, no_argument_vector_names_the_tool) {
    char *argv[] = {nullptr};
    int status = -1;
    std::string const out = run_captured(0, argv, &status);
    EXPECT_EQ(out, "Usage: dotquad <IPv4 address>\n"
                   "  inet_addr() converts a string containing an\n"
                   "  IPv4 address in one of the supported formats\n"
                   "  to a unsigned long representing an IN_ADDR\n"
                   "Example: dotquad 127.0.0.1\n");
    EXPECT_EQ(status, 1);
}

} // namespace
