// Runs the built tool as a separate process with an exact argument vector
// and compares every byte of its standard output and its exit status.
//
//   dotquad_cli_test [gtest flags] --tool=EXE --libc=NAME [--startup-fails=EXE
//                    --ntoa-fails=EXE] [--strerror=EXE] [--buffering=EXE]
//                    [--big-endian] [--windows]
//                    [--launcher=ARG]... [--argv0-option=OPTION]
//
// The two -fails programs are the tool's own run flow over a socket layer
// double that fails where the real library cannot (without them, the
// tables that need only the tool run); the double reports each
// layer call on standard error as "layer: ...", and writes nothing else
// there. --strerror is a program built as the tool is that prints its C
// library's text for each errno name it is given (without it, the driver's
// own glibc speaks for a glibc tool, as in the package checks, where the
// tool runs on this machine's glibc, natively or under qemu). --buffering
// is a program built as the tool is that marks what of its printed text
// has reached standard output after each printf (without it, the table of
// buffering has no rows, as the layer table without its doubles). --libc
// names the C library whose conversions the tool shows (glibc, musl,
// klibc-VERSION, dietlibc, wine), where the tables say they differ; --big-endian
// expects the number lines of a big-endian host. With --launcher the
// programs start through that prefix (Wine, or qemu-user with its
// arguments), and --argv0-option is the launcher's option that sets
// argv[0] (qemu's -0). --windows expects CR LF line ends and takes argv[0]
// as the Windows runtime delivers it.

#include "../table_test.h"
#include "process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

struct driver_options {
    std::string tool;
    std::string startup_fails;
    std::string ntoa_fails;
    std::string strerror;
    std::string buffering;
    std::string libc;
    launcher through;
    bool big_endian = false;
    bool windows = false;
};

// Set once in main, before the tables are registered; read-only after.
const driver_options *parsed_options = nullptr;

const driver_options &options() {
    return *parsed_options;
}

result run(const std::string &program, const std::vector<std::string> &args,
           stdout_target out = stdout_target::capture,
           const std::optional<std::string> &argv0 = std::nullopt) {
    result got = run_process(options().through, {program, args, out, argv0});
    for (std::string const &failure : got.failures) {
        ADD_FAILURE() << failure;
    }
    return got;
}

// The tables are constant data, which the compiler lays out as it is:
// built as vectors of strings, each row would be code for the optimiser
// to work through. The texts a row stands for are put together as its
// test runs. A row's list of texts is its places up to the first unused
// (null) one.
template <std::size_t size>
std::vector<std::string> texts_of(const std::array<const char *, size> &places) {
    std::vector<std::string> texts;
    for (const char *text : places) {
        if (text == nullptr) {
            break;
        }
        texts.emplace_back(text);
    }
    return texts;
}

// The text as the platform writes it: Windows writes text-mode lines.
std::string platform_lines(const std::string &text) {
    if (!options().windows) {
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

// The pieces, one after the other. (A chain of operator+ is a temporary
// string and its clean-up for each piece, in every place it is used.)
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view const piece : pieces) {
        text += piece;
    }
    return text;
}

std::string usage_text(std::string_view name) {
    return joined({"Usage: ", name,
                   " <IPv4 address>\n"
                   "  inet_addr() converts a string containing an\n"
                   "  IPv4 address in one of the supported formats\n"
                   "  to a unsigned long representing an IN_ADDR\n"
                   "Example: ",
                   name, " 127.0.0.1\n"});
}

// The number lines of one value, in the order the tool prints them.
struct numbers {
    const char *hex;
    const char *decimal;
    const char *octal;
};

// The success line and the number lines.
std::string number_lines(numbers n) {
    return joined({"inet_addr() returned success!\n", "  Hex:\t\t0X", n.hex, "\n", "  Decimal:\t",
                   n.decimal, "l\n", "  Octal:\t0", n.octal, "\n"});
}

std::string report_text(numbers n, const char *ntoa) {
    return joined(
        {number_lines(n), "inet_ntoa() return success!\n", "The IP address is ", ntoa, "\n"});
}

constexpr numbers loopback_le = {"100007F", "16777343", "100000177"};
constexpr numbers loopback_be = {"7F000001", "2130706433", "17700000001"};

constexpr const char *none_line = "inet_addr() failed and returned INADDR_NONE\n";
constexpr const char *any_line = "inet_addr() failed and returned INADDR_ANY\n";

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

// What the tool prints, and its status: the success report, whose number
// lines depend on the host's byte order, a failure line, or the like.
enum class shows : std::uint8_t {
    report,       // the number lines, and the address line naming `text`
    numbers_then, // the number lines, and the line `text`
    line,         // the line `text` alone
    usage,        // the usage text, naming `text` as the tool
};

