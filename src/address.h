// Text to IPv4 address value and back, with the lines that report it.
#pragma once

#include <stdint.h>

enum address_outcome : uint8_t {
    address_none, // all ones: the library rejected the text, or it was 255.255.255.255
    address_any,  // zero: 0.0.0.0
    address_valid,
};

// Converts the text with inet_addr, prints the outcome's line and stores
// the value it got.
address_outcome convert_address(const char *text, uint32_t *value);

// Prints the value in three bases as it lies in memory, then what
// inet_ntoa makes of it.
void report_address(uint32_t value);
