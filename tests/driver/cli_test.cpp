// Runs the built tool as a separate process with an exact argument vector
// and compares every byte of its standard output and its exit status.
//
//   dotquad_cli_test [gtest flags] --tool=EXE --startup-fails=EXE
//                    --ntoa-fails=EXE [--windows] [--launcher=ARG]...
//
// The two -fails programs are the tool's own run flow over a socket layer
// double that fails where the real library cannot; the double reports each
// layer call on standard error as "layer: ...". With --launcher the programs
// start through that prefix (Wine for the Windows build); --windows expects
// CR LF line ends and takes argv[0] as the Windows runtime delivers it.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct driver_options {
    std::string tool;
    std::string startup_fails;
    std::string ntoa_fails;
    std::vector<std::string> launcher;
    bool windows = false;
};

driver_options options; // set once from the command line, read by the tests

enum class stdout_target { capture, dev_null, dev_full, closed };

// argv[0] as the tool sees it: the path it was started by, a string of our
// own, or no argument vector at all.
enum class argv0_kind { tool_path, given, none };

struct invocation {
    std::string program;
    std::vector<std::string> args;
    stdout_target out;
    argv0_kind kind;
    std::string argv0;
};

struct result {
    std::string out;
    std::string err;
    int status = -1;
};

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

// Close-on-exec: the child gets only the descriptors dup2'ed onto 1 and 2.
int temp_file() {
    char name[] = "/tmp/dotquad-test-XXXXXX";
    int const fd = mkostemp(name, O_CLOEXEC);
    if (fd < 0) {
        ADD_FAILURE() << "cannot make a temporary file: " << std::strerror(errno);
    } else {
        unlink(name);
    }
    return fd;
}

void set_stdout(posix_spawn_file_actions_t *actions, stdout_target target, int capture_fd) {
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
    }
}

std::vector<std::string> command_line(const invocation &call) {
    std::vector<std::string> words = options.launcher;
    if (words.empty() && call.kind == argv0_kind::given) {
        words.push_back(call.argv0);
    } else if (words.empty() && call.kind == argv0_kind::none) {
        return {};
    } else {
        words.push_back(call.program);
    }
    words.insert(words.end(), call.args.begin(), call.args.end());
    return words;
}

result run_invocation(const invocation &call) {
    std::vector<std::string> words = command_line(call);
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::string const file = options.launcher.empty() ? call.program : options.launcher.front();

    int const out_fd = temp_file();
    int const err_fd = temp_file();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    set_stdout(&actions, call.out, out_fd);
    posix_spawn_file_actions_adddup2(&actions, err_fd, 2);

    result got;
    pid_t pid = 0;
    int const spawned = posix_spawnp(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int wait_status = 0;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << file << ": " << std::strerror(spawned);
    } else if (waitpid(pid, &wait_status, 0) != pid || !WIFEXITED(wait_status)) {
        ADD_FAILURE() << file << " did not exit normally (wait status " << wait_status << ")";
    } else {
        got.status = WEXITSTATUS(wait_status);
    }
    got.out = read_file(out_fd);
    got.err = read_file(err_fd);
    return got;
}

result run(const std::string &program, const std::vector<std::string> &args,
           stdout_target out = stdout_target::capture, argv0_kind kind = argv0_kind::tool_path,
           const std::string &argv0 = "") {
    return run_invocation({program, args, out, kind, argv0});
}

template <class param> std::string label(const testing::TestParamInfo<param> &info) {
    return info.param.label;
}

// The text as the platform writes it: Windows writes text-mode lines.
std::string platform_lines(const std::string &text) {
    if (!options.windows) {
        return text;
    }
    std::string lines;
    for (char const c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return lines;
}

std::string usage_text(const std::string &name) {
    return "Usage: " + name +
           " <IPv4 address>\n"
           "  inet_addr() converts a string containing an\n"
           "  IPv4 address in one of the supported formats\n"
           "  to a unsigned long representing an IN_ADDR\n"
           "Example: " +
           name + " 127.0.0.1\n";
}

std::string report_text(const char *hex, const char *decimal, const char *octal, const char *ntoa) {
    return std::string("inet_addr() returned success!\n") + "  Hex:\t\t0X" + hex + "\n" +
           "  Decimal:\t" + decimal + "l\n" + "  Octal:\t0" + octal + "\n" +
           "inet_ntoa() return success!\n" + "The IP address is " + ntoa + "\n";
}

const std::string none_line = "inet_addr() failed and returned INADDR_NONE\n";
const std::string any_line = "inet_addr() failed and returned INADDR_ANY\n";

// The lines the socket layer double wrote, without line ends.
std::vector<std::string> layer_trace(const std::string &err) {
    std::vector<std::string> calls;
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string::npos) {
            end = err.size();
        }
        std::string line = err.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind("layer: ", 0) == 0) {
            calls.push_back(line.substr(7));
        }
        start = end + 1;
    }
    return calls;
}

