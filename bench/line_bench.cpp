// Send and read of a rich configuration by the real `tarvel` program over a
// pseudo-terminal whose far end is the dialer emulator on a modelled 9600-baud
// line, clean and with faults. Prints Markdown tables.
//
//   tarvel-line-bench --tarvel PATH --work DIR [--runs N]
//
// The line is modelled in both directions, since a pseudo-terminal has no
// rate: a byte the program writes reaches the emulator when a 9600-baud line
// would have carried it (10 bits, after the bytes before it), and each answer
// byte is handed to the program when the line would have delivered it. The
// program's turnaround is timed here, at the far end, from the moment the last
// byte of an answer was handed over to the moment the first byte of the
// program's next frame could be read back: two pseudo-terminal hops included.

#include "bench/process.h"

#include "emulator/dialer_emulator.h"
#include "files/configuration_file.h"
#include "link/failure.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "link/send_transfer.h"
#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace tarvel;
using namespace tarvel::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kBaud = 9600;
constexpr int kBitsPerByte = 10;
// The integer division gives 1,041,666 ns, so one byte takes about 1.04 ms and a frame of 18 bytes
// about 18.75 ms. Both directions of the modelled line and Measured::bound() use this same figure,
// which is what makes the ratio of elapsed time to bound meaningful.
constexpr std::int64_t kByteNs = 1'000'000'000LL * kBitsPerByte / kBaud;
// Waits end this early and the rest is spun, so that bytes leave on time.
constexpr std::int64_t kSpinNs = 300'000;
// The longest a program may run before serve() stops it and marks the run as hung. transfer()
// writes the 90 seconds into its message as plain text, so the two must be changed together.
constexpr std::chrono::seconds kRunLimit{90};
// Fault::label() has the 3 seconds as plain text, so a change here needs one there.
constexpr std::chrono::seconds kSilence{3};
constexpr std::uint16_t kClockAddress = 0x8000;
// Holds in both directions: resends() divides what the program wrote in a send by it, and the
// reference reader collects this many bytes before each acknowledgement.
constexpr std::size_t kFrameBytes = 18;

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}
double seconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e9;
}

// Every list full, every text as long as it can be typed, every code and number set.
Configuration richConfiguration() {
    Configuration config;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        switch (f.kind) {
        case FieldKind::PhoneNumber:
            // The id makes each number different while the length stays the same: id 10 gives
            // 5000000 + 370, so "+421905000370". Fields with swapped contents therefore show up in
            // a comparison.
            config.setText(id, "+42190" + std::to_string(5000000 + 37 * id));
            break;
        case FieldKind::SmsText: {
            std::string text = "Alarm at the warehouse, " + f.name + ". ";
            // The filler letter follows from the length reached so far, so the text runs through
            // the alphabet: at 40 characters the next one is 'a' + 14, an 'o'. When the opening
            // with the field's name is already longer than the limit, the loop adds nothing and
            // the resize below cuts the text.
            while (text.size() < static_cast<std::size_t>(f.typedLimit))
                text += static_cast<char>('a' + text.size() % 26);
            text.resize(static_cast<std::size_t>(f.typedLimit));
            config.setText(id, text);
            break;
        }
        case FieldKind::TwoDigitCode:
            // The first digit goes through the fifteen characters by id and is never 0: id 16
            // gives index 1, so the code is "27".
            config.setText(id, std::string(1, "123456789ABCDEF"[id % 15]) + "7");
            break;
        case FieldKind::FourDigitCode:
            config.setText(id, "1A2B");
            break;
        case FieldKind::Number:
            config.setText(id, std::to_string(std::min(f.maximum, 12)));
            break;
        case FieldKind::RadioMember:
            // Chosen by the id alone, without looking at how the members are grouped.
            if (id % 3 == 0)
                config.setChecked(id, true);
            break;
        }
    }
    return config;
}

// One fault to play out in one run. The bench builds it by position, as in {Fault::Lost, 0,
// answer, run}, so the order of the members must stay. Damage uses rate and run, the other faults
// use answer, and None uses neither.
struct Fault {
    enum Kind { None, Damage, Stray, Lost, Silence, Drop };
    Kind kind = None;
    double rate = 0; // Damage: fraction of answer bytes changed
    int answer = 0;  // Stray, Silence, Drop: the record or frame it happens at
    int run = 1;     // also the random start of Damage

    // The text is both the table cell and what --only is matched against, so a new wording changes
    // which runs a given --only picks. A rate of 0.001 prints as "0.1% of answer bytes damaged".
    std::string label() const {
        char text[64];
        switch (kind) {
        case Damage:
            std::snprintf(text, sizeof text, "%g%% of answer bytes damaged", rate * 100);
            return text;
        case Stray:
            return "one stray byte after answer " + std::to_string(answer);
        case Lost:
            return "one byte of answer " + std::to_string(answer) + " lost";
        case Silence:
            return "3 s of silence at " + std::to_string(answer);
        case Drop:
            return "line dropped at " + std::to_string(answer);
        default:
            return "none";
        }
    }
};

// What one run yielded. PacedLine fills in the times and counts while the program runs; transfer()
// adds completed, reason and resends once it has ended. The moments are all readings on the
// monotonicNs() scale, and -1 means that the moment has not come.
struct Measured {
    bool completed = false;
    bool hung = false;
    std::string reason; // the failure's message, without its hint
    int resends = 0;    // record frames sent again (send only)
    // Both directions together, counted while inWindow() holds, so the wake-up before the
    // handshake answer is left out.
    std::size_t bytes = 0;
    std::size_t programBytes = 0; // of them, written by the program
    std::int64_t start = -1;      // the handshake answer starts on the line
    std::int64_t end = -1;        // the last byte of the exchange has arrived, or the program ended
    std::int64_t readEnd = -1;    // the last acknowledgement of a read's last pass so far
    int passes = 0;               // the read's passes the dialer completed
    // Set for a silence, a dropped line and a stray byte. Damage and a lost byte leave it empty,
    // and their rows then show no time from fault to exit.
    std::optional<std::int64_t> faultAt;
    std::int64_t exitedAt = 0;
    std::vector<double> turnaroundsMs;
    std::vector<double> latenessMs; // how late the far end handed bytes over
    std::string data;               // what the far end or the file holds afterwards

