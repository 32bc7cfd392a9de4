#include "run.h"

#include "address.h"
#include "socket_layer.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

namespace {

constexpr int status_success = 0;
constexpr int status_failure = 1;
constexpr uint16_t winsock_2_2 = 0x0202;

void print_usage(const char *argv0) {
    // An empty argument vector reaches us as a null or empty argv[0].
    const char *const name = (argv0 != nullptr && argv0[0] != '\0') ? argv0 : "dotquad";
    printf("Usage: %s <IPv4 address>\n", name);
    printf("  inet_addr() converts a string containing an\n");
    printf("  IPv4 address in one of the supported formats\n");
    printf("  to a unsigned long representing an IN_ADDR\n");
    printf("Example: %s 127.0.0.1\n", name);
}

// Output that never arrived must not pass for success: buffered lines are
// only written, and a write error only seen, at the flush. A flush that
// fails has just set errno, so the line says why, in the C library's own
// words. A stream that writes each line at once has met its error at an
// earlier write, and the flush then has nothing to write and succeeds:
// only the error flag is left, and errno may belong to any call since, so
// that line says no more than that the write failed.
int finish(int status) {
    if (fflush(stdout) != 0) {
        fprintf(stderr, "dotquad: write error: %s\n", strerror(errno));
        return status_failure;
    }
    if (ferror(stdout) != 0) {
        fprintf(stderr, "dotquad: write error\n");
        return status_failure;
    }
    return status;
}

} // namespace

int dotquad_run(int argc, char *argv[]) {
    if (argc != 2) {
        print_usage(argv[0]); // argv[argc] is null, so this holds for argc 0 too
        return finish(status_failure);
    }

    sock::WSADATA wsaData{};
    int const started = sock::WSAStartup(winsock_2_2, &wsaData);
    if (started != 0) {
        printf("WSAStartup() failed with error code %ld\n", static_cast<long>(started));
        return finish(status_failure);
    }

    uint32_t value = 0;
    int status = status_failure;
    if (convert_address(argv[1], &value) == address_valid) {
        report_address(value);
        status = status_success;
    }
    sock::WSACleanup();
    return finish(status);
}
