/*
 * Forwards each call to WS2_32, adapting only the address types.
 */
#include "socket_layer.h"

namespace sock {

int WSAStartup(uint16_t version, WSADATA *data) {
    return ::WSAStartup(version, data);
}

int WSACleanup() {
    return ::WSACleanup();
}

int WSAGetLastError() {
    return ::WSAGetLastError();
}

uint32_t inet_addr(const char *text) {
    // u_long is 32 bits on Windows, so the cast loses nothing.
    return static_cast<uint32_t>(::inet_addr(text));
}

const char *inet_ntoa(uint32_t value) {
    in_addr address{};
    address.s_addr = value;
    return ::inet_ntoa(address);
}

} // namespace sock