struct reading {
    shows kind;
    const char *text;
    numbers little_endian; // the number lines, where the kind has them
    numbers big_endian;
    int status;
};

constexpr reading accepted(numbers little_endian, numbers big_endian, const char *ntoa) {
    return {shows::report, ntoa, little_endian, big_endian, 0};
}

constexpr reading failed(const char *line) {
    return {shows::line, line, {}, {}, 1};
}

constexpr reading usage_naming(const char *name) {
    return {shows::usage, name, {}, {}, 1};
}

// The bytes of a reading, as a host of that byte order prints them.
std::string output_of(const reading &r, bool big_endian) {
    numbers const n = big_endian ? r.big_endian : r.little_endian;
    switch (r.kind) {
    case shows::report:
        return report_text(n, r.text);
    case shows::numbers_then:
        return number_lines(n) + r.text;
    case shows::line:
        return r.text;
    case shows::usage:
        return usage_text(r.text);
    }
    return "";
}

// What each C library makes of something. Most read the same in all of
// them; where they differ, the row names each library, in a fixed number
// of places (a row that names more does not compile). A place names the
// libraries it speaks for, parted by spaces; a library whose reading
// changed between its versions is named with the version (klibc-2.0.12).
template <class value> struct by_library {
    struct entry {
        const char *library = nullptr; // "": every library; none: an unused place
        value expected{};
    };
    std::array<entry, 6> entries{};

    constexpr by_library(value everywhere) : entries{{{"", everywhere}}} {}
    constexpr by_library(std::initializer_list<entry> each) {
        std::copy(each.begin(), each.end(), entries.begin());
    }
};

// Whether NAMES, libraries parted by spaces, has LIBC among them.
bool names_library(std::string_view names, std::string_view libc) {
    while (!names.empty()) {
        std::size_t const end = names.find(' ');
        if (names.substr(0, end) == libc) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        names.remove_prefix(end + 1);
    }
    return false;
}

// The first place that speaks for LIBC, or none.
template <class value>
const value *value_for(const by_library<value> &expected, const std::string &libc) {
    for (auto const &[library, value_there] : expected.entries) {
        if (library == nullptr) {
            break;
        }
        if (*library == '\0' || names_library(library, libc)) {
            return &value_there;
        }
    }
    return nullptr;
}

struct conversion_case {
    const char *label;
    const char *arg;
    by_library<reading> expected;
};

// Far longer than an address: 30000 digits, and the null that ends them.
constexpr std::array<char, 30001> long_argument = [] {
    std::array<char, 30001> digits{};
    digits.fill('1');
    digits.back() = '\0';
    return digits;
}();

