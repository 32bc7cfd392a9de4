#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string read_file(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// What the program's end of a pipe or terminal wrote, read once it has
// exited: up to the end, the hang-up, or two seconds without a byte, where
// another process (Wine's server) still holds that end open; a loaded
// machine may keep Wine's console that long between two writes.
std::string read_the_rest(int fd) {
    std::string text;
    char buffer[4096];
    pollfd ready = {fd, POLLIN, 0};
    while (poll(&ready, 1, 2000) > 0) {
        ssize_t const n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// Close-on-exec: the child gets only the descriptors dup2'ed onto 1 and 2.
int temp_file(std::vector<std::string> &failures) {
    char name[] = "/tmp/dotquad-test-XXXXXX";
    int const fd = mkostemp(name, O_CLOEXEC);
    if (fd < 0) {
        failures.push_back(std::string("cannot make a temporary file: ") + std::strerror(errno));
    } else {
        unlink(name);
    }
    return fd;
}

// A pseudo-terminal's master, and its slave in SLAVE.
int terminal_master(int &slave, std::vector<std::string> &failures) {
    slave = -1;
    int const master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        failures.push_back(std::string("cannot make a pseudo-terminal: ") + std::strerror(errno));
        if (master >= 0) {
            close(master);
        }
        return -1;
    }
    slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        failures.push_back(std::string("cannot open the pseudo-terminal: ") + std::strerror(errno));
        close(master);
        return -1;
    }
    return master;
}

// The slave side of a pseudo-terminal whose master is already closed.
int hung_up_terminal(std::vector<std::string> &failures) {
    int slave = -1;
    int const master = terminal_master(slave, failures);
    if (master >= 0) {
        close(master);
    }
    return slave;
}

// Returns a descriptor to close after the start, or -1; READER is the end
// the driver reads the output from, or -1 for the capture file.
int set_stdout(posix_spawn_file_actions_t *actions, stdout_target target, int capture_fd,
               int &reader, std::vector<std::string> &failures) {
    reader = -1;
    switch (target) {
    case stdout_target::capture:
        posix_spawn_file_actions_adddup2(actions, capture_fd, 1);
        break;
    case stdout_target::dev_null:
        posix_spawn_file_actions_addopen(actions, 1, "/dev/null", O_WRONLY, 0);
        break;
    case stdout_target::dev_full:
        posix_spawn_file_actions_addopen(actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case stdout_target::closed:
        posix_spawn_file_actions_addclose(actions, 1);
        break;
    case stdout_target::closed_pipe: {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            failures.push_back(std::string("cannot make a pipe: ") + std::strerror(errno));
            posix_spawn_file_actions_addclose(actions, 1);
            return -1;
        }
        close(ends[0]);
        posix_spawn_file_actions_adddup2(actions, ends[1], 1);
        return ends[1];
    }
    case stdout_target::hung_up_terminal: {
        // Without one, standard output stays closed rather than the capture.
        int const terminal = hung_up_terminal(failures);
        if (terminal < 0) {
            posix_spawn_file_actions_addclose(actions, 1);
        } else {
            posix_spawn_file_actions_adddup2(actions, terminal, 1);
        }
        return terminal;
    }
    case stdout_target::pipe: {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            failures.push_back(std::string("cannot make a pipe: ") + std::strerror(errno));
            posix_spawn_file_actions_addclose(actions, 1);
            return -1;
        }
        reader = ends[0];
        posix_spawn_file_actions_adddup2(actions, ends[1], 1);
        return ends[1];
    }
    case stdout_target::terminal: {
        int slave = -1;
        reader = terminal_master(slave, failures);
        if (slave < 0) {
            posix_spawn_file_actions_addclose(actions, 1);
        } else {
            posix_spawn_file_actions_adddup2(actions, slave, 1);
        }
        return slave;
    }
    }
    return -1;
}

