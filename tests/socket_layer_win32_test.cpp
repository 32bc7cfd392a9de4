// The Windows layer against the real WS2_32: it asks for the version it is
// given, cleans up exactly once, and keeps addresses in network order.
#include "socket_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct startup_case {
    uint16_t requested;
    int result;
    uint16_t served;
};

class startup : public testing::TestWithParam<startup_case> {};

// The layer hands WS2_32 the version it is given, and its answer back.
TEST_P(startup, serves_what_ws2_32_serves) {
    startup_case const &c = GetParam();
    sock::WSADATA data{};
    ASSERT_EQ(sock::WSAStartup(c.requested, &data), c.result);
    if (c.result == 0) {
        EXPECT_EQ(data.wVersion, c.served);
        EXPECT_EQ(data.wHighVersion, 0x0202);
        EXPECT_EQ(sock::WSACleanup(), 0);
    }
}

// The low byte is the major version.
INSTANTIATE_TEST_SUITE_P(versions, startup,
                         testing::Values(startup_case{0x0202, 0, 0x0202},
                                         startup_case{0x0101, 0, 0x0101},
                                         startup_case{0x0001, 0, 0x0001},
                                         startup_case{0x0303, 0, 0x0202},
                                         startup_case{0x0000, WSAVERNOTSUPPORTED, 0}));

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

} // namespace
