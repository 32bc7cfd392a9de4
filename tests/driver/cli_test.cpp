// Runs the built tool as a separate process with an exact argument vector
// and compares every byte of its standard output and its exit status.
//
//   dotquad_cli_test [gtest flags] --tool=EXE --libc=NAME [--startup-fails=EXE
//                    --ntoa-fails=EXE] [--big-endian] [--windows]
//                    [--launcher=ARG]... [--argv0-option=OPTION]
//
// The two -fails programs are the tool's own run flow over a socket layer
// double that fails where the real library cannot; the double reports each
// layer call on standard error as "layer: ...", and writes nothing else
// there. --libc names the C library whose conversions the tool shows
// (glibc, musl, wine), where the tables say they differ; --big-endian
// expects the number lines of a big-endian host. With --launcher the
// programs start through that prefix (Wine, or qemu-user with its
// arguments), and --argv0-option is the launcher's option that sets
// argv[0] (qemu's -0). --windows expects CR LF line ends and takes argv[0]
// as the Windows runtime delivers it.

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
    std::string libc;
    std::vector<std::string> launcher;
    std::string argv0_option;
    bool big_endian = false;
    bool windows = false;
};

driver_options options; // set once from the command line, read by the tests

// hung_up_terminal: a pseudo-terminal whose other end has closed, so that
// every write fails but the stream is line-buffered, as on a terminal: an
// error shows in the stream's error flag, not at the final flush.
enum class stdout_target { capture, dev_null, dev_full, closed, hung_up_terminal };

// argv[0] as the tool sees it: the path it was started by, or a string of
// our own. (An empty argument vector can't be tested by starting a process:
// Linux makes it one empty argument. The run flow's own test covers it.)
enum class argv0_kind { tool_path, given };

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

// The slave side of a pseudo-terminal whose master is already closed.
int hung_up_terminal() {
    int const master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "cannot make a pseudo-terminal: " << std::strerror(errno);
        return -1;
    }
    int const slave = open(ptsname(master), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        ADD_FAILURE() << "cannot open the pseudo-terminal: " << std::strerror(errno);
    }
    close(master);
    return slave;
}

// Returns a descriptor to close after the start, or -1.
int set_stdout(posix_spawn_file_actions_t *actions, stdout_target target, int capture_fd) {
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
    case stdout_target::hung_up_terminal: {
        // Without one, standard output stays closed rather than the capture.
        int const terminal = hung_up_terminal();
        if (terminal < 0) {
            posix_spawn_file_actions_addclose(actions, 1);
        } else {
            posix_spawn_file_actions_adddup2(actions, terminal, 1);
        }
        return terminal;
    }
    }
    return -1;
}

