// Windows has no pseudo-terminals: the emulator serves a serial port there.
#include "cli/dialer_channel.h"

#include "cli/cli_support.h"

namespace tarvel::cli {

// Throws in every case, so no PtyChannel ever exists on this system and the caller gets the advice
// to use a serial port.
PtyChannel::PtyChannel(std::string link) : link_(std::move(link)) {
    throw CommandFailure{"Pseudo-terminals are not on this system.",
                         "Serve a serial port with --port, for example one end of a "
                         "null-modem pair of virtual ports."};
}

PtyChannel::~PtyChannel() = default;

// This and the members below never run, but the class declares them, and its virtual overrides
// need definitions to link.
void PtyChannel::write(const Bytes&) {}

void PtyChannel::drop() {}

std::string PtyChannel::where() const {
    return link_;
}

void PtyChannel::create() {}

void PtyChannel::destroy() {}

void PtyChannel::readable() {}

void PtyChannel::checkPeer() {}

} // namespace tarvel::cli