// Conversions by the real socket library, one argument each.

struct conversion_case {
    const char *label;
    std::string arg;
    std::string out;
    int status;
};

std::string long_argument() {
    return std::string(30000, '1');
}

std::vector<conversion_case> conversion_cases() {
    std::string const loopback = report_text("100007F", "16777343", "100000177", "127.0.0.1");
    return {
        {"dotted_decimal", "127.0.0.1", loopback, 0},
        {"two_parts", "127.1", loopback, 0},
        {"three_parts", "10.1.258", report_text("201010A", "33620234", "200200412", "10.1.1.2"), 0},
        {"hex_part", "0x7f.1", loopback, 0},
        {"octal_part", "010.0.0.1", report_text("1000008", "16777224", "100000010", "8.0.0.1"), 0},
        {"one_number", "0x7f000001", loopback, 0},
        {"top_bit_set", "10.0.0.255",
         report_text("FF00000A", "4278190090", "37700000012", "10.0.0.255"), 0},
        {"leading_octet_only", "1", report_text("1000000", "16777216", "100000000", "0.0.0.1"), 0},
        {"all_ones", "255.255.255.255", none_line, 1},
        {"all_ones_as_number", "0xffffffff", none_line, 1},
        {"all_zero", "0.0.0.0", any_line, 1},
        {"empty", "", none_line, 1},
        {"text_after_white_space", "127.0.0.1 junk", loopback, 0},
        {"words", "localhost", none_line, 1},
        {"leading_white_space", " 1.2.3.4", none_line, 1},
        {"octet_too_large", "256.0.0.1", none_line, 1},
        {"five_parts", "1.2.3.4.5", none_line, 1},
        {"bad_octal_digit", "08.0.0.1", none_line, 1},
        {"format_directives", "%s%n%x", none_line, 1},
        {"very_long", long_argument(), none_line, 1},
    };
}

class conversion : public testing::TestWithParam<conversion_case> {};

