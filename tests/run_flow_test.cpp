// The run flow in-process, for what no started process can be given: an
// argument vector with no program name at all (Linux turns an empty vector
// into one empty argument), and a standard output that writes each line
// at once and fails, without a terminal.
#include "run.h"
#include "table_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

#ifdef _WIN32
const char *const null_device = "NUL";
#else
const char *const null_device = "/dev/null";
#endif

std::string read_all(std::FILE *file) {
    std::string text;
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        ADD_FAILURE() << "cannot read the temporary file back";
        return text;
    }
    for (int c; (c = std::fgetc(file)) != EOF;) {
        if (c != '\r') {
            text += static_cast<char>(c);
        }
    }
    return text;
}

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

    std::string text = read_all(capture);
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

// Where the final flush fails, the write error's line ends with the C
// library's text for its errno. A stream that writes each line as it is
// printed meets a failing write there, not at the final flush, which then
// has nothing left to write: only the stream's error flag tells, and the
// line is plain. A line-buffered stream may do either: glibc 2.36 drops
// the line it could not write, 2.41 keeps it for the next write (after
// printf and puts, not after fputs) and so for the final flush, which
// fails again; that row takes either line, and the fully buffered and
// unbuffered rows hold each branch. Standard output here is the null
// device opened for reading, so that every write fails. With standard
// error unwritable too, only the status is left to tell.
constexpr int either = -1;
struct buffering_case {
    const char *label;
    int mode;
    bool errors_too;
    int why; // the errno whose text ends the line; 0: the plain line; or either
};

void fails_and_says_so(const buffering_case &c) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE *const errors = std::tmpfile();
    int const unwritable = open(null_device, O_RDONLY);
    ASSERT_NE(errors, nullptr) << "cannot make a temporary file";
    ASSERT_GE(unwritable, 0) << "cannot open " << null_device;
    int const saved_out = dup(fileno(stdout));
    int const saved_err = dup(fileno(stderr));
    dup2(unwritable, fileno(stdout));
    dup2(c.errors_too ? unwritable : fileno(errors), fileno(stderr));
    std::setvbuf(stdout, nullptr, c.mode, BUFSIZ);

    char name[] = "dotquad";
    char address[] = "127.0.0.1";
    char *argv[] = {name, address, nullptr};
    int const status = dotquad_run(2, argv);

    std::fflush(stderr);
    dup2(saved_out, fileno(stdout));
    dup2(saved_err, fileno(stderr));
    close(saved_out);
    close(saved_err);
    close(unwritable);
    std::clearerr(stdout);
    std::clearerr(stderr);
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::string const plain = "dotquad: write error\n";
    // The line that ends with errno's text; a failing flush here meets
    // the read-only descriptor.
    int const why = c.why == either ? EBADF : c.why;
    std::string const with_why = "dotquad: write error: " + std::string(std::strerror(why)) + "\n";
    std::string const said = read_all(errors);
    EXPECT_EQ(status, 1);
    if (c.errors_too) {
        EXPECT_EQ(said, "");
    } else if (c.why == either) {
        EXPECT_TRUE(said == plain || said == with_why) << said;
    } else {
        EXPECT_EQ(said, c.why == 0 ? plain : with_why);
    }
    std::fclose(errors);
}

// The printf of mingw-w64, which the Windows build's C++ gets, writes out
// each call at once, whatever the stream's buffering: its flush never has
// anything left.
#ifdef _WIN32
constexpr int fully_buffered_why = 0;
#else
constexpr int fully_buffered_why = EBADF;
#endif
constexpr buffering_case buffering_cases[] = {
    {"fully_buffered", _IOFBF, false, fully_buffered_why},
    {"line_buffered", _IOLBF, false, either},
    {"unbuffered", _IONBF, false, 0},
    {"standard_error_too", _IOLBF, true, 0},
};
[[maybe_unused]] bool const failing_output_registered =
    register_table<buffering_case>("each_write_at_once/failing_output", "fails_and_says_so",
                                   buffering_cases, fails_and_says_so, __FILE__, __LINE__);

} // namespace
