// A table registration that lost a row, as table_test.h's guard must see
// it: the table was given three rows, and GoogleTest holds two tests for
// it. Every run of this program must fail, and name the table, whatever
// its filter (CheckRunTables.cmake runs it).
#include "../table_test.h"

#include <array>
#include <span>

namespace {

struct lost_row_case {
    const char *label;
};

void passes(const lost_row_case & /*unused*/) {}

constexpr std::array<lost_row_case, 2> registered = {{{"first"}, {"second"}}};

// The row the registration lost: given, and never registered.
bool const lost = (hold_rows_to_registrations({"lost_row", "table", 1, __FILE__, __LINE__}), true);
bool const rows = register_table<lost_row_case>("lost_row", "table", std::span(registered), passes,
                                                __FILE__, __LINE__);

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
