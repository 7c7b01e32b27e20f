/*
 * Plays the dialer's end of one exchange in real time, with a child process on the other side of a
 * pseudo-terminal. The loop in serve reads the program's bytes into one queue, feeds those that
 * are due to the emulator, queues its answers and writes them back when they fall due in turn.
 * Every queued byte carries its due time, and one line-free time per direction keeps bytes from
 * overlapping. The emulator's events set the start and end of the measured window. Once the line
 * is hung up master_ is -1, and the loop only waits for the child.
 */
#include "bench/line/line_model.h"

#include "bench/process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace tarvel::bench {
namespace {

// Waits end this early and the rest is spun, so that bytes leave on time.
constexpr std::int64_t kSpinNs = 300'000;

} // namespace

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

double seconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e9;
}

std::string Fault::label() const {
    char text[96];
    switch (kind) {
    case Damage:
        // Every format here takes exactly the one double that follows. The rate is a fraction, so
        // 0.003 is shown as 0.3%.
        std::snprintf(text, sizeof text,
                      noise == Noise::Bit       ? "%g%% of answer bytes, one bit flipped"
                      : noise == Noise::Burst   ? "%g%% of answer bytes, in bursts of 2-6"
                      : noise == Noise::SameBit ? "%g%% of answer bytes, the highest bit flipped"
                      : noise == Noise::LowBits ? "%g%% of answer bytes, a low bit flipped"
                      : noise == Noise::Records
                          ? "%g%% of answer bytes, a tenth of the records at ten times the rate"
                          : "%g%% of answer bytes damaged",
                      rate * 100);
        return text;
    case Stray:
        return "one stray byte after answer " + std::to_string(answer);
    case LostByte:
        return "one byte of answer " + std::to_string(answer) + " lost";
    case Silence:
        // The 3 s is written out here and does not follow kSilence; change the two together.
        return "3 s of silence at " + std::to_string(answer);
    case Drop:
        return "line dropped at " + std::to_string(answer);
    default:
        return "none";
    }
}

PacedLine::PacedLine(DialerEmulator& dialer, Exchange exchange, const Fault& fault)
    : dialer_(dialer), exchange_(exchange), fault_(fault) {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    // This is the path the program opens. The slave side also stays open here, so the master can
    // be read without an error while the program has not opened it or has closed it.
    device_ = name;
    // Raw mode keeps the terminal from echoing, translating or interpreting bytes of the protocol.
    // The master does not block, since take reads it on every turn of the loop, and neither
    // descriptor is passed on through an exec.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);

    // The emulator is the caller's and may have served another run, so its state and its events
    // are cleared before the new script goes in.
    dialer_.reset();
    dialer_.clearReports();
    FaultScript script;
    switch (fault.kind) {
    case Fault::Damage:
        script.corruptedFraction = fault.rate;
        script.noise = fault.noise;
        script.randomStart = static_cast<std::uint32_t>(fault.run);
        script.cable = script.randomStart;
        break;
    case Fault::Stray:
        script.strayBytes.push_back({exchange, fault.answer});
        break;
    case Fault::LostByte:
        script.lostBytes.push_back({exchange, fault.answer});
        break;
    case Fault::Drop:
        script.dropLineAt = AnswerPoint{exchange, fault.answer};
        break;
    // Silence needs no script: silenced makes it on this side by discarding what the program
    // writes.
    default:
        break;
    }
    dialer_.setFaults(script);
}

PacedLine::~PacedLine() {
    hangUp();
}

