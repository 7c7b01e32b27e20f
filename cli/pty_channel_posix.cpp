// The pseudo-terminal channel of POSIX systems.
#include "cli/dialer_channel.h"

#include "cli/cli_support.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace tarvel::cli {

namespace {

constexpr std::chrono::milliseconds kPeerPollInterval{20};

// Reads errno, so it has to be called straight after the failed call, before another one
// overwrites it.
CommandFailure systemFailure(const std::string& what) {
    return {what + " (" + std::strerror(errno) + ").", {}};
}

} // namespace

PtyChannel::PtyChannel(std::string link) : link_(std::move(link)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status() looks at the link itself and not at its target, so a link left behind by a
    // terminal that is gone still counts as a link and is replaced. A path that does not exist
    // passes too.
    const auto status = fs::symlink_status(link_, ec);
    if (!ec && fs::exists(status) && !fs::is_symlink(status))
        throw CommandFailure{link_ + " exists and is not a symbolic link.",
                             "Choose another path for --pty."};
    peerPoll_.setInterval(kPeerPollInterval);
    connect(&peerPoll_, &QTimer::timeout, this, &PtyChannel::checkPeer);
    create();
}

// The link goes only if it still points to this channel's terminal; one that has since been
// pointed elsewhere stays. destroy() leaves device_ alone, so the comparison still works after it.
PtyChannel::~PtyChannel() {
    destroy();
    std::error_code ec;
    if (std::filesystem::read_symlink(link_, ec) == device_)
        std::filesystem::remove(link_, ec);
}

void PtyChannel::create() {
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0)
        throw systemFailure("No pseudo-terminal could be made");
    device_ = name;
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    // Holding the slave open would hide the programmer's closing it.
    ::close(slave);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);

    // The link takes its new target in one step.
    const std::string temporary = link_ + ".new";
    std::error_code ec;
    // A leftover temporary link would make create_symlink() fail. The rename then replaces the old
    // link, so a programmer never finds the path missing in between.
    std::filesystem::remove(temporary, ec);
    std::filesystem::create_symlink(device_, temporary, ec);
    if (!ec)
        std::filesystem::rename(temporary, link_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        // When the constructor called create(), the throw below means that the destructor will not
        // run, so the master is closed here.
        destroy();
        throw CommandFailure{"Can't make the link " + link_ + " to " + name + ".",
                             "Check that its folder exists and is writable."};
    }

    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &PtyChannel::readable);
    // While nobody has the terminal open, the master reports a hang-up and the notifier would fire
    // without pause. It stays off until checkPeer() sees a programmer.
    notifier_->setEnabled(false);
    connected_ = false;
    peerPoll_.start();
}

void PtyChannel::destroy() {
    peerPoll_.stop();
    // The notifier goes before the descriptor it watches is closed, as the system may give that
    // number to another file. With master_ back at -1, a second call closes nothing.
    notifier_.reset();
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

void PtyChannel::readable() {
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
        if (onReceived)
            onReceived(Bytes(buffer, buffer + n));
        return;
    }
    // Nothing to read on the non-blocking master is no hang-up, so the connection stays as it is.
    if (n < 0 && errno == EAGAIN)
        return;
    // EIO: the programmer closed the terminal. Wait for the next opening.
    notifier_->setEnabled(false);
    connected_ = false;
    peerPoll_.start();
    if (onConnected)
        onConnected(false);
}

void PtyChannel::checkPeer() {
    pollfd p{master_, POLLIN, 0};
    // A timeout of 0 makes this a look without waiting. create() has opened and closed the slave
    // once, so POLLHUP stands until a programmer opens it, and its absence means that one is
    // there.
    if (::poll(&p, 1, 0) < 0 || (p.revents & POLLHUP))
        return;
    peerPoll_.stop();
    connected_ = true;
    notifier_->setEnabled(true);
    if (onConnected)
        onConnected(true);
}

void PtyChannel::write(const Bytes& bytes) {
    // Bytes written while nobody has the terminal open would greet the next
    // programmer that opens it.
    if (!connected_ || master_ < 0)
        return;
    std::size_t done = 0;
    // A short write goes on at the first byte not taken: of 10 bytes with 4 written, 6 follow from
    // offset 4. The master does not block, so a full buffer ends the call instead of stopping the
    // event loop.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

void PtyChannel::drop() {
    // Saved because create() clears connected_. The callback runs before the new terminal exists,
    // so the closing is told before any new opening; a write from within it finds master_ at -1
    // and returns.
    const bool wasConnected = connected_;
    destroy();
    if (wasConnected && onConnected)
        onConnected(false);
    try {
        create();
    } catch (const CommandFailure& e) {
        report(e.message, e.hint);
        // The failure ends the event loop with an exit code, as an exception must not pass through
        // Qt's event handling.
        QCoreApplication::exit(kFailure);
    }
}

std::string PtyChannel::where() const {
    return device_ + " (" + link_ + ")";
}

} // namespace tarvel::cli
