// The Windows layer against the real WS2_32: it asks for the version it is
// given, cleans up exactly once, and keeps addresses in network order.
#include "socket_layer.h"
#include "table_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct startup_case {
    uint16_t requested;
    int result;
    uint16_t served;
};

// The layer hands WS2_32 the version it is given, and its answer back: the
// same as WS2_32's own for the same request.
void serves_what_ws2_32_serves(const startup_case &c) {
    WSADATA raw{};
    int const raw_result = ::WSAStartup(c.requested, &raw);
    if (raw_result == 0) {
        ::WSACleanup();
    }
    sock::WSADATA data{};
    ASSERT_EQ(sock::WSAStartup(c.requested, &data), c.result);
    EXPECT_EQ(raw_result, c.result);
    if (c.result == 0) {
        EXPECT_EQ(data.wVersion, c.served);
        EXPECT_EQ(raw.wVersion, c.served);
        EXPECT_EQ(data.wHighVersion, 0x0202);
        EXPECT_EQ(sock::WSACleanup(), 0);
    }
}

// One row for each class of request, as the Linux stand-in's table has
// them: a major version below, at and above 2.2, and a minor version above
// under each. The low byte is the major version. What WS2_32 serves was
// measured under Wine 8.0 and 10.0; unlike the stand-in, it serves a 1.x
// above 1.1 as 1.1.
constexpr startup_case startup_cases[] = {
    // Major 0: refused, whatever the minor.
    {0x0000, WSAVERNOTSUPPORTED, 0},
    {0x0300, WSAVERNOTSUPPORTED, 0},
    // Major 1, below: up to 1.1 as asked, a minor above as 1.1.
    {0x0001, 0, 0x0001},
    {0x0101, 0, 0x0101},
    {0x0301, 0, 0x0101},
    // Major 2: up to 2.2 as asked, a minor above as 2.2.
    {0x0002, 0, 0x0002},
    {0x0102, 0, 0x0102},
    {0x0202, 0, 0x0202},
    {0x0302, 0, 0x0202},
    // Above: 2.2, whatever the minor.
    {0x0003, 0, 0x0202},
    {0x0303, 0, 0x0202},
    {0xFFFF, 0, 0x0202},
};

TEST(socket_layer_win32, cleanup_with_nothing_started_reports_it) {
    EXPECT_EQ(sock::WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(sock::WSAGetLastError(), WSANOTINITIALISED);
}

// WS2_32 counts start-ups. With two outstanding, one clean-up of the layer
// must leave exactly one for a raw clean-up to end.
TEST(socket_layer_win32, cleans_up_once) {
    WSADATA raw{};
    ASSERT_EQ(::WSAStartup(0x0202, &raw), 0);
    sock::WSADATA data{};
    ASSERT_EQ(sock::WSAStartup(0x0202, &data), 0);
    EXPECT_EQ(sock::WSACleanup(), 0);
    EXPECT_EQ(::WSACleanup(), 0);
    EXPECT_EQ(::WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(sock::WSAGetLastError(), WSANOTINITIALISED);
}

TEST(socket_layer_win32, conversions_keep_network_order) {
    sock::WSADATA data{};
    ASSERT_EQ(sock::WSAStartup(0x0202, &data), 0);
    uint32_t const value = sock::inet_addr("192.0.2.10");
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[3], 10);
    const char *const text = sock::inet_ntoa(value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "192.0.2.10");
    sock::WSACleanup();
}

// Registered after the tests above, which come first, as they did when
// the table was a parameterized test.
[[maybe_unused]] bool const startup_registered =
    register_table<startup_case>("versions/startup", "serves_what_ws2_32_serves", startup_cases,
                                 serves_what_ws2_32_serves, __FILE__, __LINE__);

} // namespace