Measured PacedLine::serve(Child& child) {
    // The origin of the times handed to the emulator, which counts from the start of serving.
    t0_ = monotonicNs();
    const std::int64_t limit = t0_ + std::chrono::nanoseconds(kRunLimit).count();
    while (true) {
        const std::int64_t now = monotonicNs();
        if (master_ >= 0)
            take(now);
        deliver(now);
        if (master_ >= 0)
            hand(now);
        if (const auto f = child.poll()) {
            m_.exitedAt = f->endedAt;
            m_.exitCode = f->exitCode;
            break;
        }
        if (now > limit) {
            m_.hung = true;
            m_.exitedAt = child.stop().endedAt;
            break;
        }
        sleep(now);
    }
    // No event closed the exchange, as when it failed or was killed, so it is taken to last until
    // the program ended.
    if (m_.end < 0)
        m_.end = m_.exitedAt;
    // A pass the program began but did not see through counts as served.
    if (exchange_ == Exchange::Read && dialer_.state() == DialerEmulator::State::Reading &&
        dialer_.readFrame() > 0)
        ++m_.passes;
    return m_;
}

// What the program wrote: each byte reaches the dialer one byte time after the
// line is free for it.
void PacedLine::take(std::int64_t now) {
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0)
        return;
    // Timed only when the last answer was handed over whole and nothing has been queued since.
    // Clearing the flag below makes the first read of a frame the only one that counts.
    if (awaitingFrame_ && toProgram_.empty() && inWindow())
        m_.turnaroundsMs.push_back(ms(now - answerHandedAt_));
    awaitingFrame_ = false;
    // Counted before the silence is tested, so the bytes it swallows still count as written by the
    // program.
    if (inWindow()) {
        m_.bytes += static_cast<std::size_t>(n);
        m_.programBytes += static_cast<std::size_t>(n);
    }
    if (silenced(now))
        return;
    for (ssize_t i = 0; i < n; ++i) {
        // A byte takes 1,041,666 ns. Three bytes read at time 0 on a free line are due at
        // 1,041,666, 2,083,332 and 3,124,998; on a busy line they queue behind those before them.
        lineToDialerFree_ = std::max(now, lineToDialerFree_) + kByteNs;
        toDialer_.push_back({buffer[i], lineToDialerFree_});
    }
}

// The 3-second silence begins with the program's first frame after answer
// answer-1 has been handed over, and swallows whole writes until it is over.
bool PacedLine::silenced(std::int64_t now) {
    if (fault_.kind != Fault::Silence)
        return false;
    // faultAt doubles as the mark that the silence has begun. It stays set afterwards, so the
    // silence comes once only.
    if (!m_.faultAt) {
        const bool atIt = exchange_ == Exchange::Send
                              ? dialer_.state() == DialerEmulator::State::Sending &&
                                    dialer_.sendRecord() == fault_.answer - 1
                              : dialer_.state() == DialerEmulator::State::Reading &&
                                    dialer_.readFrame() == fault_.answer - 1;
        // Both queues must be empty: the dialer then has all that was sent, and its answer has
        // been handed over.
        if (!atIt || !toDialer_.empty() || !toProgram_.empty())
            return false;
        m_.faultAt = now;
    }
    return now < *m_.faultAt + std::chrono::nanoseconds(kSilence).count();
}

void PacedLine::deliver(std::int64_t now) {
    while (!toDialer_.empty() && toDialer_.front().due <= now && master_ >= 0) {
        const Timed in = toDialer_.front();
        toDialer_.pop_front();
        const std::size_t eventsBefore = dialer_.events().size();
        // The emulator gets single bytes, each with its due time and not the present one, so a
        // late turn of this loop does not shift its clock.
        const std::uint8_t one[] = {in.byte};
        EmulatorAnswer answer =
            dialer_.receive(one, std::chrono::milliseconds((in.due - t0_) / 1'000'000));
        for (std::size_t e = eventsBefore; e < dialer_.events().size(); ++e)
            noteEvent(dialer_.events()[e].kind, in.due);
        // Nothing of this answer is sent. Both descriptors are closed here, so the loop must not
        // go on.
        if (answer.lineDropped) {
            m_.faultAt = now;
            hangUp();
            return;
        }
        for (std::uint8_t b : answer.bytes) {
            lineToProgramFree_ = std::max(in.due, lineToProgramFree_) + kByteNs;
            toProgram_.push_back({b, lineToProgramFree_});
            // The events were noted before this, so the handshake answer that opens the window is
            // itself counted.
            if (inWindow())
                ++m_.bytes;
        }
        // The echo of record 294 ends a send when the line has carried it.
        if (exchange_ == Exchange::Send && dialer_.state() == DialerEmulator::State::SendComplete &&
            !closed_) {
            m_.end = lineToProgramFree_;
            closed_ = true;
        }
        // The length of a normal answer in each direction. One byte more shows that the stray byte
        // went out, one less that a byte was lost, and the fault is dated to the end of that
        // answer on the line.
        const std::size_t whole = exchange_ == Exchange::Send ? 16 : kFrameBytes;
        if ((fault_.kind == Fault::Stray && answer.bytes.size() == whole + 1) ||
            (fault_.kind == Fault::LostByte && answer.bytes.size() == whole - 1))
            m_.faultAt = lineToProgramFree_;
    }
}

