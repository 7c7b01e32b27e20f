#pragma once
// What a dialer says on the line, as the link's tests feed it to a session.

#include "tests/support/fake_line.h"

#include <cstddef>

namespace tarvel::testing {

// The dialer's answer to a read's wake-up: 16 bytes, 0x60 at positions 10 to 14.
inline Bytes readHandshake() {
    Bytes b(16, 0x11);
    for (std::size_t p = 10; p <= 14; ++p)
        b[p - 1] = 0x60;
    return b;
}

} // namespace tarvel::testing