std::span<const conversion_case> conversion_cases() {
    static constexpr reading loopback = accepted(loopback_le, loopback_be, "127.0.0.1");
    static constexpr reading none = failed(none_line);
    static constexpr reading any = failed(any_line);
    static constexpr reading reads_0_0_0_1 =
        accepted({"1000000", "16777216", "100000000"}, {"1", "1", "1"}, "0.0.0.1");
    static constexpr reading reads_1_2_3_0 =
        accepted({"30201", "197121", "601001"}, {"1020300", "16909056", "100401400"}, "1.2.3.0");
    static constexpr reading reads_1_2_3_4 = accepted(
        {"4030201", "67305985", "400601001"}, {"1020304", "16909060", "100401404"}, "1.2.3.4");
    static constexpr reading reads_1_2_3_8 = accepted(
        {"8030201", "134414849", "1000601001"}, {"1020308", "16909064", "100401410"}, "1.2.3.8");
    static constexpr reading reads_8_0_0_1 = accepted(
        {"1000008", "16777224", "100000010"}, {"8000001", "134217729", "1000000001"}, "8.0.0.1");
    static constexpr reading reads_10_1_1_2 = accepted(
        {"201010A", "33620234", "200200412"}, {"A010102", "167837954", "1200200402"}, "10.1.1.2");
    // Where the libraries differ, the row names each of them.
    static constexpr conversion_case cases[] = {
        {"dotted_decimal", "127.0.0.1", loopback},
        {"two_parts",
         "127.1",
         {{"glibc musl dietlibc wine", loopback}, {"klibc-2.0.12 klibc-2.0.14", none}}},
        {"three_parts",
         "10.1.258",
         {{"glibc musl dietlibc wine", reads_10_1_1_2}, {"klibc-2.0.12 klibc-2.0.14", none}}},
        {"hex_part",
         "0x7f.1",
         {{"glibc musl dietlibc wine", loopback}, {"klibc-2.0.12 klibc-2.0.14", none}}},
        {"octal_part",
         "010.0.0.1",
         {{"glibc musl dietlibc wine", reads_8_0_0_1},
          {"klibc-2.0.12 klibc-2.0.14",
           accepted({"100000A", "16777226", "100000012"}, {"A000001", "167772161", "1200000001"},
                    "10.0.0.1")}}},
        {"octal_last_part",
         "1.2.3.010",
         {{"glibc musl dietlibc wine", reads_1_2_3_8},
          {"klibc-2.0.12 klibc-2.0.14",
           accepted({"A030201", "167969281", "1200601001"}, {"102030A", "16909066", "100401412"},
                    "1.2.3.10")}}},
        {"one_number",
         "0x7f000001",
         {{"glibc musl dietlibc wine", loopback}, {"klibc-2.0.12 klibc-2.0.14", none}}},
        {"top_bit_set", "10.0.0.255",
         accepted({"FF00000A", "4278190090", "37700000012"}, {"A0000FF", "167772415", "1200000377"},
                  "10.0.0.255")},
        {"leading_octet_only",
         "1",
         {{"glibc musl dietlibc wine", reads_0_0_0_1}, {"klibc-2.0.12 klibc-2.0.14", none}}},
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
        {"zero_last", "1.2.3.0", reads_1_2_3_0},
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
        {"all_zero", "0.0.0.0", any},
        {"empty", "", {{"glibc musl klibc-2.0.12 klibc-2.0.14 wine", none}, {"dietlibc", any}}},
        {"text_after_white_space",
         "127.0.0.1 junk",
         {{"glibc klibc-2.0.12 wine", loopback}, {"musl klibc-2.0.14 dietlibc", none}}},
        {"trailing_space",
         "127.0.0.1 ",
         {{"glibc klibc-2.0.12 wine", loopback}, {"musl klibc-2.0.14 dietlibc", none}}},
        {"text_after_digits",
         "1.2.3.4junk",
         {{"glibc musl klibc-2.0.14 dietlibc wine", none}, {"klibc-2.0.12", reads_1_2_3_4}}},
        {"one_space",
         " ",
         {{"glibc musl klibc-2.0.12 klibc-2.0.14 dietlibc", none}, {"wine", any}}},
        {"words", "localhost", none},
        // Look-alike digits, as UTF-8: no library takes them for digits,
        // and the tool must hand them on as typed (Windows' best-fit
        // conversion of the command line would make them ASCII digits).
        {"fullwidth_digits", "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x97.0.0.1", none},
        {"fullwidth_last_digit", "1.2.3.\xEF\xBC\x94", none},
        {"subscript_digit", "\xE2\x82\x81.2.3.4", none},
        {"leading_white_space",
         " 1.2.3.4",
         {{"glibc musl klibc-2.0.14 wine", none}, {"klibc-2.0.12 dietlibc", reads_1_2_3_4}}},
        {"octet_too_large",
         "256.0.0.1",
         {{"glibc musl klibc-2.0.14 dietlibc wine", none}, {"klibc-2.0.12", reads_0_0_0_1}}},
        {"last_octet_too_large",
         "1.2.3.256",
         {{"glibc musl klibc-2.0.14 wine", none}, {"klibc-2.0.12 dietlibc", reads_1_2_3_0}}},
        {"last_of_three_too_large",
         "1.2.65536",
         {{"glibc musl klibc-2.0.12 klibc-2.0.14 wine", none},
          {"dietlibc",
           accepted({"301", "769", "1401"}, {"1030000", "16973824", "100600000"}, "1.3.0.0")}}},
        {"number_too_large",
         "4294967296",
         {{"glibc musl klibc-2.0.12 klibc-2.0.14 wine", none}, {"dietlibc", any}}},
        {"five_parts",
         "1.2.3.4.5",
         {{"glibc musl klibc-2.0.14 wine", none},
          {"klibc-2.0.12", reads_1_2_3_4},
          {"dietlibc", accepted({"5030201", "84083201", "500601001"},
                                {"1020305", "16909061", "100401405"}, "1.2.3.5")}}},
        {"trailing_dot",
         "1.2.3.4.",
         {{"glibc musl klibc-2.0.14 wine", none}, {"klibc-2.0.12 dietlibc", reads_1_2_3_4}}},
        {"empty_part",
         "1..2.3",
         {{"glibc musl klibc-2.0.12 klibc-2.0.14 wine", none},
          {"dietlibc", accepted({"3020001", "50462721", "300400001"},
                                {"1000203", "16777731", "100001003"}, "1.0.2.3")}}},
        {"plus_sign",
         "+1.2.3.4",
         {{"glibc musl klibc-2.0.14 wine", none}, {"klibc-2.0.12 dietlibc", reads_1_2_3_4}}},
        {"minus_sign",
         "1.2.3.-4",
         {{"glibc musl klibc-2.0.14 wine", none},
          {"klibc-2.0.12", accepted({"FC030201", "4228055553", "37400601001"},
                                    {"10203FC", "16909308", "100401774"}, "1.2.3.252")},
          {"dietlibc", accepted({"FCFFFFFF", "4244635647", "37477777777"},
                                {"FFFFFFFC", "4294967292", "37777777774"}, "255.255.255.252")}}},
        {"bad_octal_digit",
         "08.0.0.1",
         {{"glibc musl dietlibc wine", none}, {"klibc-2.0.12 klibc-2.0.14", reads_8_0_0_1}}},
        {"format_directives", "%s%n%x", none},
        // There are no options: what looks like one is a text like any other.
        {"option_help", "--help", none},
        {"option_short_help", "-h", none},
        {"option_version", "--version", none},
        {"option_dash", "-", none},
        {"very_long", long_argument.data(), none},
    };
    return cases;
}