std::vector<std::string> command_line(const launcher &through, const invocation &call) {
    std::vector<std::string> words = through.words;
    // Started directly, the program gets argv[0] as given; through a
    // launcher, only by the launcher's option, or else the launcher decides.
    if (call.argv0 && words.empty()) {
        words.push_back(*call.argv0);
    } else if (call.argv0 && !through.argv0_option.empty()) {
        words.insert(words.end(), {through.argv0_option, *call.argv0, call.program});
    } else {
        words.push_back(call.program);
    }
    words.insert(words.end(), call.args.begin(), call.args.end());
    return words;
}

// Whether the tool's environment leaves VARIABLE out. A builder may
// preload a library into every process (reprotest's time variation
// preloads libfaketime), and in the tool that library opens files, which
// take the lowest free descriptor (a closed standard output), and prints
// warnings on standard error: the very things the tables check. What a
// terminal session sets (its type, width and colour wishes, make's
// MAKE_TERMOUT) and the user's locale are the user's, not the test's.
bool left_out(const char *variable) {
    static constexpr const char *names[] = {
        "LD_PRELOAD", "TERM",           "COLUMNS",  "LINES", "MAKE_TERMOUT", "MAKE_TERMERR",
        "CLICOLOR",   "CLICOLOR_FORCE", "NO_COLOR", "LANG",  "LANGUAGE"};
    for (const char *name : names) {
        std::size_t const length = std::strlen(name);
        if (std::strncmp(variable, name, length) == 0 && variable[length] == '=') {
            return true;
        }
    }
    return std::strncmp(variable, "LC_", 3) == 0;
}

// The driver's environment less what left_out names, plus FIXED. The
// tables' arguments are UTF-8, and Wine reads the command line in the
// locale's character set: the C locale's is ASCII, in which Wine cannot
// hand on a look-alike digit at all, so the tool gets C.UTF-8.
std::vector<char *> tool_environment(std::vector<char *> fixed) {
    std::vector<char *> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        if (!left_out(*variable)) {
            variables.push_back(*variable);
        }
    }
    variables.insert(variables.end(), fixed.begin(), fixed.end());
    variables.push_back(nullptr);
    return variables;
}

} // namespace

bool sets_argv0(const launcher &through) {
    return through.words.empty() || !through.argv0_option.empty();
}

result run_process(const launcher &through, const invocation &call) {
    std::vector<std::string> words = command_line(through, call);
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::string const file = through.words.empty() ? call.program : through.words.front();

    result got;
    int const out_fd = temp_file(got.failures);
    int const err_fd = temp_file(got.failures);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    int reader = -1;
    int const extra_fd = set_stdout(&actions, call.out, out_fd, reader, got.failures);
    posix_spawn_file_actions_adddup2(&actions, err_fd, 2);

    pid_t pid = 0;
    std::string terminal = "TERM=dumb";
    std::string locale = "LC_ALL=C.UTF-8";
    std::vector<char *> environment = tool_environment({terminal.data(), locale.data()});
    // A driver started with SIGPIPE ignored would hand that on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    int const spawned =
        posix_spawnp(&pid, file.c_str(), &actions, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (extra_fd >= 0) {
        close(extra_fd);
    }
    int wait_status = 0;
    if (spawned != 0) {
        got.failures.push_back("cannot start " + file + ": " + std::strerror(spawned));
    } else if (waitpid(pid, &wait_status, 0) != pid) {
        got.failures.push_back("cannot wait for " + file + ": " + std::strerror(errno));
    } else if (WIFEXITED(wait_status)) {
        got.status = WEXITSTATUS(wait_status);
    } else if (WIFSIGNALED(wait_status) && call.out == stdout_target::closed_pipe) {
        got.signal = WTERMSIG(wait_status);
    } else {
        got.failures.push_back(file + " did not exit normally (wait status " +
                               std::to_string(wait_status) + ")");
    }
    got.out = read_file(out_fd);
    if (reader >= 0) {
        got.out = read_the_rest(reader);
    }
    got.err = read_file(err_fd);
    return got;
}

std::optional<std::string> no_pseudo_terminals() {
    int const master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        return std::string("cannot make a pseudo-terminal here: ") + std::strerror(errno);
    }
    close(master);
    return std::nullopt;
}
