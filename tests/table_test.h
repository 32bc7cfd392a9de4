// One GoogleTest test for each row of a table, registered by hand under
// the name a value-parameterized test would have: PREFIX/TABLE.TEST/ROW,
// ROW the row's label or, for a table without labels, its index.
// GoogleTest's parameterized tests cost more than a second of g++ -O2 per
// table to compile, and every build of the project compiles every table;
// a test registered by hand costs a fraction of that.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class row> class table_test : public testing::Test {
  public:
    table_test(void (*check)(const row &), const row &checked) : check_(check), row_(checked) {}
    void TestBody() override {
        check_(row_);
    }

  private:
    void (*check_)(const row &);
    const row &row_; // a table outlives the tests
};

// A label as GoogleTest takes one for a test's name: letters, digits and
// underscores.
inline bool is_test_label(const char *label) {
    if (*label == '\0') {
        return false;
    }
    for (const char *c = label; *c != '\0'; ++c) {
        if (std::strchr("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", *c) ==
            nullptr) {
            return false;
        }
    }
    return true;
}

// What register_table was given, table by table, held to what GoogleTest
// has registered, so that a registration that loses a row fails every run
// of the program, whatever its filter: the count comes from GoogleTest's
// own list of tests, not from the loop that registered them.
struct registered_table {
    std::string suite;
    std::string test;
    std::size_t rows;
    const char *file;
    int line;
};

inline std::vector<registered_table> &registered_tables() {
    static std::vector<registered_table> tables;
    return tables;
}

// GoogleTest's count of the tests SUITE holds under TEST/.
inline std::size_t registered_cases(const std::string &suite, const std::string &test) {
    testing::UnitTest const &unit = *testing::UnitTest::GetInstance();
    std::string const prefix = test + "/";
    std::size_t count = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        testing::TestSuite const &registered = *unit.GetTestSuite(s);
        if (suite != registered.name()) {
            continue;
        }
        for (int t = 0; t < registered.total_test_count(); ++t) {
            if (std::string_view(registered.GetTestInfo(t)->name()).starts_with(prefix)) {
                ++count;
            }
        }
    }
    return count;
}

class every_row_registered : public testing::Environment {
  public:
    void SetUp() override {
        for (registered_table const &table : registered_tables()) {
            std::size_t rows = 0;
            for (registered_table const &other : registered_tables()) {
                if (other.suite == table.suite && other.test == table.test) {
                    rows += other.rows;
                }
            }
            std::size_t const cases = registered_cases(table.suite, table.test);
            if (cases != rows) {
                ADD_FAILURE_AT(table.file, table.line)
                    << table.suite << "." << table.test << ": " << cases
                    << " tests registered for a table of " << rows << " rows";
            }
        }
    }
};

// The check runs once, before the first test, for every table.
inline void hold_rows_to_registrations(registered_table table) {
    static bool const added = (testing::AddGlobalTestEnvironment(new every_row_registered), true);
    static_cast<void>(added);
    registered_tables().push_back(std::move(table));
}

// Registers CHECK of each row of ROWS as the test TEST/ROW of SUITE, at
// FILE and LINE, before RUN_ALL_TESTS. As GoogleTest does for its own
// parameterized tests, it ends the program on a label that it would
// refuse or that two rows have.
template <class row>
bool register_table(const char *suite, const char *test, std::span<const row> rows,
                    void (*check)(const row &), const char *file, int line) {
    hold_rows_to_registrations({suite, test, rows.size(), file, line});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        row const &checked = rows[i];
        std::string label;
        if constexpr (requires(const row &r) { r.label; }) {
            label = checked.label;
            bool twice = false;
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                twice = twice || label == rows[earlier].label;
            }
            if (twice || !is_test_label(checked.label)) {
                std::fprintf(stderr, "%s:%d: %s: the row label '%s' is %s\n", file, line, suite,
                             checked.label, twice ? "given twice" : "not a test name");
                std::abort();
            }
        } else {
            label = std::to_string(i);
        }
        std::string const name = std::string(test) + "/" + label;
        testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, file, line,
                              [check, &checked]() -> table_test<row> * {
                                  return new table_test<row>(check, checked);
                              });
    }
    return true;
}