TEST_P(conversion, prints_exact_lines_and_status) {
    conversion_case const &c = GetParam();
    result const got = run(options.tool, {c.arg});
    EXPECT_EQ(got.out, platform_lines(c.out));
    EXPECT_EQ(got.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(real_library, conversion, testing::ValuesIn(conversion_cases()),
                         label<conversion_case>);

// The usage text, for every argument count but one.

struct usage_case {
    const char *label;
    argv0_kind kind;
    std::string argv0;
    std::vector<std::string> args;
    std::string shown_name; // empty: the path the tool was started by
};

std::vector<usage_case> usage_cases() {
    return {
        {"no_argument", argv0_kind::tool_path, "", {}, ""},
        {"two_arguments", argv0_kind::tool_path, "", {"127.0.0.1", "127.0.0.2"}, ""},
        {"three_arguments", argv0_kind::tool_path, "", {"%s%n", "", "1.2.3.4"}, ""},
        {"argv0_exactly_as_given", argv0_kind::given, "my tool %s%n", {}, "my tool %s%n"},
        {"argv0_empty", argv0_kind::given, "", {}, "dotquad"},
        {"no_argument_vector", argv0_kind::none, "", {}, "dotquad"},
    };
}

class usage : public testing::TestWithParam<usage_case> {};

TEST_P(usage, prints_usage_and_fails) {
    usage_case const &c = GetParam();
    if (options.windows && c.kind != argv0_kind::tool_path) {
        GTEST_SKIP() << "the launcher decides argv[0] on Windows";
    }
    result const got = run(options.tool, c.args, stdout_target::capture, c.kind, c.argv0);
    EXPECT_EQ(got.status, 1);
    if (options.windows) {
        // Line 1 names the program as the runtime delivers it; line 5 must
        // name it the same way.
        std::string const prefix = "Usage: ";
        std::string const suffix = " <IPv4 address>\r\n";
        std::size_t const end = got.out.find(suffix);
        ASSERT_EQ(got.out.rfind(prefix, 0), 0U) << got.out;
        ASSERT_NE(end, std::string::npos) << got.out;
        std::string const name = got.out.substr(prefix.size(), end - prefix.size());
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(got.out, platform_lines(usage_text(name)));
    } else {
        std::string const name = c.shown_name.empty() ? options.tool : c.shown_name;
        EXPECT_EQ(got.out, usage_text(name));
    }
}

INSTANTIATE_TEST_SUITE_P(argument_count, usage, testing::ValuesIn(usage_cases()),
                         label<usage_case>);

// The failures the real library cannot produce here, through the same run
// flow over a failing socket layer.

enum class double_kind { startup_fails, ntoa_fails };

struct layer_case {
    const char *label;
    double_kind program;
    std::vector<std::string> args;
    std::string out;
    int status;
    std::vector<std::string> calls;
};

std::vector<layer_case> layer_cases() {
    std::string const numbers = "inet_addr() returned success!\n"
                                "  Hex:\t\t0X100007F\n"
                                "  Decimal:\t16777343l\n"
                                "  Octal:\t0100000177\n";
    return {
        {"startup_fails",
         double_kind::startup_fails,
         {"127.0.0.1"},
         "WSAStartup() failed with error code 10091\n",
         1,
         {"WSAStartup 0x0202"}},
        {"usage_starts_nothing", double_kind::startup_fails, {}, usage_text("@"), 1, {}},
        {"two_arguments_start_nothing",
         double_kind::startup_fails,
         {"127.0.0.1", "127.0.0.1"},
         usage_text("@"),
         1,
         {}},
        {"ntoa_fails",
         double_kind::ntoa_fails,
         {"127.0.0.1"},
         numbers + "inet_ntoa() failed with error code 10022\n",
         0,
         {"WSAStartup 0x0202", "inet_addr 127.0.0.1", "inet_ntoa 0x0100007F", "WSAGetLastError",
          "WSACleanup"}},
        {"none_cleans_up",
         double_kind::ntoa_fails,
         {"255.255.255.255"},
         none_line,
         1,
         {"WSAStartup 0x0202", "inet_addr 255.255.255.255", "WSACleanup"}},
        {"any_cleans_up",
         double_kind::ntoa_fails,
         {"0.0.0.0"},
         any_line,
         1,
         {"WSAStartup 0x0202", "inet_addr 0.0.0.0", "WSACleanup"}},
    };
}

class failing_layer : public testing::TestWithParam<layer_case> {};

TEST_P(failing_layer, prints_exact_lines_and_calls) {
    layer_case const &c = GetParam();
    std::string const &program =
        c.program == double_kind::startup_fails ? options.startup_fails : options.ntoa_fails;
    // A fixed argv[0] keeps the usage row exact; the launcher overrides it.
    result const got = run(program, c.args, stdout_target::capture, argv0_kind::given, "@");
    if (c.args.size() != 1 && options.windows) {
        EXPECT_EQ(got.out.rfind("Usage: ", 0), 0U) << got.out;
    } else {
        EXPECT_EQ(got.out, platform_lines(c.out));
    }
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(layer_trace(got.err), c.calls);
}

INSTANTIATE_TEST_SUITE_P(socket_layer_double, failing_layer, testing::ValuesIn(layer_cases()),
                         label<layer_case>);

// Output that cannot be written is a failure, whatever was converted.

struct write_case {
    const char *label;
    stdout_target target;
    const char *arg;
    int status;
};

class write_errors : public testing::TestWithParam<write_case> {};

TEST_P(write_errors, set_the_status) {
    write_case const &c = GetParam();
    result const got = run(options.tool, {c.arg}, c.target);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    standard_output, write_errors,
    testing::Values(write_case{"dev_null", stdout_target::dev_null, "127.0.0.1", 0},
                    write_case{"dev_full", stdout_target::dev_full, "127.0.0.1", 1},
                    write_case{"closed", stdout_target::closed, "127.0.0.1", 1},
                    write_case{"dev_null_failed_conversion", stdout_target::dev_null, "0.0.0.0", 1},
                    write_case{"dev_full_failed_conversion", stdout_target::dev_full, "x", 1}),
    label<write_case>);

std::optional<std::string> value_of(const char *arg, const char *name) {
    std::size_t const length = std::strlen(name);
    if (std::strncmp(arg, name, length) == 0 && arg[length] == '=') {
        return std::string(arg + length + 1);
    }
    return std::nullopt;
}

bool parse_options(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (auto v = value_of(argv[i], "--tool")) {
            options.tool = *v;
        } else if (auto s = value_of(argv[i], "--startup-fails")) {
            options.startup_fails = *s;
        } else if (auto n = value_of(argv[i], "--ntoa-fails")) {
            options.ntoa_fails = *n;
        } else if (auto l = value_of(argv[i], "--launcher")) {
            options.launcher.push_back(*l);
        } else if (std::strcmp(argv[i], "--windows") == 0) {
            options.windows = true;
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            return false;
        }
    }
    return !options.tool.empty() && !options.startup_fails.empty() && !options.ntoa_fails.empty();
}

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!parse_options(argc, argv) && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr,
                     "usage: %s --tool=EXE --startup-fails=EXE --ntoa-fails=EXE "
                     "[--windows] [--launcher=ARG]...\n",
                     argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