// A reading as the README's table of library differences shows it: the
// address line's text, or the failure's name.
std::string table_cell(const reading &r) {
    std::string const out = output_of(r, false);
    std::string const address = "The IP address is ";
    std::size_t const at = out.find(address);
    std::size_t const start = at != std::string::npos ? at + address.size() : out.rfind(' ') + 1;
    std::string const text = out.substr(start, out.find('\n', start) - start);
    return at != std::string::npos ? text : "`" + text + "`";
}

// The libraries, in the order of the docs' tables' columns.
constexpr std::array<const char *, 6> libraries = {
    "glibc", "musl", "klibc-2.0.12", "klibc-2.0.14", "dietlibc", "wine",
};

// A line of a table that the docs hold to the driver (tests/cmake/
// CheckDocs.cmake): its label, a tab, and the rest of its row. The label
// is written as a doc shows it in a code span, a backslash, a tab and a
// line break as \\, \t and \n, so that any text can be a label and the
// tab after it is the line's first.
void print_table_line(const char *label, const char *rest) {
    std::string field;
    for (const char *c = label; *c != '\0'; ++c) {
        switch (*c) {
        case '\\':
            field += "\\\\";
            break;
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        default:
            field += *c;
        }
    }
    std::printf("%s\t%s\n", field.c_str(), rest);
}

// --library-table: one line per text on which the libraries differ, the
// text, a tab, and the rest of its table row, a column for each library.
int print_library_table() {
    for (conversion_case const &c : conversion_cases()) {
        if (c.expected.entries[1].library == nullptr) {
            continue;
        }
        std::string row;
        for (const char *library : libraries) {
            const reading *const r = value_for(c.expected, library);
            row += " | " + (r != nullptr ? table_cell(*r) : std::string("?"));
        }
        print_table_line(c.arg, (row.substr(1) + " |").c_str());
    }
    return 0;
}

void prints_exact_lines_and_status(const conversion_case &c) {
    const reading *const expected = value_for(c.expected, options().libc);
    ASSERT_NE(expected, nullptr) << "the row says nothing of " << options().libc;
    result const got = run(options().tool, {c.arg});
    EXPECT_EQ(got.out, platform_lines(output_of(*expected, options().big_endian)));
    EXPECT_EQ(got.status, expected->status);
    EXPECT_EQ(got.err, "");
}

// The usage text, for every argument count but one.

struct usage_case {
    const char *label;
    const char *argv0; // none: the path the tool is started by
    std::array<const char *, 3> args;
    const char *shown_name; // empty: the path the tool was started by
    // Inserted before the tool's file name's extension, if any: the tool
    // starts by a link of that name, in a folder of its own.
    const char *name_infix = nullptr;
};