std::vector<std::string> command_line(const invocation &call) {
    std::vector<std::string> words = options.launcher;
    // Without an option for it, the launcher decides argv[0].
    bool const given = call.kind == argv0_kind::given;
    if (given && !words.empty() && !options.argv0_option.empty()) {
        words.push_back(options.argv0_option);
        words.push_back(call.argv0);
        words.push_back(call.program);
    } else if (given && words.empty()) {
        words.push_back(call.argv0);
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
    int const extra_fd = set_stdout(&actions, call.out, out_fd);
    posix_spawn_file_actions_adddup2(&actions, err_fd, 2);

    result got;
    pid_t pid = 0;
    int const spawned = posix_spawnp(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (extra_fd >= 0) {
        close(extra_fd);
    }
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

// The number lines of one value, in the order the tool prints them.
struct numbers {
    const char *hex;
    const char *decimal;
    const char *octal;
};

// The success line and the number lines.
std::string number_lines(numbers n) {
    return std::string("inet_addr() returned success!\n") + "  Hex:\t\t0X" + n.hex + "\n" +
           "  Decimal:\t" + n.decimal + "l\n" + "  Octal:\t0" + n.octal + "\n";
}

std::string report_text(numbers n, const char *ntoa) {
    return number_lines(n) + "inet_ntoa() return success!\n" + "The IP address is " + ntoa + "\n";
}

numbers const loopback_le = {"100007F", "16777343", "100000177"};
numbers const loopback_be = {"7F000001", "2130706433", "17700000001"};

const std::string none_line = "inet_addr() failed and returned INADDR_NONE\n";
const std::string any_line = "inet_addr() failed and returned INADDR_ANY\n";

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The calls the socket layer double reported. Anything else on standard
// error is kept as it is, and so fails the comparison.
std::vector<std::string> layer_trace(const std::string &err) {
    std::vector<std::string> calls;
    for (std::string const &line : lines_of(err)) {
        calls.push_back(line.rfind("layer: ", 0) == 0 ? line.substr(7)
                                                      : "not a layer line: " + line);
    }
    return calls;
}

// Conversions by the real socket library, one argument each.

// What the tool prints for one text: the success report, whose number
// lines depend on the host's byte order, or a failure line.
struct reading {
    std::string little_endian;
    std::string big_endian;
    int status;
};

reading accepted(numbers little_endian, numbers big_endian, const char *ntoa) {
    return {report_text(little_endian, ntoa), report_text(big_endian, ntoa), 0};
}

reading failed(const std::string &line) {
    return {line, line, 1};
}

// What each C library makes of a text. Most texts read the same in all of
// them; where they differ, the row names each library.
struct by_library {
    by_library(reading everywhere) : readings{{"", std::move(everywhere)}} {}
    by_library(std::initializer_list<std::pair<const char *, reading>> each)
        : readings(each.begin(), each.end()) {}
    std::vector<std::pair<std::string, reading>> readings; // "": every library
};

struct conversion_case {
    const char *label;
    std::string arg;
    by_library expected;
};

std::string long_argument() {
    return std::string(30000, '1');
}

std::vector<conversion_case> conversion_cases() {
    reading const loopback = accepted(loopback_le, loopback_be, "127.0.0.1");
    reading const none = failed(none_line);
    return {
        {"dotted_decimal", "127.0.0.1", loopback},
        {"two_parts", "127.1", loopback},
        {"three_parts", "10.1.258",
         accepted({"201010A", "33620234", "200200412"}, {"A010102", "167837954", "1200200402"},
                  "10.1.1.2")},
        {"hex_part", "0x7f.1", loopback},
        {"octal_part", "010.0.0.1",
         accepted({"1000008", "16777224", "100000010"}, {"8000001", "134217729", "1000000001"},
                  "8.0.0.1")},
        {"one_number", "0x7f000001", loopback},
        {"top_bit_set", "10.0.0.255",
         accepted({"FF00000A", "4278190090", "37700000012"}, {"A0000FF", "167772415", "1200000377"},
                  "10.0.0.255")},
        {"leading_octet_only", "1",
         accepted({"1000000", "16777216", "100000000"}, {"1", "1", "1"}, "0.0.0.1")},
        // 0 and 255 in each octet's place: a test of part of the value,
        // or of the wrong end of it, shows on one byte order or the other.
        {"zero_first", "0.1.2.3",
         accepted({"3020100", "50462976", "300400400"}, {"10203", "66051", "201003"}, "0.1.2.3")},
        {"zero_second", "1.0.2.3",
         accepted({"3020001", "50462721", "300400001"}, {"1000203", "16777731", "100001003"},
                  "1.0.2.3")},
        {"zero_third", "1.2.0.3",
         accepted({"3000201", "50332161", "300001001"}, {"1020003", "16908291", "100400003"},
                  "1.2.0.3")},
        {"zero_last", "1.2.3.0",
         accepted({"30201", "197121", "601001"}, {"1020300", "16909056", "100401400"}, "1.2.3.0")},
        {"all_ones_first", "255.1.2.3",
         accepted({"30201FF", "50463231", "300400777"}, {"FF010203", "4278256131", "37700201003"},
                  "255.1.2.3")},
        {"all_ones_second", "1.255.2.3",
         accepted({"302FF01", "50528001", "300577401"}, {"1FF0203", "33489411", "177601003"},
                  "1.255.2.3")},
        {"all_ones_third", "1.2.255.3",
         accepted({"3FF0201", "67043841", "377601001"}, {"102FF03", "16973571", "100577403"},
                  "1.2.255.3")},
        {"all_ones_last", "1.2.3.255",
         accepted({"FF030201", "4278387201", "37700601001"}, {"10203FF", "16909311", "100401777"},
                  "1.2.3.255")},
        {"all_ones", "255.255.255.255", none},
        {"all_ones_as_number", "0xffffffff", none},
        {"all_zero", "0.0.0.0", failed(any_line)},
        {"empty", "", none},
        {"text_after_white_space",
         "127.0.0.1 junk",
         {{"glibc", loopback}, {"wine", loopback}, {"musl", none}}},
        {"trailing_space", "127.0.0.1 ", {{"glibc", loopback}, {"wine", loopback}, {"musl", none}}},
        {"one_space", " ", {{"glibc", none}, {"musl", none}, {"wine", failed(any_line)}}},
        {"words", "localhost", none},
        // Look-alike digits, as UTF-8: no library takes them for digits,
        // and the tool must hand them on as typed (Windows' best-fit
        // conversion of the command line would make them ASCII digits).
        {"fullwidth_digits", "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x97.0.0.1", none},
        {"fullwidth_last_digit", "1.2.3.\xEF\xBC\x94", none},
        {"subscript_digit", "\xE2\x82\x81.2.3.4", none},
        {"leading_white_space", " 1.2.3.4", none},
        {"octet_too_large", "256.0.0.1", none},
        {"five_parts", "1.2.3.4.5", none},
        {"bad_octal_digit", "08.0.0.1", none},
        {"format_directives", "%s%n%x", none},
        {"very_long", long_argument(), none},
    };
}

const reading *reading_here(const by_library &expected) {
    for (auto const &[library, reading] : expected.readings) {
        if (library.empty() || library == options.libc) {
            return &reading;
        }
    }
    return nullptr;
}

// A reading as the README's table of library differences shows it: the
// address line's text, or the failure's name.
std::string table_cell(const reading &r) {
    std::string const &out = r.little_endian;
    std::string const address = "The IP address is ";
    std::size_t const at = out.find(address);
    std::size_t const start = at != std::string::npos ? at + address.size() : out.rfind(' ') + 1;
    std::string const text = out.substr(start, out.find('\n', start) - start);
    return at != std::string::npos ? text : "`" + text + "`";
}

// --library-table: one line per text on which the libraries differ, the
// text, a tab, and the rest of its table row: "| glibc | musl | wine |".
int print_library_table() {
    for (conversion_case const &c : conversion_cases()) {
        if (c.expected.readings.size() < 2) {
            continue;
        }
        std::string row;
        for (const char *library : {"glibc", "musl", "wine"}) {
            options.libc = library;
            const reading *const r = reading_here(c.expected);
            row += " | " + (r != nullptr ? table_cell(*r) : std::string("?"));
        }
        std::printf("%s\t%s |\n", c.arg.c_str(), row.c_str() + 1);
    }
    return 0;
}

class conversion : public testing::TestWithParam<conversion_case> {};

TEST_P(conversion, prints_exact_lines_and_status) {
    conversion_case const &c = GetParam();
    const reading *const expected = reading_here(c.expected);
    ASSERT_NE(expected, nullptr) << "the row says nothing of " << options.libc;
    result const got = run(options.tool, {c.arg});
    std::string const &out = options.big_endian ? expected->big_endian : expected->little_endian;
    EXPECT_EQ(got.out, platform_lines(out));
    EXPECT_EQ(got.status, expected->status);
    EXPECT_EQ(got.err, "");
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
    };
}

bool ends_with(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Windows delivers argv[0] as the command line's first word; under Wine it
// is the Windows path of the program. Line 1 must name it, and line 5 the
// same way.
void expect_windows_usage(const std::string &out, const std::string &program) {
    std::string const prefix = "Usage: ";
    std::string const suffix = " <IPv4 address>\r\n";
    std::size_t const end = out.find(suffix);
    ASSERT_EQ(out.rfind(prefix, 0), 0U) << out;
    ASSERT_NE(end, std::string::npos) << out;
    std::string const name = out.substr(prefix.size(), end - prefix.size());
    std::string const file = program.substr(program.find_last_of('/') + 1);
    EXPECT_TRUE(ends_with(name, "\\" + file)) << name << " is not the path of " << file;
    EXPECT_EQ(out, platform_lines(usage_text(name)));
}

class usage : public testing::TestWithParam<usage_case> {};

TEST_P(usage, prints_usage_and_fails) {
    usage_case const &c = GetParam();
    if (c.kind == argv0_kind::given && !options.launcher.empty() && options.argv0_option.empty()) {
        GTEST_SKIP() << "the launcher decides argv[0]";
    }
    result const got = run(options.tool, c.args, stdout_target::capture, c.kind, c.argv0);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "");
    if (options.windows) {
        expect_windows_usage(got.out, options.tool);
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
    reading expected;
    std::vector<std::string> calls;
};

std::vector<layer_case> layer_cases() {
    std::string const ntoa_failure = "inet_ntoa() failed with error code 10022\n";
    reading const usage = failed(usage_text("@"));
    return {
        {"startup_fails",
         double_kind::startup_fails,
         {"127.0.0.1"},
         failed("WSAStartup() failed with error code 10091\n"),
         {"WSAStartup 0x0202"}},
        {"usage_starts_nothing", double_kind::startup_fails, {}, usage, {}},
        {"two_arguments_start_nothing",
         double_kind::startup_fails,
         {"127.0.0.1", "127.0.0.1"},
         usage,
         {}},
        {"ntoa_fails",
         double_kind::ntoa_fails,
         {"127.0.0.1"},
         {number_lines(loopback_le) + ntoa_failure, number_lines(loopback_be) + ntoa_failure, 0},
         {"WSAStartup 0x0202", "inet_addr 127.0.0.1", "inet_ntoa 7F 00 00 01", "WSAGetLastError",
          "WSACleanup"}},
        {"none_cleans_up",
         double_kind::ntoa_fails,
         {"255.255.255.255"},
         failed(none_line),
         {"WSAStartup 0x0202", "inet_addr 255.255.255.255", "WSACleanup"}},
        {"any_cleans_up",
         double_kind::ntoa_fails,
         {"0.0.0.0"},
         failed(any_line),
         {"WSAStartup 0x0202", "inet_addr 0.0.0.0", "WSACleanup"}},
    };
}

class failing_layer : public testing::TestWithParam<layer_case> {};

TEST_P(failing_layer, prints_exact_lines_and_calls) {
    layer_case const &c = GetParam();
    std::string const &program =
        c.program == double_kind::startup_fails ? options.startup_fails : options.ntoa_fails;
    ASSERT_FALSE(program.empty()) << "these rows need --startup-fails and --ntoa-fails";
    // A fixed argv[0] keeps the usage rows exact, where the launcher lets us.
    result const got = run(program, c.args, stdout_target::capture, argv0_kind::given, "@");
    if (c.args.size() != 1 && options.windows) {
        expect_windows_usage(got.out, program);
    } else {
        std::string const &out =
            options.big_endian ? c.expected.big_endian : c.expected.little_endian;
        EXPECT_EQ(got.out, platform_lines(out));
    }
    EXPECT_EQ(got.status, c.expected.status);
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

// Some roots have no pseudo-terminals (a chroot without /dev/pts).
std::optional<std::string> no_pseudo_terminals() {
    int const master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        return std::string("cannot make a pseudo-terminal here: ") + std::strerror(errno);
    }
    close(master);
    return std::nullopt;
}

TEST_P(write_errors, set_the_status) {
    write_case const &c = GetParam();
    if (c.target == stdout_target::hung_up_terminal) {
        if (auto const reason = no_pseudo_terminals()) {
            GTEST_SKIP() << *reason;
        }
    }
    result const got = run(options.tool, {c.arg}, c.target);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    standard_output, write_errors,
    testing::Values(write_case{"dev_null", stdout_target::dev_null, "127.0.0.1", 0},
                    write_case{"dev_full", stdout_target::dev_full, "127.0.0.1", 1},
                    write_case{"closed", stdout_target::closed, "127.0.0.1", 1},
                    write_case{"hung_up_terminal", stdout_target::hung_up_terminal, "127.0.0.1", 1},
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

// Read before GoogleTest starts, which builds the tables; its own flags
// are left to it.
bool parse_options(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_", 8) == 0) {
            continue;
        }
        if (auto v = value_of(argv[i], "--tool")) {
            options.tool = *v;
        } else if (auto s = value_of(argv[i], "--startup-fails")) {
            options.startup_fails = *s;
        } else if (auto n = value_of(argv[i], "--ntoa-fails")) {
            options.ntoa_fails = *n;
        } else if (auto lib = value_of(argv[i], "--libc")) {
            options.libc = *lib;
        } else if (auto l = value_of(argv[i], "--launcher")) {
            options.launcher.push_back(*l);
        } else if (auto a = value_of(argv[i], "--argv0-option")) {
            options.argv0_option = *a;
        } else if (std::strcmp(argv[i], "--big-endian") == 0) {
            options.big_endian = true;
        } else if (std::strcmp(argv[i], "--windows") == 0) {
            options.windows = true;
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            return false;
        }
    }
    return !options.tool.empty() && !options.libc.empty();
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--library-table") == 0) {
        return print_library_table();
    }
    bool const parsed = parse_options(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!parsed && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr,
                     "usage: %s --tool=EXE --libc=NAME [--startup-fails=EXE --ntoa-fails=EXE] "
                     "[--big-endian] [--windows] [--launcher=ARG]... [--argv0-option=OPTION]\n",
                     argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
