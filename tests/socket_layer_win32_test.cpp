// The Windows layer against the real WS2_32: it asks for the version it is
// given, cleans up exactly once, and keeps addresses in network order.
#include "socket_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(socket_layer_win32, starts_with_the_version_asked_for) {
    sock::WSADATA data{};
    ASSERT_EQ(sock::WSAStartup(0x0202, &data), 0);
    EXPECT_EQ(data.wVersion, 0x0202);
    EXPECT_EQ(sock::WSACleanup(), 0);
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