std::span<const usage_case> usage_cases() {
    static constexpr usage_case cases[] = {
        {"no_argument", nullptr, {}, ""},
        {"two_arguments", nullptr, {"127.0.0.1", "127.0.0.2"}, ""},
        {"three_arguments", nullptr, {"%s%n", "", "1.2.3.4"}, ""},
        {"argv0_exactly_as_given", "my tool %s%n", {}, "my tool %s%n"},
        {"argv0_empty", "", {}, "dotquad"},
        // A look-alike digit, in UTF-8, reaches the tool as typed: Wine
        // reads the command line in the locale's character set.
        {"started_by_a_utf8_name", nullptr, {}, "", "\xEF\xBC\x91"},
    };
    return cases;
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

void prints_usage_and_fails(const usage_case &c) {
    if (c.argv0 != nullptr && !sets_argv0(options().through)) {
        GTEST_SKIP() << "the launcher decides argv[0]";
    }
    std::string program = options().tool;
    std::string folder;
    if (c.name_infix != nullptr) {
        char name[] = "/tmp/dotquad-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr) << "cannot make a folder: " << std::strerror(errno);
        folder = name;
        std::string file = program.substr(program.find_last_of('/') + 1);
        std::size_t const dot = file.rfind('.');
        file.insert(dot == std::string::npos || dot == 0 ? file.size() : dot, c.name_infix);
        // POSIX's calls: <filesystem>'s cost half a second of g++ -O2 in
        // every build. The link reaches the tool by its absolute path.
        char *const target = realpath(program.c_str(), nullptr);
        std::string const link = folder + "/" + file;
        EXPECT_TRUE(target != nullptr && symlink(target, link.c_str()) == 0)
            << "cannot link " << link << " to " << program << ": " << std::strerror(errno);
        std::free(target);
        program = link;
    }
    std::optional<std::string> argv0;
    if (c.argv0 != nullptr) {
        argv0 = c.argv0;
    }
    result const got = run(program, texts_of(c.args), stdout_target::capture, argv0);
    if (!folder.empty()) {
        unlink(program.c_str());
        rmdir(folder.c_str());
    }
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "");
    if (options().windows) {
        expect_windows_usage(got.out, program);
    } else {
        std::string const name = *c.shown_name == '\0' ? program : c.shown_name;
        EXPECT_EQ(got.out, usage_text(name));
    }
}

// The failures the real library cannot produce here, through the same run
// flow over a failing socket layer.

enum class double_kind : std::uint8_t { startup_fails, ntoa_fails };

struct layer_case {
    const char *label;
    double_kind program;
    std::array<const char *, 2> args;
    reading expected;
    std::array<const char *, 5> calls;
};

