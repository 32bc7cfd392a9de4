#include "address.h"

#include "socket_layer.h"

#include <stdio.h>

namespace {

constexpr uint32_t none_value = 0xFFFFFFFF;
constexpr uint32_t any_value = 0;

address_outcome classify(uint32_t value) {
    if (value == none_value) {
        return address_none;
    }
    if (value == any_value) {
        return address_any;
    }
    return address_valid;
}

} // namespace

address_outcome convert_address(const char *text, uint32_t *value) {
    *value = sock::inet_addr(text);
    address_outcome const outcome = classify(*value);
    switch (outcome) {
    case address_none:
        printf("inet_addr() failed and returned INADDR_NONE\n");
        break;
    case address_any:
        printf("inet_addr() failed and returned INADDR_ANY\n");
        break;
    case address_valid:
        printf("inet_addr() returned success!\n");
        break;
    }
    return outcome;
}

void report_address(uint32_t value) {
    // The raw value, no byte-order change: on a little-endian host the
    // first octet is the lowest byte of the number. The "l" after the
    // decimal is a plain letter, not a length modifier.
    unsigned int const number = value;
    printf("  Hex:\t\t0X%0X\n", number);
    printf("  Decimal:\t%ul\n", number);
    printf("  Octal:\t0%o\n", number);

    const char *const text = sock::inet_ntoa(value);
    if (text != nullptr) {
        printf("inet_ntoa() return success!\n");
        printf("The IP address is %s\n", text);
    } else {
        printf("inet_ntoa() failed with error code %ld\n",
               static_cast<long>(sock::WSAGetLastError()));
    }
}
