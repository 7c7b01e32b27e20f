/*
 * Opens the device in raw mode, sends a wake-up byte every 250 ms until a handshake is recognised,
 * then trades acknowledges for frames. Each frame is gathered whole, over as many reads as it
 * takes, before it is acknowledged. Once frames are due, 2 s without a byte ends the run as
 * failed.
 */
#include "bench/line/reference_reader.h"

#include "bench/line/line_model.h"
#include "bench/process.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tarvel::bench {

int referenceReader(const char* device) {
    const int fd = ::open(device, O_RDWR | O_NOCTTY);
    if (fd < 0)
        return 1;
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    const std::uint8_t wakeUp = dialer::kReadWakeUp, ack = dialer::kAcknowledge;
    std::uint8_t buffer[64];
    std::size_t n = 0;
    std::int64_t nextWake = 0;
    while (true) {
        const std::int64_t now = monotonicNs();
        if (now >= nextWake) {
            if (::write(fd, &wakeUp, 1) != 1)
                return 1;
            n = 0;
            nextWake = now + 250'000'000;
        }
        pollfd p{fd, POLLIN, 0};
        // Rounds the wait up: with 0.4 ms left the timeout is 1 ms, not 0, so the loop does not
        // spin until the next wake-up.
        if (::poll(&p, 1, static_cast<int>((nextWake - now) / 1'000'000) + 1) > 0) {
            const ssize_t got = ::read(fd, buffer + n, sizeof buffer - n);
            if (got <= 0)
                return 1;
            n += static_cast<std::size_t>(got);
        }
        if (n >= dialer::kHandshakeSize) {
            if (std::all_of(buffer + 9, buffer + 14, [](std::uint8_t b) { return b == 0x60; }))
                break;
            n = 0;
        }
    }
    // Round 0 acknowledges the handshake without reading, so n frames take n + 1 acknowledges.
    for (int acks = 0; acks <= dialer::kReadFrames; ++acks) {
        if (acks > 0) {
            for (n = 0; n < kFrameBytes;) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 2000) <= 0)
                    return 1;
                const ssize_t got = ::read(fd, buffer + n, kFrameBytes - n);
                if (got <= 0)
                    return 1;
                n += static_cast<std::size_t>(got);
            }
        }
        if (::write(fd, &ack, 1) != 1)
            return 1;
    }
    ::close(fd);
    return 0;
}

} // namespace tarvel::bench
