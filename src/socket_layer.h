// The socket library calls the tool makes, behind one interface.
//
// The run flow and the report call only these; each platform's
// implementation file is the only code that talks to the platform. On
// Windows they forward to WS2_32. Elsewhere inet_addr and inet_ntoa are the
// C library's own, and start-up, clean-up and the last error are small
// stand-ins, since the C library needs no start-up.
#pragma once

// The tool includes C headers only: built against musl, there are no C++
// library headers to include.
#include <stdint.h>

#ifdef _WIN32
#include <winsock2.h>
#endif

namespace sock {

#ifdef _WIN32
using WSADATA = ::WSADATA;
#else
struct WSADATA {
    uint16_t wVersion;     // the version served
    uint16_t wHighVersion; // the highest version there is
};
#endif

// The version word has the major number in its low byte: 2.2 is 0x0202.
// Returns 0 when the library is ready, else an error code: 10092
// (WSAVERNOTSUPPORTED) for a major number of 0. A version above 2.2 is
// served as 2.2, any other as asked; data says which (wVersion) and the
// highest there is (wHighVersion, 2.2). On Windows the answer is WS2_32's,
// which serves a 1.x above 1.1 as 1.1.
int WSAStartup(uint16_t version, WSADATA *data);
// Ends one start-up. Returns 0, or on Windows an error (SOCKET_ERROR, with
// the reason in WSAGetLastError) when nothing was started.
int WSACleanup();
// The last error of the calling thread: WS2_32's, or errno.
int WSAGetLastError();

// Address values are 32 bits in network byte order, as inet_addr returns
// them: the first octet lies at the lowest address.
uint32_t inet_addr(const char *text);

// Returns the library's own text, or null on failure.
const char *inet_ntoa(uint32_t value);

} // namespace sock