    // A run in which the handshake was never answered has no start, and gives 0 rather than a time
    // measured from -1.
    double elapsed() const { return start < 0 ? 0 : seconds(end - start); }
    // The time the counted bytes would need back to back on the line: 960 bytes give 1.000 s.
    // Since the exchange is question and answer, the bytes of both directions are added up.
    double bound() const { return seconds(static_cast<std::int64_t>(bytes) * kByteNs); }
};

// Leaves the bare reason, which goes into a table cell and which faulty() compares by its
// beginning. Trailing line ends and spaces must go first, or ends_with() would not find the hint.
std::string withoutHint(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    for (const char* hint : {hints::kCableAndPower, hints::kCableAndPort, hints::kNumberField}) {
        const std::string h = std::string(" ") + hint;
        if (line.ends_with(h))
            line.resize(line.size() - h.size());
    }
    return line;
}

// The last line of the program's stderr that is not a --trace line.
std::string lastLine(const std::string& text) {
    // Each line that qualifies overwrites the one before, so the last one wins. Empty lines are
    // passed over, a last line without a line end still counts, and the result is empty when there
    // is nothing but trace lines, which are known by their opening '['.
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start && text[start] != '[')
            line = text.substr(start, end - start);
        start = end + 1;
    }
    return line;
}

// The far end of one run: a pseudo-terminal, the modelled line and the emulator.
class PacedLine {
public:
    // Opens the terminal, puts the emulator back to its start and gives it the fault. The emulator
    // is held by reference and must outlive this object; its memory is read by the bench after the
    // line is gone.
    PacedLine(DialerEmulator& dialer, Exchange exchange, const Fault& fault)
        : dialer_(dialer), exchange_(exchange), fault_(fault) {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
        device_ = name;
        // Raw mode switches off echo, line editing and signal characters, so that each byte value
        // passes unchanged. The master must not block, since take() reads it in each round whether
        // or not something is there. Close-on-exec keeps both descriptors out of the program: with
        // a copy of the master in the child, closing it here would not hang up the line.
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        ::fcntl(master_, F_SETFD, FD_CLOEXEC);
        ::fcntl(slave_, F_SETFD, FD_CLOEXEC);

        dialer_.reset();
        dialer_.clearReports();
        // The script is handed over even when it stays empty, because the same emulator served the
        // run before, perhaps with a fault.
        FaultScript script;
        // Silence is not among the cases: it is played by silenced() on this side of the line,
        // which drops what the program writes before the emulator gets it.
        switch (fault.kind) {
        case Fault::Damage:
            script.corruptedFraction = fault.rate;
            script.randomStart = static_cast<std::uint32_t>(fault.run);
            break;
        case Fault::Stray:
            script.strayBytes.push_back({exchange, fault.answer});
            break;
        case Fault::Lost:
            script.lostBytes.push_back({exchange, fault.answer});
            break;
        case Fault::Drop:
            script.dropLineAt = AnswerPoint{exchange, fault.answer};
            break;
        default:
            break;
        }
        dialer_.setFaults(script);
    }
    ~PacedLine() { hangUp(); }

    const std::string& device() const { return device_; }

    // Runs the exchange until the program ends or the limit is reached. In each round take()
    // queues what the program wrote, deliver() gives the emulator the bytes that are due and
    // queues its answers, and hand() passes on the answer bytes that are due. All three work with
    // the same reading of the clock. deliver() may close the terminal, so master_ is tested again
    // before hand().
    Measured serve(Child& child) {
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
                break;
            }
            // A program still running at the limit is stopped, and the moment it ended is kept as
            // the exit, so that the times of a hung run can still be printed.
            if (now > limit) {
                m_.hung = true;
                m_.exitedAt = child.stop().endedAt;
                break;
            }
            sleep(now);
        }
        // deliver() sets the end of a send. A read may go on to another pass after each completed
        // one, so its end is known only now: the last completed pass, or the program's exit when
        // no pass was completed.
        if (m_.end < 0)
            m_.end = m_.readEnd >= 0 ? m_.readEnd : m_.exitedAt;
        return m_;
    }

