#pragma once
// A pseudo-terminal for the adapter to open: the test plays the far end on the
// master side. Every wait is bounded.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace tarvel::testing {

using Bytes = std::vector<std::uint8_t>;

// Runs the event loop until `done` holds or `limit` passes; whether it held.
inline bool spinUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    return true;
}

class PtyPair {
public:
    PtyPair() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            return;
        path_ = name;
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        closeMaster();
        if (slave_ >= 0)
            ::close(slave_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    const std::string& path() const { return path_; }
    int slave() const { return slave_; }
    int masterFd() const { return master_; }

    void send(const Bytes& bytes) const { (void)!::write(master_, bytes.data(), bytes.size()); }

    // Reads from the master until `count` bytes came or `limit` passed; the
    // event loop runs meanwhile.
    Bytes receive(std::size_t count,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) const {
        Bytes got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < count && clock.elapsed() < limit.count()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0)
                continue;
            std::uint8_t buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }

    // The far end goes away, as when a USB adapter is pulled.
    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

} // namespace tarvel::testing
