// Starts a program as a separate process with an exact argument vector,
// standard input from /dev/null and standard output where a test wants
// it, and collects what it wrote and how it exited.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// hung_up_terminal: a pseudo-terminal whose other end has closed, so that
// every write fails but the stream is line-buffered, as on a terminal: an
// error may show in the stream's error flag alone, not at the final flush.
// closed_pipe: a pipe whose reader has gone before the program starts.
// capture is a file; pipe and terminal are a pipe and a pseudo-terminal
// whose other end the driver reads, each giving what reached it as the
// result's out (a terminal's line ends as its line discipline writes them).
enum class stdout_target : std::uint8_t {
    capture,
    dev_null,
    dev_full,
    closed,
    hung_up_terminal,
    closed_pipe,
    pipe,
    terminal
};

// The prefix a program starts through (Wine, or qemu-user with its
// arguments), and the prefix's option that sets argv[0] (qemu's -0).
struct launcher {
    std::vector<std::string> words;
    std::string argv0_option;
};

struct invocation {
    std::string program;
    std::vector<std::string> args;
    stdout_target out = stdout_target::capture;
    // argv[0] as the program sees it; none: the path it is started by. (An
    // empty argument vector can't be tested by starting a process: Linux
    // makes it one empty argument. The run flow's own test covers it.)
    std::optional<std::string> argv0;
};

struct result {
    std::string out;
    std::string err;
    int status = -1; // -1: it did not exit
    int signal = 0;  // the signal that ended it, if one did
    // What went wrong in starting or waiting for it, for the caller to
    // report as test failures: this file leaves GoogleTest to the tests.
    std::vector<std::string> failures;
};

// False when the launcher has no way to set argv[0]: it decides it.
bool sets_argv0(const launcher &through);

// The program gets the driver's environment without LD_PRELOAD, without
// the terminal's variables and with TERM=dumb and LC_ALL=C.UTF-8, and
// SIGPIPE's default action, as a shell starts it. A failure to start is
// one of the result's failures, and so is a run that does not exit, but
// for one that writes to a closed pipe, which a signal may end; either
// leaves the status at -1.
result run_process(const launcher &through, const invocation &call);

// Why this root can't give a pseudo-terminal (a chroot without /dev/pts),
// or none.
std::optional<std::string> no_pseudo_terminals();
