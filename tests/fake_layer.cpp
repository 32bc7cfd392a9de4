// A socket layer double that fails where the real library cannot, linked
// under the tool's own run flow. Every call is reported on standard error
// as "layer: ..." so that a test can see what the flow called, and in what
// order. Built twice:
//   FAKE_STARTUP_ERROR=code  start-up fails with that code;
//   otherwise                inet_ntoa has no text, and the last error is
//                            last_error below.
#include "socket_layer.h"

#include <stdio.h>
#include <string.h>

namespace {

constexpr int last_error = 10022;

void trace(const char *call) {
    fprintf(stderr, "layer: %s\n", call);
}

void trace_word(const char *call, unsigned int word) {
    fprintf(stderr, "layer: %s 0x%04X\n", call, word);
}

} // namespace

namespace sock {

int WSAStartup(uint16_t version, WSADATA *) {
    trace_word("WSAStartup", version);
#ifdef FAKE_STARTUP_ERROR
    return FAKE_STARTUP_ERROR;
#else
    return 0;
#endif
}

int WSACleanup() {
    trace("WSACleanup");
    return 0;
}

int WSAGetLastError() {
    trace("WSAGetLastError");
    return last_error;
}

// Knows only the few texts the tests give it. The value is in network
// byte order, as the real library's is, whatever the host's order.
uint32_t inet_addr(const char *text) {
    fprintf(stderr, "layer: inet_addr %s\n", text);
    if (strcmp(text, "127.0.0.1") == 0) {
        unsigned char const octets[4] = {127, 0, 0, 1};
        uint32_t value = 0;
        memcpy(&value, octets, sizeof value);
        return value;
    }
    if (strcmp(text, "0.0.0.0") == 0) {
        return 0;
    }
    return 0xFFFFFFFF;
}

// Reports the value's bytes as they lie in memory.
const char *inet_ntoa(uint32_t value) {
    unsigned char bytes[4];
    memcpy(bytes, &value, sizeof bytes);
    fprintf(stderr, "layer: inet_ntoa %02X %02X %02X %02X\n", bytes[0], bytes[1], bytes[2],
            bytes[3]);
    return nullptr;
}

} // namespace sock