void PacedLine::noteEvent(EmulatorEvent::Kind kind, std::int64_t at) {
    switch (kind) {
    case EmulatorEvent::SendStarted:
        // The handshake answer goes on the line as soon as it is free.
        m_.start = std::max(at, lineToProgramFree_);
        break;
    case EmulatorEvent::ReadStarted:
        // A read's time runs from the handshake of its first pass; before that
        // pass is under way a wake-up answered again moves it.
        if (m_.passes == 0 && exchange_ == Exchange::Read)
            m_.start = std::max(at, lineToProgramFree_);
        break;
    case EmulatorEvent::ReadCompleted:
        // The pass's last acknowledgement has arrived; the read's last one ends it.
        ++m_.passes;
        // Overwritten by each completed pass, so the last one stands.
        m_.end = at;
        break;
    default:
        break;
    }
}

// Hands the program what the line has carried by now.
void PacedLine::hand(std::int64_t now) {
    std::uint8_t bytes[64];
    std::size_t n = 0;
    // Lateness is measured from the first byte of the batch, the one that has waited longest, so
    // its due time is kept before it leaves the queue.
    const std::int64_t due = toProgram_.empty() ? 0 : toProgram_.front().due;
    while (!toProgram_.empty() && toProgram_.front().due <= now && n < sizeof bytes) {
        bytes[n++] = toProgram_.front().byte;
        toProgram_.pop_front();
    }
    if (n == 0)
        return;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(master_, bytes + done, n - done);
        if (w <= 0)
            break;
        done += static_cast<std::size_t>(w);
    }
    const std::int64_t at = monotonicNs();
    if (inWindow())
        m_.latenessMs.push_back(ms(at - due));
    // An empty queue means the answer is out in full; the program's turnaround runs from here.
    if (toProgram_.empty()) {
        answerHandedAt_ = at;
        awaitingFrame_ = true;
    }
}

void PacedLine::sleep(std::int64_t now) {
    std::int64_t next = now + 2'000'000; // look at the child now and then
    if (!toDialer_.empty())
        next = std::min(next, toDialer_.front().due);
    if (!toProgram_.empty())
        next = std::min(next, toProgram_.front().due);
    // With the next byte 1,041,666 ns away this waits 741,666 ns. Within the last 300,000 ns the
    // wait is 0 and the loop in serve spins.
    const std::int64_t wait = next - now - kSpinNs;
    // Without a line there is nothing to poll, and the minimum of 0.1 ms keeps the loop from
    // spinning until the child ends.
    if (master_ < 0) {
        timespec t{0, std::max<std::int64_t>(wait, 100'000)};
        ::nanosleep(&t, nullptr);
        return;
    }
    pollfd p{master_, POLLIN, 0};
    // Input from the program ends the wait early, so its turnaround is not lengthened by this
    // sleep.
    timespec t{0, std::max<std::int64_t>(wait, 0)};
    ::ppoll(&p, 1, &t, nullptr);
}

// The line goes away under the program, as a cable pulled out.
void PacedLine::hangUp() {
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    // Marks both as closed, so the destructor can call this again after a dropped line without
    // closing a descriptor twice.
    master_ = slave_ = -1;
}

} // namespace tarvel::bench
