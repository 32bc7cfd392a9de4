// The stand-ins for the Windows start-up and error calls, and the wrappers
// over the C library's conversions.
#include "socket_layer.h"
#include "table_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct startup_case {
    std::uint16_t requested;
    int result;
    std::uint16_t served;
};

void serves_up_to_2_2(const startup_case &c) {
    sock::WSADATA data{0xDEAD, 0xBEEF};
    EXPECT_EQ(sock::WSAStartup(c.requested, &data), c.result);
    if (c.result == 0) {
        EXPECT_EQ(data.wVersion, c.served);
        EXPECT_EQ(data.wHighVersion, 0x0202);
    }
}

// One row for each class of request, by its major version below, at and
// above the 2.2 that is served, and a minor version above under each. The
// low byte is the major version. WS2_32 differs on 1.3 (see the Windows
// layer's table).
constexpr startup_case startup_cases[] = {
    // Major 0: refused, whatever the minor.
    {0x0000, 10092, 0},
    {0x0300, 10092, 0},
    {0x0200, 10092, 0},
    {0xFF00, 10092, 0},
    // Major 1, below: served as asked, 1.3 too.
    {0x0001, 0, 0x0001},
    {0x0101, 0, 0x0101},
    {0x0301, 0, 0x0301},
    // Major 2: up to 2.2 as asked, a minor above as 2.2.
    {0x0002, 0, 0x0002},
    {0x0102, 0, 0x0102},
    {0x0202, 0, 0x0202},
    {0x0302, 0, 0x0202},
    {0xFF02, 0, 0x0202},
    // Above: 2.2, whatever the minor.
    {0x0003, 0, 0x0202},
    {0x0303, 0, 0x0202},
    {0x0010, 0, 0x0202},
    {0x00FF, 0, 0x0202},
    {0xFFFF, 0, 0x0202},
};

TEST(socket_layer, cleanup_succeeds) {
    EXPECT_EQ(sock::WSACleanup(), 0);
}

TEST(socket_layer, last_error_is_errno) {
    errno = EINVAL;
    EXPECT_EQ(sock::WSAGetLastError(), EINVAL);
}

TEST(socket_layer, conversions_keep_network_order) {
    std::uint32_t const value = sock::inet_addr("192.0.2.10");
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(&value);
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[3], 10);
    EXPECT_EQ(std::string(sock::inet_ntoa(value)), "192.0.2.10");
}

// Registered after the tests above, which come first, as they did when
// the table was a parameterized test.
[[maybe_unused]] bool const startup_registered = register_table<startup_case>(
    "versions/startup", "serves_up_to_2_2", startup_cases, serves_up_to_2_2, __FILE__, __LINE__);

} // namespace
