#include "socket_layer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>

namespace {

constexpr uint16_t served_version = 0x0202;
constexpr int version_not_supported = 10092;

int major_of(uint16_t version) {
    return version & 0xFF;
}

int minor_of(uint16_t version) {
    return version >> 8;
}

// The major number decides first: 0x0103 (3.1) is above 2.2, 0x0901 (1.9) is not.
bool above_served(uint16_t version) {
    return major_of(version) > major_of(served_version) ||
           (major_of(version) == major_of(served_version) &&
            minor_of(version) > minor_of(served_version));
}

} // namespace

namespace sock {

int WSAStartup(uint16_t version, WSADATA *data) {
    // A refused version leaves data unwritten.
    if (major_of(version) < 1) {
        return version_not_supported;
    }
    data->wVersion = above_served(version) ? served_version : version;
    data->wHighVersion = served_version;
    return 0;
}

int WSACleanup() {
    return 0;
}

int WSAGetLastError() {
    return errno;
}

uint32_t inet_addr(const char *text) {
    // dietlibc's inet_addr returns an unsigned long, 64 bits on amd64, and
    // fails with (unsigned long)-1: its low 32 bits are the address, and
    // INADDR_NONE is those bits all set, as everywhere else.
    return static_cast<uint32_t>(::inet_addr(text));
}

const char *inet_ntoa(uint32_t value) {
    in_addr address{};
    address.s_addr = value;
    // The text lies in a static buffer that a later call overwrites.
    return ::inet_ntoa(address);
}

} // namespace sock