// The rows need the build's layer doubles: given the tool without them
// (the installed tool alone), the driver has this table with no rows, and
// runs every other one. A listing without options, which is how the build
// finds the cases, has them all.
std::span<const layer_case> layer_cases() {
    if (!options().tool.empty() && options().startup_fails.empty()) {
        return {};
    }
    static constexpr reading usage = usage_naming("@");
    static constexpr layer_case cases[] = {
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
         {shows::numbers_then, "inet_ntoa() failed with error code 10022\n", loopback_le,
          loopback_be, 0},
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
    return cases;
}

void prints_exact_lines_and_calls(const layer_case &c) {
    std::string const &program =
        c.program == double_kind::startup_fails ? options().startup_fails : options().ntoa_fails;
    // A fixed argv[0] keeps the usage rows exact, where the launcher lets us.
    std::vector<std::string> const args = texts_of(c.args);
    result const got = run(program, args, stdout_target::capture, "@");
    if (args.size() != 1 && options().windows) {
        expect_windows_usage(got.out, program);
    } else {
        EXPECT_EQ(got.out, platform_lines(output_of(c.expected, options().big_endian)));
    }
    EXPECT_EQ(got.status, c.expected.status);
    EXPECT_EQ(layer_trace(got.err), texts_of(c.calls));
}

// Output that cannot be written is a failure, whatever was converted, and
// the one time the tool writes to standard error: the line ends with the C
// library's text for errno where the final flush failed, and is plain
// where an earlier write had failed and the flush had nothing left. Which
// of the two a target gives depends on how its C library buffers standard
// output.

struct write_outcome {
    int status;
    int signal;             // the signal that ends the tool, if one does
    bool says_so;           // the write error's line on standard error
    const char *errno_name; // the errno whose text ends it; none: the plain line
};

constexpr write_outcome silent(int status) {
    return {status, 0, false, nullptr};
}
constexpr write_outcome plain_line() {
    return {1, 0, true, nullptr};
}
constexpr write_outcome because(const char *errno_name) {
    return {1, 0, true, errno_name};
}
constexpr write_outcome killed_by(int signal) {
    return {-1, signal, false, nullptr};
}

struct write_case {
    const char *label;
    stdout_target target;
    const char *arg; // none: no argument, the usage
    by_library<write_outcome> outcomes;
};

// The text the tool's own C library gives an errno, from the helper built
// with the tool's toolchain and started the same way. Without one, the
// driver's own C library speaks for the tool's, which holds only when they
// are the same library (the packaged glibc tools).
std::string strerror_text(const char *errno_name) {
    if (options().strerror.empty()) {
#ifdef __GLIBC__
        if (options().libc == "glibc") {
            for (auto const &[name, value] :
                 {std::pair{"EBADF", EBADF}, std::pair{"EIO", EIO}, std::pair{"ENOSPC", ENOSPC},
                  std::pair{"EPIPE", EPIPE}}) {
                if (std::strcmp(name, errno_name) == 0) {
                    return std::strerror(value);
                }
            }
        }
#endif
        ADD_FAILURE() << "no --strerror program to give " << options().libc << "'s text for "
                      << errno_name;
        return "";
    }
    result const got = run(options().strerror, {errno_name});
    std::vector<std::string> const lines = lines_of(got.out);
    EXPECT_EQ(got.status, 0) << got.err;
    if (lines.size() != 1 || lines[0].empty()) {
        ADD_FAILURE() << options().strerror << " " << errno_name << " printed '" << got.out << "'";
        return "";
    }
    return lines[0];
}

void set_the_status(const write_case &c) {
    if (c.target == stdout_target::hung_up_terminal) {
        if (auto const reason = no_pseudo_terminals()) {
            GTEST_SKIP() << *reason;
        }
    }
    const write_outcome *const expected = value_for(c.outcomes, options().libc);
    ASSERT_NE(expected, nullptr) << "the row says nothing of " << options().libc;
    std::string line;
    if (expected->says_so) {
        line = "dotquad: write error";
        if (expected->errno_name != nullptr) {
            line += ": " + strerror_text(expected->errno_name);
        }
        line += "\n";
    }
    std::vector<std::string> const args =
        c.arg != nullptr ? std::vector<std::string>{c.arg} : std::vector<std::string>{};
    result const got = run(options().tool, args, c.target);
    EXPECT_EQ(got.status, expected->status);
    EXPECT_EQ(got.signal, expected->signal);
    EXPECT_EQ(got.err, platform_lines(line));
}

std::span<const write_case> write_cases() {
    static constexpr write_outcome full = because("ENOSPC");
    // The plain line is where the output was all written before the flush,
    // failed there, and left the flush nothing to write. When each library
    // writes is the buffering table's: at a terminal every Linux library
    // here writes each line, and only glibc's flush then has nothing left;
    // the others' fails again, with the write's errno.
    static constexpr write_case cases[] = {
        {"dev_null", stdout_target::dev_null, "127.0.0.1", {{"", silent(0)}}},
        {"dev_full",
         stdout_target::dev_full,
         "127.0.0.1",
         {{"glibc", full},
          {"musl", full},
          {"klibc-2.0.12 klibc-2.0.14", full},
          {"dietlibc", full},
          {"wine", plain_line()}}},
        {"closed",
         stdout_target::closed,
         "127.0.0.1",
         {{"glibc", because("EBADF")},
          {"musl", because("EBADF")},
          {"klibc-2.0.12 klibc-2.0.14", because("EBADF")},
          {"dietlibc", because("EBADF")},
          {"wine", plain_line()}}},
        {"hung_up_terminal",
         stdout_target::hung_up_terminal,
         "127.0.0.1",
         {{"glibc", plain_line()},
          {"musl", because("EIO")},
          {"klibc-2.0.12 klibc-2.0.14", because("EIO")},
          {"dietlibc", because("EIO")},
          {"wine", plain_line()}}},
        // Linux ends the tool as it ends every filter; Wine has the write fail.
        {"closed_pipe",
         stdout_target::closed_pipe,
         "127.0.0.1",
         {{"glibc", killed_by(SIGPIPE)},
          {"musl", killed_by(SIGPIPE)},
          {"klibc-2.0.12 klibc-2.0.14", killed_by(SIGPIPE)},
          {"dietlibc", killed_by(SIGPIPE)},
          {"wine", plain_line()}}},
        {"dev_null_failed_conversion", stdout_target::dev_null, "0.0.0.0", {{"", silent(1)}}},
        {"dev_full_failed_conversion",
         stdout_target::dev_full,
         "x",
         {{"glibc", full},
          {"musl", plain_line()},
          {"klibc-2.0.12 klibc-2.0.14", full},
          {"dietlibc", full},
          {"wine", plain_line()}}},
        {"dev_full_usage",
         stdout_target::dev_full,
         nullptr,
         {{"glibc", full},
          {"musl", full},
          {"klibc-2.0.12 klibc-2.0.14", full},
          {"dietlibc", full},
          {"wine", plain_line()}}},
    };
    return cases;
}

// --write-table: one line per way of failing standard output, its label,
// a tab, and its table row, a column for each library, each cell what the
// tool writes on standard error, or the signal that ends it.
std::string write_cell(const write_outcome &o) {
    if (o.signal == SIGPIPE) {
        return "SIGPIPE";
    }
    if (!o.says_so) {
        return "nothing";
    }
    return o.errno_name != nullptr ? std::string("the text (") + o.errno_name + ")"
                                   : std::string("the plain line");
}

int print_write_table() {
    for (write_case const &c : write_cases()) {
        std::string row;
        for (const char *library : libraries) {
            const write_outcome *const o = value_for(c.outcomes, library);
            row += " | " + (o != nullptr ? write_cell(*o) : std::string("?"));
        }
        print_table_line(c.label, (row.substr(1) + " |").c_str());
    }
    return 0;
}

// When what the C library's printf prints reaches standard output, read
// from the buffering program (tests/buffering.cpp, built as the tool is):
// it prints "a " and "line\n" in two calls, then "b 2\n" and "c\n", and
// after each call writes a mark past the buffer. What of the text came
// before each mark is what had reached the output when that call returned.
enum class buffering : std::uint8_t {
    each_call,  // each call's text as it is printed
    each_line,  // each line once it is ended
    first_line, // the first line once it is ended, the rest at the flush
    at_flush,   // all of it at the flush
};

constexpr std::string_view buffered_text = "a line\nb 2\nc\n";

// The text before each mark, as each way of buffering gives it.
std::array<std::size_t, 4> reached_by(buffering b) {
    switch (b) {
    case buffering::each_call:
        return {2, 7, 11, 13};
    case buffering::each_line:
        return {0, 7, 11, 13};
    case buffering::first_line:
        return {0, 7, 7, 7};
    case buffering::at_flush:
        break;
    }
    return {0, 0, 0, 0};
}

const char *buffering_cell(buffering b) {
    switch (b) {
    case buffering::each_call:
        return "each call at once";
    case buffering::each_line:
        return "each line at its end";
    case buffering::first_line:
        return "the first line at its end, the rest at the flush";
    case buffering::at_flush:
        break;
    }
    return "all at the flush";
}

struct buffering_case {
    const char *label;
    stdout_target target;
    const char *where; // for a failure's message
    by_library<buffering> expected;
};

// The rows need the build's buffering program, as the layer table needs
// its doubles: the installed tool alone has none. --buffer-table, which
// parses no options, prints them all.
std::span<const buffering_case> buffering_cases() {
    if (parsed_options != nullptr && !options().tool.empty() && options().buffering.empty()) {
        return {};
    }
    // A file and a pipe are alike to each library: no terminal.
    static constexpr by_library<buffering> no_terminal = {
        {"glibc klibc-2.0.12 klibc-2.0.14 dietlibc", buffering::at_flush},
        {"musl", buffering::first_line},
        {"wine", buffering::each_line}};
    static constexpr buffering_case cases[] = {
        {"file", stdout_target::capture, "a file", no_terminal},
        {"pipe", stdout_target::pipe, "a pipe", no_terminal},
        {"terminal",
         stdout_target::terminal,
         "a terminal",
         {{"glibc musl klibc-2.0.12 klibc-2.0.14 dietlibc", buffering::each_line},
          {"wine", buffering::each_call}}},
    };
    return cases;
}

void reaches_the_output(const buffering_case &c) {
    if (c.target == stdout_target::terminal) {
        if (auto const reason = no_pseudo_terminals()) {
            GTEST_SKIP() << *reason;
        }
    }
    const buffering *const expected = value_for(c.expected, options().libc);
    ASSERT_NE(expected, nullptr) << "the row says nothing of " << options().libc;
    result const got = run(options().buffering, {}, c.target);
    EXPECT_EQ(got.status, 0) << got.err;
    // A terminal's line discipline, and Windows' text mode, end lines in CR
    // LF. Wine draws a terminal's output through its console, which writes
    // escape sequences around the text (the cursor hidden and shown, a line
    // cleared), and a space as a move of the cursor one column on: the
    // order of text and marks is the program's.
    std::string text;
    std::vector<std::size_t> reached;
    std::string_view out = got.out;
    while (!out.empty()) {
        char const ch = out.front();
        out.remove_prefix(1);
        if (ch == '\x1b' && !out.empty() && out.front() == '[') {
            std::size_t const end = out.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                                      "abcdefghijklmnopqrstuvwxyz{|}~",
                                                      1);
            if (end == std::string_view::npos) {
                break;
            }
            if (out[end] == 'C') {
                // The count of columns, one where the sequence gives none.
                std::string const columns(out.substr(1, end - 1));
                unsigned long const count =
                    columns.empty() ? 1 : std::strtoul(columns.c_str(), nullptr, 10);
                text.append(count, ' ');
            }
            out.remove_prefix(end + 1);
        } else if (ch == '|') {
            reached.push_back(text.size());
        } else if (ch != '\r') {
            text += ch;
        }
    }
    ASSERT_EQ(text, buffered_text) << "the buffering program wrote '" << got.out << "'";
    std::array<std::size_t, 4> const wanted = reached_by(*expected);
    EXPECT_EQ(reached, std::vector<std::size_t>(wanted.begin(), wanted.end()))
        << "the bytes of text before each mark; " << options().libc << " at " << c.where
        << " was to write " << buffering_cell(*expected) << ": '" << got.out << "'";
}