private:
    // A byte on its way. The times within a queue only grow, as each byte is placed after the one
    // before, so the front is the next one due and deliver(), hand() and sleep() need not look
    // further.
    struct Timed {
        std::uint8_t byte;
        std::int64_t due; // when the line has carried it
    };

    // What the program wrote: each byte reaches the dialer one byte time after
    // the line is free for it.
    void take(std::int64_t now) {
        std::uint8_t buffer[4096];
        // The descriptor does not block: a result of 0 or less means there is nothing to take in
        // this round, and the loop carries on.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        // A turnaround is taken once per answer, at the first bytes seen after the last answer
        // byte was handed over. Clearing awaitingFrame_ below keeps a frame that arrives in
        // several reads from being counted more than once.
        if (awaitingFrame_ && toProgram_.empty() && inWindow()) {
            m_.turnaroundsMs.push_back(ms(now - answerHandedAt_));
        }
        awaitingFrame_ = false;
        // Counting comes before the test for silence, so a frame that the silence swallows still
        // counts as written and shows up in resends().
        if (inWindow()) {
            m_.bytes += static_cast<std::size_t>(n);
            m_.programBytes += static_cast<std::size_t>(n);
        }
        if (silenced(now))
            return;
        for (ssize_t i = 0; i < n; ++i) {
            // A write arrives here in one piece but is spread over the line: 18 bytes read at once
            // on a free line are due from 1.04 ms to 18.75 ms later. If earlier bytes are still on
            // their way, the new ones queue up behind them.
            lineToDialerFree_ = std::max(now, lineToDialerFree_) + kByteNs;
            toDialer_.push_back({buffer[i], lineToDialerFree_});
        }
    }

    // The 3-second silence begins with the program's first frame after answer
    // answer-1 has been handed over, and swallows whole writes until it is over.
    bool silenced(std::int64_t now) {
        if (fault_.kind != Fault::Silence)
            return false;
        // The place is looked for until the silence has begun; after that the clock alone decides.
        // The queues must both be empty, so that the silence starts with a new frame and not with
        // the rest of one already under way.
        if (!m_.faultAt) {
            const bool atIt = exchange_ == Exchange::Send
                                  ? dialer_.state() == DialerEmulator::State::Sending &&
                                        dialer_.sendRecord() == fault_.answer - 1
                                  : dialer_.state() == DialerEmulator::State::Reading &&
                                        dialer_.readFrame() == fault_.answer - 1;
            if (!atIt || !toDialer_.empty() || !toProgram_.empty())
                return false;
            m_.faultAt = now;
        }
        return now < *m_.faultAt + std::chrono::nanoseconds(kSilence).count();
    }

    // Gives the emulator its bytes one at a time, since each answer must be timed from the byte
    // that caused it. The model reckons with the byte's due time and not with now, so a loop that
    // comes round late does not push back all that follows.
    void deliver(std::int64_t now) {
        while (!toDialer_.empty() && toDialer_.front().due <= now && master_ >= 0) {
            const Timed in = toDialer_.front();
            toDialer_.pop_front();
            const std::size_t eventsBefore = dialer_.events().size();
            const std::uint8_t one[] = {in.byte};
            // The emulator's clock is in whole milliseconds since serve() began, rounded down: a
            // byte due after 1,041,666 ns arrives at 1 ms.
            EmulatorAnswer answer =
                dialer_.receive(one, std::chrono::milliseconds((in.due - t0_) / 1'000'000));
            // Just the events this byte caused. They must be noted before the answer is queued:
            // the start of the exchange opens the window in which the handshake answer's bytes are
            // counted, and it is read from lineToProgramFree_ before those bytes move it on.
            for (std::size_t e = eventsBefore; e < dialer_.events().size(); ++e)
                noteEvent(dialer_.events()[e].kind, in.due);
            // The terminal is closed at once and the answer is not queued. Bytes still waiting for
            // the program are not delivered either, since serve() calls hand() only while master_
            // is open.
            if (answer.lineDropped) {
                m_.faultAt = now;
                hangUp();
                return;
            }
            // The whole answer is queued at once, each byte due one byte time after the one
            // before: 16 bytes on a free line take about 16.7 ms. Afterwards lineToProgramFree_ is
            // the moment the last of them arrives, which the lines below use as the end of a send
            // and as the time of a stray byte.
            for (std::uint8_t b : answer.bytes) {
                lineToProgramFree_ = std::max(in.due, lineToProgramFree_) + kByteNs;
                toProgram_.push_back({b, lineToProgramFree_});
                if (inWindow())
                    ++m_.bytes;
            }
            // The echo of record 294 ends a send when the line has carried it.
            if (exchange_ == Exchange::Send &&
                dialer_.state() == DialerEmulator::State::SendComplete && m_.end < 0)
                m_.end = lineToProgramFree_;
            // A stray byte is known by the length of the answer, one more than a whole one: 17
            // bytes in a send, 19 in a read. It is the last byte queued, so its due time is the
            // moment of the fault.
            const std::size_t whole = exchange_ == Exchange::Send ? 16 : 18;
            if (fault_.kind == Fault::Stray && answer.bytes.size() == whole + 1)
                m_.faultAt = lineToProgramFree_;
        }
    }

    // Turns the emulator's events into the marks of the run. The end of a send is not among them:
    // the event comes when the last frame has arrived, while its echo has yet to cross the line,
    // so deliver() sets that mark.
    void noteEvent(EmulatorEvent::Kind kind, std::int64_t at) {
        switch (kind) {
        case EmulatorEvent::SendStarted:
            // The handshake answer goes on the line as soon as it is free.
            m_.start = std::max(at, lineToProgramFree_);
            break;
        case EmulatorEvent::ReadStarted:
            // Each pass wakes the dialer; the read starts with the first.
            if (m_.start < 0)
                m_.start = std::max(at, lineToProgramFree_);
            break;
        case EmulatorEvent::ReadCompleted:
            // A pass's last acknowledgement has arrived; the read may go on.
            m_.readEnd = at;
            ++m_.passes;
            break;
        default:
            break;
        }
    }

    // Hands the program what the line has carried by now.
    void hand(std::int64_t now) {
        std::uint8_t bytes[64];
        std::size_t n = 0;
        // The due time of the oldest byte in this batch, kept before the byte is removed from the
        // queue. Lateness is therefore one figure per hand-over, and that of its longest waiting
        // byte.
        const std::int64_t due = toProgram_.empty() ? 0 : toProgram_.front().due;
        // At most 64 bytes go over in one round; what is due beyond that stays queued for the
        // next.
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
        // The clock is read again after the write, so that the write itself counts as the bench's
        // lateness and not as the program's turnaround.
        const std::int64_t at = monotonicNs();
        if (inWindow())
            m_.latenessMs.push_back(ms(at - due));
        // deliver() queues an answer whole, so an empty queue means its last byte has been handed
        // over, not that there is a gap between two bytes. The program's turnaround runs from
        // here.
        if (toProgram_.empty()) {
            answerHandedAt_ = at;
            awaitingFrame_ = true;
        }
    }

    // True from the handshake answer to the end of a send. In a read m_.end is not set until
    // serve() has left its loop, so the window stays open over all passes and the wake-ups between
    // them.
    bool inWindow() const { return m_.start >= 0 && m_.end < 0; }

    // Sleeps until shortly before the next byte is due. With a byte due in 1.04 ms the wait is
    // 0.74 ms; for the last 0.3 ms the wait is cut to 0 and the loop spins. With nothing queued it
    // returns after 1.7 ms at most, to look at the child and the time limit.
    void sleep(std::int64_t now) {
        std::int64_t next = now + 2'000'000; // look at the child now and then
        if (!toDialer_.empty())
            next = std::min(next, toDialer_.front().due);
        if (!toProgram_.empty())
            next = std::min(next, toProgram_.front().due);
        const std::int64_t wait = next - now - kSpinNs;
        // With the line gone there is no descriptor to wait on and what remains is the program's
        // exit. The wait is kept to at least 0.1 ms, so that the loop does not spin on a byte that
        // will not be delivered.
        if (master_ < 0) {
            timespec t{0, std::max<std::int64_t>(wait, 100'000)};
            ::nanosleep(&t, nullptr);
            return;
        }
        // ppoll() takes its timeout in nanoseconds, which the pacing needs, and returns early when
        // the program writes, so that a turnaround is not lengthened by the sleep.
        pollfd p{master_, POLLIN, 0};
        timespec t{0, std::max<std::int64_t>(wait, 0)};
        ::ppoll(&p, 1, &t, nullptr);
    }

    // The line goes away under the program, as a cable pulled out.
    void hangUp() {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
        master_ = slave_ = -1;
    }

    DialerEmulator& dialer_;
    Exchange exchange_;
    Fault fault_;
    int master_ = -1;
    int slave_ = -1;
    std::string device_;
    std::int64_t t0_ = 0;
    std::deque<Timed> toDialer_;
    std::deque<Timed> toProgram_;
    std::int64_t lineToDialerFree_ = 0;
    std::int64_t lineToProgramFree_ = 0;
    std::int64_t answerHandedAt_ = 0;
    bool awaitingFrame_ = false;
    Measured m_;
};

// The memory the dialer holds, less the clock record, which changes every minute.
MemoryImage withoutClock(MemoryImage image) {
    // Both sides of a send's comparison pass through here, the first clean send's memory and that
    // of each faulty send; otherwise a send made in a later minute would count as a record that
    // differs.
    MemoryImage out;
    for (const auto& [address, data] : image.records())
        if (address != kClockAddress)
            out.store(address, data);
    return out;
}

// Compares the fields by their text() and counts fields, not characters: each comparison adds 0 or
// 1.
int differingFields(const Configuration& a, const Configuration& b) {
    int count = 0;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        count += a.text(id) != b.text(id);
    return count;
}

// The least a reader can do: wake the dialer, then acknowledge every 18
// bytes the moment they are there, with blocking reads and nothing else. Its
// turnaround is what the pseudo-terminal and the scheduler cost by themselves.
int referenceReader(const char* device) {
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
    const int fd = ::open(device, O_RDWR | O_NOCTTY);
    if (fd < 0)
        return 1;
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    const std::uint8_t wakeUp = 0x60, ack = 0x1F;
    std::uint8_t buffer[64];
    std::size_t n = 0;
    std::int64_t nextWake = 0;
    // Repeats the wake-up every 250 ms until the dialer answers. The count goes back to 0 with
    // each one, so the rest of an incomplete answer is not taken for part of the next.
    while (true) {
        const std::int64_t now = monotonicNs();
        if (now >= nextWake) {
            if (::write(fd, &wakeUp, 1) != 1)
                return 1;
            n = 0;
            nextWake = now + 250'000'000;
        }
        pollfd p{fd, POLLIN, 0};
        // The division rounds down, so 1 is added: with 0.4 ms left the timeout would otherwise be
        // 0 and the loop would spin until the next wake-up.
        if (::poll(&p, 1, static_cast<int>((nextWake - now) / 1'000'000) + 1) > 0) {
            const ssize_t got = ::read(fd, buffer + n, sizeof buffer - n);
            if (got <= 0)
                return 1;
            n += static_cast<std::size_t>(got);
        }
        // An answer is accepted once 16 bytes are there and the five from index 9 to 13 are all
        // 0x60. Anything else is discarded and the next wake-up tries again.
        if (n >= 16) {
            if (std::all_of(buffer + 9, buffer + 14, [](std::uint8_t b) { return b == 0x60; }))
                break;
            n = 0;
        }
    }
    // One acknowledgement more than there are frames: the first answers the handshake with no
    // frame before it, and each of the others follows a whole frame.
    for (int acks = 0; acks <= dialer::kReadFrames; ++acks) {
        if (acks > 0) {
            // A frame may come in several pieces. Each read asks for no more than what is missing,
            // so it cannot run into the next frame. Two seconds without a byte end the reader with
            // 1, which transfer() reports as a run that did not complete.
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

struct Options {
    std::string tarvel;
    std::filesystem::path work;
    int runs = 3;
    bool trace = false; // the program's --trace goes to its .err file
    std::string only;   // runs whose transfer and fault contain this, when set
};

// Runs the whole bench with one emulator and prints its tables. The phases depend on each other:
// the clean runs leave the memory, the configuration and the median times with which the faulty
// runs are compared, and targets() sums up what clean(), verifiedClean() and faulty() have
// gathered. A change to the order in run() therefore changes the figures.
class Bench {
public:
    explicit Bench(Options options)
        : tarvel_(options.tarvel), work_(options.work), runs_(options.runs), trace_(options.trace),
          only_(options.only) {
        std::filesystem::create_directories(work_);
        rich_ = work_ / "rich.tvl";
        // Written once; each send of the bench sends this same file.
        saveConfiguration(richConfiguration(), rich_);
    }

    void run() {
        std::printf("### Clean transfers at 9600 baud\n\n");
        std::printf("| transfer | run | bytes | line-rate bound | elapsed | ratio | turnaround "
                    "median | 99th percentile | maximum | result |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
        std::vector<double> sendElapsed, readElapsed, sendTurn, readTurn;
        for (int r = 1; r <= runs_; ++r)
            clean(Exchange::Send, r, sendElapsed, sendTurn);
        for (int r = 1; r <= runs_; ++r)
            clean(Exchange::Read, r, readElapsed, readTurn);
        std::vector<double> floorTurn;
        for (int r = 1; r <= runs_; ++r)
            reference(r, floorTurn);
        // These rows are taken over the turnarounds of all runs together, so they are not averages
        // of the rows above them.
        std::printf("| send | all | | | | | %.2f ms | %.2f ms | %.2f ms | %zu turnarounds |\n",
                    median(sendTurn), percentile(sendTurn, 0.99), percentile(sendTurn, 1.0),
                    sendTurn.size());
        std::printf("| read | all | | | | | %.2f ms | %.2f ms | %.2f ms | %zu turnarounds |\n",
                    median(readTurn), percentile(readTurn, 0.99), percentile(readTurn, 1.0),
                    readTurn.size());
        std::printf("| read, reference reader | all | | | | | %.2f ms | %.2f ms | %.2f ms | %zu "
                    "turnarounds |\n\n",
                    median(floorTurn), percentile(floorTurn, 0.99), percentile(floorTurn, 1.0),
                    floorTurn.size());
        std::printf("The reference reader (`tarvel-line-bench --reference-reader`) only wakes the "
                    "dialer and acknowledges every 18 bytes with blocking reads: its turnaround is "
                    "what the pseudo-terminal and the scheduler of this machine cost by "
                    "themselves.\n\n");
        std::printf("The far end handed answer bytes over %.3f ms after the line would have "
                    "delivered them at the median, %.3f ms at the 99th percentile and %.3f ms at "
                    "most (%zu hand-overs): that much of the elapsed time is the bench's own.\n\n",
                    median(lateness_), percentile(lateness_, 0.99), percentile(lateness_, 1.0),
                    lateness_.size());
        // For now cleanRead_ is the median of the one-pass reads, which verifiedClean() divides
        // by.
        cleanSend_ = median(sendElapsed);
        cleanRead_ = median(readElapsed);
        sendP99_ = percentile(sendTurn, 0.99);
        readP99_ = percentile(readTurn, 0.99);

        std::printf("### Verified read, clean\n\n");
        std::printf("The read as `tarvel read` runs it: passes (each woken as at the start) until "
                    "every answer has come twice alike. \"vs one-pass bound\" divides its elapsed "
                    "time by the line-rate bound of one pass (%.3f s), \"vs one pass\" by the "
                    "median one-pass read above.\n\n",
                    onePassBound_);
        std::printf("| run | passes | bytes | elapsed | vs one-pass bound | vs one pass | result "
                    "| file as the one-pass read |\n|---|---|---|---|---|---|---|---|\n");
        std::vector<double> verifiedElapsed;
        for (int r = 1; r <= runs_; ++r)
            verifiedClean(r, verifiedElapsed);
        std::printf("\n");
        // From here on cleanRead_ is the median verified read, since the faulty reads run the same
        // way. It must not be set before the loop above has ended, as that loop still needs the
        // one-pass figure.
        cleanRead_ = median(verifiedElapsed);

        std::printf("### Faults\n\n");
        std::printf("Elapsed runs from the handshake to the last byte, or to the program's "
                    "exit when it fails; \"vs clean\" divides it by the median clean run. "
                    "\"Fault to exit\" is the time from the fault (the silence begins, the line "
                    "drops, the stray byte arrives) to the program's exit.\n\n");
        std::printf("A read's \"vs clean\" divides by the median clean verified read; its "
                    "\"passes\" are the passes the dialer completed. Each fault happens once in "
                    "a run: in a read, in its first pass.\n\n");
        std::printf("| transfer | fault | run | result | as expected | resends / passes | elapsed "
                    "| vs clean | fault to exit | afterwards |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
        for (Exchange e : {Exchange::Send, Exchange::Read}) {
            for (double rate : {0.001, 0.01, 0.05}) {
                // Five per cent on a send is held to ten runs out of ten.
                const int runs = e == Exchange::Send && rate == 0.05 ? std::max(10, runs_) : runs_;
                for (int r = 1; r <= runs; ++r)
                    faulty(e, {Fault::Damage, rate, 0, r});
            }
            const int span = e == Exchange::Send ? dialer::kSendRecords : dialer::kReadFrames;
            // The place moves with the run, and the remainder keeps it within 1 to span: in a send
            // of 294 records run 1 gives 1 + 137 = 138, run 2 gives 235, and run 3 wraps to 1 +
            // 331 % 294 = 38. The lost byte and the silence use the same scheme with other steps.
            for (int r = 1; r <= runs_; ++r)
                faulty(e, {Fault::Stray, 0, 1 + (40 + 97 * r) % span, r});
            if (e == Exchange::Read)
                for (int r = 1; r <= runs_; ++r)
                    faulty(e, {Fault::Lost, 0, 1 + (70 + 101 * r) % span, r});
            for (int r = 1; r <= runs_; ++r)
                faulty(e, {Fault::Silence, 0, 1 + (20 + 89 * r) % span, r});
            // Drops lie side by side from the middle on: records 147, 148 and 149 for three runs
            // of a send of 294.
            for (int r = 1; r <= runs_; ++r)
                faulty(e, {Fault::Drop, 0, span / 2 + r - 1, r});
        }
        std::printf("\n");
        damageOdds();
        targets();
    }

private:
    // Runs one program against one line and judges how it ended. The line is built first because
    // its device name goes into the arguments; being declared before the child, it is also
    // destroyed after it. The name is the stem of the output files, so it must differ from run to
    // run, or a later run would use the same files.
    Measured transfer(Exchange exchange, const Fault& fault, const std::string& name,
                      bool reference = false, bool single = false) {
        PacedLine line(dialer_, exchange, fault);
        const std::string out = (work_ / (name + ".out")).string();
        const std::string err = (work_ / (name + ".err")).string();
        std::vector<std::string> argv{tarvel_};
        // The reference reader is this same executable. main() knows it by exactly two arguments,
        // which is why neither --wait nor --trace may be added to its command line below.
        if (reference)
            argv = {std::filesystem::canonical("/proc/self/exe").string(), "--reference-reader",
                    line.device()};
        else if (exchange == Exchange::Send)
            argv.insert(argv.end(), {"send", rich_.string(), "--port", line.device()});
        else
            argv.insert(argv.end(), {"read", "--port", line.device(), "--output",
                                     (work_ / (name + ".tvl")).string()});
        if (single)
            argv.push_back("--single");
        if (!reference)
            argv.insert(argv.end(), {"--wait", "10"});
        if (trace_ && !reference)
            argv.push_back("--trace");
        Child child(argv, out, err);
        Measured m = line.serve(child);
        // serve() has already seen the program end; it is asked again here for the exit code. A
        // run that had to be stopped is not completed whatever its code was.
        const auto finished = child.poll();
        m.completed = !m.hung && finished && finished->exitCode == 0;
        if (!m.completed)
            m.reason = m.hung ? "still running after 90 s" : withoutHint(lastLine(readFile(err)));
        if (exchange == Exchange::Send)
            m.resends = resends(m);
        return m;
    }

    // Frames the program wrote beyond one per record it got to: all 294 when
    // done, the record named when one was not confirmed, else the one whose
    // answer the dialer withheld.
    int resends(const Measured& m) const {
        int reached = dialer_.sendRecord() + 1;
        if (m.completed) {
            reached = dialer::kSendRecords;
        } else if (const auto at = m.reason.find("confirm record "); at != std::string::npos) {
            // The 15 is the length of "confirm record ", so atoi() starts at the number. With
            // "confirm record 120" and 2250 bytes written, 2250 / 18 = 125 frames less 120 records
            // make 5 resends. If the program's message is reworded, the search fails and the
            // emulator's own count is used.
            reached = std::atoi(m.reason.c_str() + at + 15);
        }
        return std::max(0, static_cast<int>(m.programBytes / kFrameBytes) - reached);
    }

    // The figures go into the caller's list and a row of their own. They enter neither lateness_
    // nor cleanDone_, so the reference reader has no part in the targets.
    void reference(int run, std::vector<double>& turnarounds) {
        const std::string name = "read-reference-" + std::to_string(run);
        Measured m = transfer(Exchange::Read, {Fault::None, 0, 0, run}, name, true);
        turnarounds.insert(turnarounds.end(), m.turnaroundsMs.begin(), m.turnaroundsMs.end());
        std::printf("| read, reference reader | %d | %zu | %.3f s | %.3f s | %.4f | %.2f ms | "
                    "%.2f ms | %.2f ms | %s |\n",
                    run, m.bytes, m.bound(), m.elapsed(), m.elapsed() / m.bound(),
                    median(m.turnaroundsMs), percentile(m.turnaroundsMs, 0.99),
                    percentile(m.turnaroundsMs, 1.0), m.completed ? "done" : "failed");
        std::fflush(stdout);
    }

    // One transfer without a fault. Reads are run with --single, so that their bytes are those of
    // one pass. The elapsed times and turnarounds are added to the caller's lists, the worst ratio
    // per direction is kept, and one failed run clears cleanDone_ for good.
    void clean(Exchange exchange, int run, std::vector<double>& elapsed,
               std::vector<double>& turnarounds) {
        const bool send = exchange == Exchange::Send;
        const std::string name =
            std::string(send ? "send" : "read") + "-clean-" + std::to_string(run);
        Measured m = transfer(exchange, {Fault::None, 0, 0, run}, name, false, !send);
        // The first run provides what the faulty runs are compared with: for a send the memory the
        // dialer holds afterwards, for a read the configuration in the saved file. It must be
        // taken now, before the next run resets the emulator.
        if (send && m.completed && run == 1)
            reference_ = withoutClock(dialer_.memory());
        if (!send && m.completed && run == 1)
            openConfiguration(readBack_, work_ / (name + ".tvl"));
        // verifiedClean() divides by this, so a one-pass read must have run before it.
        if (!send)
            onePassBound_ = m.bound();
        elapsed.push_back(m.elapsed());
        (send ? sendRatio_ : readRatio_) =
            std::max(send ? sendRatio_ : readRatio_, m.elapsed() / m.bound());
        cleanDone_ = cleanDone_ && m.completed;
        lateness_.insert(lateness_.end(), m.latenessMs.begin(), m.latenessMs.end());
        turnarounds.insert(turnarounds.end(), m.turnaroundsMs.begin(), m.turnaroundsMs.end());
        std::printf(
            "| %s | %d | %zu | %.3f s | %.3f s | %.4f | %.2f ms | %.2f ms | %.2f ms | %s |\n",
            send ? "send" : "read, one pass (--single)", run, m.bytes, m.bound(), m.elapsed(),
            m.elapsed() / m.bound(), median(m.turnaroundsMs), percentile(m.turnaroundsMs, 0.99),
            percentile(m.turnaroundsMs, 1.0),
            m.completed ? "done" : ("failed: " + m.reason).c_str());
        std::fflush(stdout);
    }

    // The read as it is: passes until every answer has come twice alike.
    void verifiedClean(int run, std::vector<double>& elapsed) {
        const std::string name = "read-verified-" + std::to_string(run);
        Measured m = transfer(Exchange::Read, {Fault::None, 0, 0, run}, name);
        // Stays at -1 when there is no file to compare, so a failed read is neither equal to the
        // clean one nor clears the target.
        int differing = -1;
        if (m.completed) {
            Configuration got;
            openConfiguration(got, work_ / (name + ".tvl"));
            differing = differingFields(got, readBack_);
        }
        elapsed.push_back(m.elapsed());
        verifiedRatio_ = std::max(verifiedRatio_, m.elapsed() / onePassBound_);
        cleanDone_ = cleanDone_ && m.completed && differing == 0;
        std::printf("| %d | %d | %zu | %.3f s | %.4f | %.3f | %s | %s |\n", run, m.passes, m.bytes,
                    m.elapsed(), m.elapsed() / onePassBound_, m.elapsed() / cleanRead_,
                    m.completed ? "done" : ("failed: " + m.reason).c_str(),
                    differing == 0 ? "yes" : "**no**");
        std::fflush(stdout);
    }

    // Runs one fault, compares what is left with the clean run, decides whether the program ended
    // as it should, and adds a row and an outcome. targets() works from the outcomes alone.
    void faulty(Exchange exchange, const Fault& fault) {
        const bool send = exchange == Exchange::Send;
        // The filter is a plain search in "send " or "read " plus the label: "send 1%" picks the
        // sends with one per cent damage, while "1%" alone also finds "0.1%". It comes before
        // faultRuns_ is raised, so the file names number just the runs that took place.
        if (!only_.empty() && (std::string(send ? "send " : "read ") + fault.label()).find(only_) ==
                                  std::string::npos)
            return;
        const std::string name =
            std::string(send ? "send" : "read") + "-fault-" + std::to_string(++faultRuns_);
        Measured m = transfer(exchange, fault, name);

        std::string afterwards;
        int differing = 0;
        if (send && m.completed) {
            const MemoryImage held = withoutClock(dialer_.memory());
            // Goes through the records of the clean send, so one that is missing counts like one
            // that differs. holds() is asked first, and at() is reached only for an address that
            // is there.
            for (const auto& [address, data] : reference_.records())
                differing += !held.holds(address) || held.at(address) != data;
            afterwards = differing == 0 ? "dialer holds every record"
                                        : std::to_string(differing) + " records differ";
        } else if (!send && m.completed) {
            Configuration got;
            openConfiguration(got, work_ / (name + ".tvl"));
            differing = differingFields(got, readBack_);
            afterwards = differing == 0 ? "file as the clean read"
                                        : std::to_string(differing) + " fields differ";
        }

        // What should happen: a send recovers from damage, a stray byte and a
        // silence with every record stored; a read ends with the clean read's
        // file or fails naming what it could not confirm, recovers from a lost
        // byte, and fails on a silence; a dropped line fails either at once.
        const bool intact = m.completed && differing == 0;
        // Compares the beginning of the program's message, with the hint already removed. The
        // texts used below must match the program's wording, or a correct failure is reported as
        // unexpected.
        const auto failedWith = [&](const char* reason) {
            return !m.completed && m.reason.starts_with(reason);
        };
        const char* stopped = "The dialer stopped answering";
        bool asExpected = false;
        switch (fault.kind) {
        case Fault::Damage:
            // A read is right, or fails naming the fields it could not confirm.
            asExpected = intact || (!send && failedWith("After "));
            break;
        case Fault::Stray:
            asExpected = intact || (!send && (failedWith(stopped) || failedWith("After ") ||
                                              failedWith("The dialer's answers came out of step")));
            break;
        case Fault::Lost:
            asExpected = intact;
            break;
        case Fault::Silence:
            asExpected = send ? intact : failedWith(stopped);
            break;
        case Fault::Drop:
            asExpected = failedWith("The connection to the dialer was lost");
            break;
        default:
            break;
        }
        // A hung run is never as expected, whichever case was met above.
        asExpected = asExpected && !m.hung;
        const double clean = send ? cleanSend_ : cleanRead_;
        // The time from fault to exit is recorded only when the moment of the fault is known and
        // the program failed; a run that recovered has none and does not enter the slowest times
        // in targets().
        outcomes_.push_back({send, fault.kind, fault.rate, m.completed, asExpected, m.hung,
                             m.faultAt && !m.completed
                                 ? std::optional<double>(seconds(m.exitedAt - *m.faultAt))
                                 : std::nullopt,
                             m.elapsed() / clean, !send && m.completed && differing > 0});
        std::string faultToExit = "";
        if (m.faultAt && !m.completed) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f s", seconds(m.exitedAt - *m.faultAt));
            faultToExit = text;
        }
        std::printf("| %s | %s | %d | %s | %s | %s | %.3f s | %.2f | %s | %s |\n",
                    send ? "send" : "read", fault.label().c_str(), fault.run,
                    m.completed ? "done" : ("failed: " + m.reason).c_str(),
                    asExpected ? "yes" : "**no**",
                    std::to_string(send ? m.resends : m.passes).c_str(), m.elapsed(),
                    m.elapsed() / clean, faultToExit.c_str(), afterwards.c_str());
        std::fflush(stdout);
    }

    // What the damage rates do to a send of this configuration by chance alone:
    // a record fails when 1 + kMaxResends answers in a row are damaged in a
    // compared byte.
    void damageOdds() const {
        const RecordTable table = fill(richConfiguration(), LocalTime{});
        std::printf("### Damage by chance\n\n");
        std::printf("For the rich configuration's compare lengths (the bytes of each echo that "
                    "are checked), assuming each answer byte is damaged independently:\n\n");
        std::printf("| damaged answer bytes | expected resends per send | chance that a send "
                    "fails |\n|---|---|---|\n");
        for (double rate : {0.001, 0.01, 0.05}) {
            double resends = 0;
            double allConfirmed = 1;
            // A record needs a resend when at least one of its m compared bytes is damaged. For m
            // = 10 at one per cent that is 1 - 0.99^10 = 0.0956, and the expected number of
            // resends is 0.0956 / 0.9044, about 0.106. That sum sets no limit on the resends; the
            // limit enters in allConfirmed, where a record fails if its first answer and all
            // kMaxResends further ones are damaged.
            for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
                const auto m = static_cast<double>(frameOf(table[k]).compareLength);
                const double damaged = 1 - std::pow(1 - rate, m);
                resends += damaged / (1 - damaged);
                allConfirmed *= 1 - std::pow(damaged, 1 + SendTransfer::kMaxResends);
            }
            const double failing = (1 - allConfirmed) * 100;
            char chance[32];
            if (failing < 1e-6)
                std::snprintf(chance, sizeof chance, "below 0.000001%%");
            else
                std::snprintf(chance, sizeof chance, "%.3g%%", failing);
            std::printf("| %g%% | %.1f | %s |\n", rate * 100, resends, chance);
        }
        std::printf("\n");
    }

    // Sums up the outcomes and prints a verdict per target. The maxima and counts start at 0, so
    // with --only a target whose runs were left out is judged on 0; the one for five per cent asks
    // for at least ten sends and is then not met.
    void targets() const {
        const auto met = [](bool ok) { return ok ? "met" : "**not met**"; };
        int damagedSends = 0, damagedDone = 0, hung = 0, expected = 0, wrongReads = 0;
        int fivePercentSends = 0, fivePercentDone = 0;
        double slowest = 0, slowestDrop = 0, onePercentSend = 0, fivePercentSend = 0;
        for (const FaultRun& o : outcomes_) {
            wrongReads += o.wrongRead;
            // Comparing doubles with == works here because the rate is the same literal that run()
            // put into the fault, stored without any arithmetic.
            if (o.send && o.kind == Fault::Damage && o.rate == 0.01)
                onePercentSend = std::max(onePercentSend, o.vsClean);
            if (o.send && o.kind == Fault::Damage && o.rate == 0.05) {
                ++fivePercentSends;
                fivePercentDone += o.completed;
                // Only completed sends enter the slowest time at five per cent; the failed ones
                // already show in the count of those done.
                if (o.completed)
                    fivePercentSend = std::max(fivePercentSend, o.vsClean);
            }
            if (o.send && o.kind == Fault::Damage) {
                ++damagedSends;
                damagedDone += o.completed;
            }
            hung += o.hung;
            expected += o.asExpected;
            if (o.faultToExit) {
                // Drops are kept apart because they have a limit of 0.1 s, while the other faults
                // may take up to 12 s.
                double& worst = o.kind == Fault::Drop ? slowestDrop : slowest;
                worst = std::max(worst, *o.faultToExit);
            }
        }
        std::printf("### Targets\n\n");
        std::printf("| target | measured | |\n|---|---|---|\n");
        std::printf("| clean send and read complete | %s | %s |\n",
                    cleanDone_ ? "all runs done" : "a clean run failed", met(cleanDone_));
        std::printf("| elapsed / line-rate bound at most 1.02 | send %.4f, read %.4f (worst run) "
                    "| %s |\n",
                    sendRatio_, readRatio_, met(sendRatio_ <= 1.02 && readRatio_ <= 1.02));
        std::printf("| turnaround 99th percentile under 2 ms | send %.2f ms, read %.2f ms | %s |\n",
                    sendP99_, readP99_, met(sendP99_ < 2 && readP99_ < 2));
        std::printf("| clean verified read under 2.03 x the one-pass bound | %.4f (worst run) | "
                    "%s |\n",
                    verifiedRatio_, met(verifiedRatio_ < 2.03));
        std::printf("| no read ends done with a field that differs | %d such runs | %s |\n",
                    wrongReads, met(wrongReads == 0));
        std::printf("| send with 1%% damaged at most 1.20 x clean | %.2f (worst run) | %s |\n",
                    onePercentSend, met(onePercentSend <= 1.20));
        std::printf("| send with 5%% damaged: 10 of 10 complete, at most 2.4 x clean | %d of %d, "
                    "%.2f (worst run) | %s |\n",
                    fivePercentDone, fivePercentSends, fivePercentSend,
                    met(fivePercentDone == fivePercentSends && fivePercentSends >= 10 &&
                        fivePercentSend <= 2.4));
        std::printf("| damaged sends complete, every record confirmed | %d of %d | %s |\n",
                    damagedDone, damagedSends, met(damagedDone == damagedSends));
        std::printf("| every fault run ends as it should | %d of %zu | %s |\n", expected,
                    outcomes_.size(), met(expected == static_cast<int>(outcomes_.size())));
        std::printf("| nothing hangs | %d of %zu runs hung | %s |\n", hung, outcomes_.size(),
                    met(hung == 0));
        std::printf(
            "| a failure is named within 12 s of its fault | slowest %.3f s to exit | %s |\n",
            slowest, met(slowest < 12));
        std::printf(
            "| a dropped line fails at once (under 0.1 s) | slowest %.3f s to exit | %s |\n\n",
            slowestDrop, met(slowestDrop < 0.1));
    }

    std::string tarvel_;
    std::filesystem::path work_;
    std::filesystem::path rich_;
    int runs_;
    bool trace_;
    std::string only_;
    DialerEmulator dialer_;
    MemoryImage reference_;
    Configuration readBack_;
    // The divisors start at 1, so that a ratio formed before the clean runs would not divide by
    // zero.
    double cleanSend_ = 1;
    double cleanRead_ = 1;
    int faultRuns_ = 0;
    std::vector<double> lateness_;
    double sendRatio_ = 0;
    double readRatio_ = 0;
    double sendP99_ = 0;
    double readP99_ = 0;
    bool cleanDone_ = true;
    double onePassBound_ = 1;
    double verifiedRatio_ = 0;
    struct FaultRun {
        bool send;
        Fault::Kind kind;
        double rate;
        bool completed;
        bool asExpected;
        bool hung;
        std::optional<double> faultToExit;
        double vsClean;
        bool wrongRead; // done with a field that differs from the dialer's memory
    };
    std::vector<FaultRun> outcomes_;
};

} // namespace

int main(int argc, char* argv[]) {
    // Must come before the options are read: it is how transfer() starts the reference reader,
    // whose return value becomes the exit code.
    if (argc == 3 && std::strcmp(argv[1], "--reference-reader") == 0)
        return referenceReader(argv[2]);
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // The next argument, or an empty text at the end of the line. Each option but --trace
        // takes a value, which the ++i at the end steps over; an option that is not known is
        // passed over together with the argument after it. A --runs that is not a number becomes 0
        // and is raised to 1.
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        if (option == "--tarvel")
            options.tarvel = value;
        else if (option == "--work")
            options.work = value;
        else if (option == "--runs")
            options.runs = std::max(1, std::atoi(value));
        else if (option == "--only")
            options.only = value;
        ++i;
    }
    if (options.tarvel.empty() || options.work.empty()) {
        std::fprintf(stderr, "usage: tarvel-line-bench --tarvel PATH --work DIR [--runs N] "
                             "[--only TEXT] [--trace]\n");
        return 2;
    }
    // Timers as exact as the kernel gives them: the pacing is to the microsecond.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    // An exception, such as a terminal that cannot be opened or a directory that cannot be made,
    // ends the bench with 1. Targets that are not met do not change the exit code; they show in
    // the table alone.
    try {
        Bench(options).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvel-line-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