// --buffer-table: one line per place standard output may go, its label, a
// tab, and its table row: what it is, then a column for each library.
int print_buffer_table() {
    for (buffering_case const &c : buffering_cases()) {
        std::string row;
        for (const char *library : libraries) {
            const buffering *const b = value_for(c.expected, library);
            row += std::string(" | ") + (b != nullptr ? buffering_cell(*b) : "?");
        }
        print_table_line(c.label, (row.substr(1) + " |").c_str());
    }
    return 0;
}

// The value of the option NAME=VALUE that ARG is, or none.
const char *value_of(const char *arg, const char *name) {
    std::size_t const length = std::strlen(name);
    if (std::strncmp(arg, name, length) == 0 && arg[length] == '=') {
        return arg + length + 1;
    }
    return nullptr;
}

// GoogleTest's own flags are left to it.
std::optional<driver_options> parse_options(int argc, char **argv) {
    driver_options parsed;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_", 8) == 0) {
            continue;
        }
        if (const char *v = value_of(argv[i], "--tool"); v != nullptr) {
            parsed.tool = v;
        } else if (const char *s = value_of(argv[i], "--startup-fails"); s != nullptr) {
            parsed.startup_fails = s;
        } else if (const char *n = value_of(argv[i], "--ntoa-fails"); n != nullptr) {
            parsed.ntoa_fails = n;
        } else if (const char *e = value_of(argv[i], "--strerror"); e != nullptr) {
            parsed.strerror = e;
        } else if (const char *b = value_of(argv[i], "--buffering"); b != nullptr) {
            parsed.buffering = b;
        } else if (const char *lib = value_of(argv[i], "--libc"); lib != nullptr) {
            parsed.libc = lib;
        } else if (const char *l = value_of(argv[i], "--launcher"); l != nullptr) {
            parsed.through.words.push_back(l);
        } else if (const char *a = value_of(argv[i], "--argv0-option"); a != nullptr) {
            parsed.through.argv0_option = a;
        } else if (std::strcmp(argv[i], "--big-endian") == 0) {
            parsed.big_endian = true;
        } else if (std::strcmp(argv[i], "--windows") == 0) {
            parsed.windows = true;
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            return std::nullopt;
        }
    }
    if (parsed.tool.empty() || parsed.libc.empty()) {
        return std::nullopt;
    }
    if (parsed.startup_fails.empty() != parsed.ntoa_fails.empty()) {
        std::fprintf(stderr, "--startup-fails and --ntoa-fails come together\n");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--library-table") == 0) {
        return print_library_table();
    }
    if (argc == 2 && std::strcmp(argv[1], "--write-table") == 0) {
        return print_write_table();
    }
    if (argc == 2 && std::strcmp(argv[1], "--buffer-table") == 0) {
        return print_buffer_table();
    }
    // One table line of any LABEL and REST, which the docs' check reads back.
    if (argc == 4 && std::strcmp(argv[1], "--table-line") == 0) {
        print_table_line(argv[2], argv[3]);
        return 0;
    }
    // The layer table's rows depend on the options.
    std::optional<driver_options> const parsed = parse_options(argc, argv);
    driver_options const listing_only;
    parsed_options = parsed ? &*parsed : &listing_only;
    testing::InitGoogleTest(&argc, argv);
    if (!parsed && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr,
                     "usage: %s --tool=EXE --libc=NAME [--startup-fails=EXE --ntoa-fails=EXE] "
                     "[--strerror=EXE] [--buffering=EXE] "
                     "[--big-endian] [--windows] [--launcher=ARG]... [--argv0-option=OPTION]\n",
                     argv[0]);
        return 2;
    }
    register_table<conversion_case>("real_library/conversion", "prints_exact_lines_and_status",
                                    conversion_cases(), prints_exact_lines_and_status, __FILE__,
                                    __LINE__);
    register_table<usage_case>("argument_count/usage", "prints_usage_and_fails", usage_cases(),
                               prints_usage_and_fails, __FILE__, __LINE__);
    register_table<layer_case>("socket_layer_double/failing_layer", "prints_exact_lines_and_calls",
                               layer_cases(), prints_exact_lines_and_calls, __FILE__, __LINE__);
    register_table<write_case>("standard_output/write_errors", "set_the_status", write_cases(),
                               set_the_status, __FILE__, __LINE__);
    register_table<buffering_case>("standard_output/buffering", "reaches_the_output",
                                   buffering_cases(), reaches_the_output, __FILE__, __LINE__);
    return RUN_ALL_TESTS();
}
