// emulate: the dialer emulator served on a pseudo-terminal or a serial device,
// its answers paced like a line of the given rate.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/dialer_channel.h"
#include "cli/signal_watcher.h"

#include "emulator/dialer_emulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <deque>
#include <filesystem>

namespace tarvel::cli {

namespace {

using namespace std::chrono_literals;

constexpr int kDefaultBaud = 9600;
// At 9600 baud this gives 960 bytes a second, which is the rate pace() keeps to.
constexpr int kBitsPerByte = 10; // start bit, 8 data bits, stop bit
// The cable file is looked at once per tick, so plugging or unplugging is noticed up to about 50
// ms late, and a file that is gone for less than a tick may not be noticed at all.
constexpr std::chrono::milliseconds kHousekeeping{50};

// The faults asked for on the command line, counted within each exchange:
// answer K is the answer to record (send) or frame (read) K, 0 the handshake.
struct FaultOptions {
    // In this group of optionals an empty one means the fault was not asked for. Zero cannot serve
    // for that, since answer 0 is the handshake.
    std::optional<int> damageEcho;
    std::optional<int> strayByte;
    std::optional<int> loseByte;
    std::optional<int> silentAfter;
    std::optional<int> dropAfter;
    double corrupt = 0.0;
    Noise noise = Noise::Byte;
    std::uint32_t randomStart = 1;

    // `exchangesBefore` counts the exchanges begun so far: each draws its damage from
    // numbers of its own, as noise on a real line never repeats itself.
    FaultScript scriptFor(Exchange exchange, std::uint32_t exchangesBefore) const {
        FaultScript script;
        if (damageEcho)
            script.damagedEchoes.push_back({*damageEcho, 1});
        if (strayByte)
            script.strayBytes.push_back({exchange, *strayByte});
        if (loseByte)
            script.lostBytes.push_back({exchange, *loseByte});
        // "After K" is turned into "from K + 1 on". With --silent-after 0 the handshake is still
        // answered and the silence begins at answer 1; --drop-after below counts the same way.
        if (silentAfter)
            script.silentFrom = AnswerPoint{exchange, *silentAfter + 1};
        if (dropAfter)
            script.dropLineAt = AnswerPoint{exchange, *dropAfter + 1};
        script.corruptedFraction = corrupt;
        script.noise = noise;
        // With --seed 5 the script set in the constructor starts at 5, the first exchange at 6 and
        // the second at 7, so the same seed repeats a whole session. The sum is unsigned and wraps
        // at its upper end. `cable` on the next line takes the seed alone and so stays the same
        // through all exchanges.
        script.randomStart = randomStart + exchangesBefore;
        script.cable = randomStart;
        return script;
    }
};

// Joins a channel to the emulator. Received bytes go one by one into the dialer, its answers queue
// in outgoing_, and a timer writes them out at the pace of the line, while a slower timer moves
// the dialer's clock, prints its reports and watches the cable file. Everything runs from Qt's
// event loop. The channel and the dialer are held by reference and must outlive the server.
class DialerServer final : public QObject {
public:
    // Without a cable file the dialer is on the cable from the start. With one it begins unplugged
    // even if the file is already there; the first housekeeping tick then plugs it in and loads
    // its memory by the usual path.
    DialerServer(DialerChannel& channel, DialerEmulator& dialer, FaultOptions faults, int baud,
                 std::optional<std::filesystem::path> memory, QString cable)
        : channel_(channel), dialer_(dialer), faults_(faults), baud_(baud),
          memory_(std::move(memory)), cable_(std::move(cable)), onCable_(cable_.isEmpty()) {
        clock_.start();
        dialer_.setFaults(faults_.scriptFor(Exchange::Send, 0));
        channel_.onReceived = [this](const Bytes& bytes) { received(bytes); };
        channel_.onConnected = [this](bool connected) {
            // A programmer that opens or closes the port starts afresh.
            outgoing_.clear();
            dialer_.reset();
            say(connected ? "programmer connected" : "programmer disconnected");
        };
        // At 9600 baud a byte lasts about 1.04 ms, so a coarse timer would be too loose for a 1 ms
        // tick. The pacer is not started here but by startPacing(), when there is something to
        // send.
        pacer_.setTimerType(Qt::PreciseTimer);
        pacer_.setInterval(1);
        connect(&pacer_, &QTimer::timeout, this, &DialerServer::pace);
        housekeeping_.setInterval(kHousekeeping);
        connect(&housekeeping_, &QTimer::timeout, this, [this] {
            // Time is moved on first, so that whatever the dialer does because of it, even with no
            // byte arriving, is told in this same tick.
            dialer_.advanceTo(now());
            tellReports();
            watchCable();
        });
        housekeeping_.start();
    }

private:
    std::chrono::milliseconds now() const { return std::chrono::milliseconds(clock_.elapsed()); }

    // With --cable, a dialer is on the cable while the file exists: each one
    // that appears is a new dialer, with the memory image the file names.
    void watchCable() {
        // One comparison covers both directions: there is nothing to do while the file's presence
        // agrees with onCable_, and any difference means a dialer has just come or gone.
        if (cable_.isEmpty() || QFileInfo::exists(cable_) == onCable_)
            return;
        onCable_ = !onCable_;
        // Answers still queued belong to the dialer that was there before and must not reach the
        // programmer after the change.
        outgoing_.clear();
        dialer_.reset();
        if (!onCable_) {
            say("dialer unplugged");
            return;
        }
        QFile file(cable_);
        // A file that cannot be opened gives an empty name, just as an empty first line does, and
        // the new dialer then starts with empty memory.
        const QString named = file.open(QIODevice::ReadOnly)
                                  ? QString::fromUtf8(file.readLine()).trimmed()
                                  : QString();
        // Forgetting the previous image keeps a send to the new dialer from being saved over the
        // old dialer's file.
        memory_.reset();
        dialer_.memory().clear();
        if (!named.isEmpty()) {
            // Set before the image is looked for and kept even if there is none yet, so a
            // completed send then writes the file for the first time.
            memory_ = std::filesystem::path(named.toStdU16String());
            try {
                std::error_code ec;
                if (std::filesystem::exists(*memory_, ec))
                    dialer_.memory() = MemoryImage::load(*memory_);
            } catch (const MemoryImageError& e) {
                say(e.what());
            }
        }
        say("dialer plugged in");
    }

    void received(const Bytes& bytes) {
        if (!onCable_)
            return; // nobody at the far end of the cable
        // Bytes are handed over singly because the dialer's state must be known before each one: a
        // chunk may hold the end of one exchange and the wake-up of the next.
        for (std::uint8_t byte : bytes) {
            // Each exchange gets the faults afresh, counted from its own handshake.
            const auto state = dialer_.state();
            const bool between = state == DialerEmulator::State::Idle ||
                                 state == DialerEmulator::State::SendComplete;
            // The wake-up values count only between exchanges, since within one the same value may
            // be plain data. The new script is set before the byte is received, so the faults
            // already cover the answer to the handshake.
            if (between && (byte == dialer::kSendWakeUp || byte == dialer::kReadWakeUp))
                dialer_.setFaults(faults_.scriptFor(
                    byte == dialer::kSendWakeUp ? Exchange::Send : Exchange::Read, exchanges_++));

            const std::uint8_t one[] = {byte};
            EmulatorAnswer answer = dialer_.receive(one, now());
            outgoing_.insert(outgoing_.end(), answer.bytes.begin(), answer.bytes.end());
            tellReports();
            // A dropped line takes queued answers with it, and the return abandons the rest of the
            // received chunk, which was sent over the line that is now gone.
            if (answer.lineDropped) {
                outgoing_.clear();
                dialer_.reset();
                channel_.drop();
                say("line dropped; serving again on " + channel_.where());
                return;
            }
        }
        startPacing();
    }

    void startPacing() {
        if (outgoing_.empty())
            return;
        // Rate 0 sends the whole queue at once. It also keeps the pacer from ever starting, which
        // pace() depends on because it divides by baud_.
        if (baud_ == 0) {
            channel_.write(Bytes(outgoing_.begin(), outgoing_.end()));
            outgoing_.clear();
            return;
        }
        if (!pacer_.isActive()) {
            // After a pause the schedule starts at the present; otherwise the idle time would
            // count as line time and the answer would leave in one burst. If the last byte sent
            // still occupies the line, the later time stands and the new one waits for it.
            nextByteAt_ = std::max(nextByteAt_, clock_.nsecsElapsed());
            pacer_.start();
        }
    }

    // Writes the bytes that a line of baud_ would have carried by now.
    void pace() {
        // In nanoseconds: 10 bits at 9600 baud make 1,041,666. At 115200 a byte takes 86,805, so
        // about 11 fall due per 1 ms tick and are written together.
        const qint64 byteTime = 1'000'000'000LL * kBitsPerByte / baud_;
        const qint64 t = clock_.nsecsElapsed();
        Bytes due;
        while (!outgoing_.empty() && nextByteAt_ <= t) {
            due.push_back(outgoing_.front());
            outgoing_.pop_front();
            // The step is added to the planned time and not to the present, so a late tick is made
            // up for by the next bytes and the average rate holds.
            nextByteAt_ += byteTime;
        }
        if (!due.empty())
            channel_.write(due);
        // An empty queue stops the timer, and startPacing() sets it going again with the next
        // answer. Bytes added while it runs are simply picked up from the queue.
        if (outgoing_.empty())
            pacer_.stop();
    }

    void tellReports() {
        // eventsTold_ and violationsTold_ remember how far the lists have been printed, so
        // frequent calls do not repeat an entry. This holds as long as the dialer only appends to
        // its lists.
        const auto& events = dialer_.events();
        for (; eventsTold_ < events.size(); ++eventsTold_)
            tell(events[eventsTold_]);
        const auto& violations = dialer_.violations();
        for (; violationsTold_ < violations.size(); ++violationsTold_)
            say("protocol fault: " + violations[violationsTold_].text);
    }

    void tell(const EmulatorEvent& event) {
        switch (event.kind) {
        case EmulatorEvent::SendStarted:
            say("send started");
            break;
        case EmulatorEvent::ReadStarted:
            say("read started");
            break;
        case EmulatorEvent::ReadCompleted:
            say("read completed");
            break;
        case EmulatorEvent::WentSilent:
            say("went silent, as told");
            break;
        case EmulatorEvent::LineDropped:
            say("dropping the line, as told");
            break;
        case EmulatorEvent::SendCompleted:
            if (!memory_) {
                say("send completed");
                break;
            }
            // A failed save is said on stderr and serving goes on, because the send itself did
            // complete for the programmer.
            try {
                dialer_.memory().save(*memory_);
                say("send completed; memory saved to " + memory_->string());
            } catch (const MemoryImageError& e) {
                say(std::string("send completed; ") + e.what());
            }
            break;
        }
    }

    static void say(const std::string& text) { writeErr("tarvel emulate: " + text + "\n"); }

    DialerChannel& channel_;
    DialerEmulator& dialer_;
    FaultOptions faults_;
    // Starts at 1 because the constructor has already used number 0 for the script that is in
    // place before the first wake-up.
    std::uint32_t exchanges_ = 1;
    int baud_;
    std::optional<std::filesystem::path> memory_;
    QString cable_;
    // Must stay declared below cable_, from which the constructor initializes it.
    bool onCable_;
    QElapsedTimer clock_;
    std::deque<std::uint8_t> outgoing_;
    QTimer pacer_;
    // On the scale of clock_, in nanoseconds: the moment from which the next byte may be written.
    qint64 nextByteAt_ = 0;
    QTimer housekeeping_;
    std::size_t eventsTold_ = 0;
    std::size_t violationsTold_ = 0;
};

std::optional<int> answerNumber(const QCommandLineParser& parser, const char* option, int first,
                                int last) {
    const auto value = wholeNumber(parser, option, first, last);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// The command's options, in the order its help lists them.
struct EmulateOptions {
    const QCommandLineOption pty{"pty",
                                 "Serve on a new pseudo-terminal; LINK becomes a symbolic "
                                 "link to it, removed on exit.",
                                 "LINK"};
    const QCommandLineOption port{"port", "Serve on a serial device (null-modem cable).", "DEVICE"};
    const QCommandLineOption memory{"memory",
                                    "Memory image: loaded at start, saved after each "
                                    "completed send.",
                                    "FILE"};
    const QCommandLineOption baud{"baud",
                                  "Pace answers like a line of this rate (default 9600; "
                                  "0: as fast as possible).",
                                  "N"};
    const QCommandLineOption damageEcho{"damage-echo", "Damage the echo of send record K once.",
                                        "K"};
    const QCommandLineOption strayByte{"stray-byte", "Send a stray byte after answer K.", "K"};
    const QCommandLineOption loseByte{"lose-byte", "Drop one byte of answer K.", "K"};
    const QCommandLineOption silentAfter{"silent-after", "Fall silent after answer K.", "K"};
    const QCommandLineOption dropAfter{"drop-after", "Drop the line after answer K.", "K"};
    const QCommandLineOption corrupt{"corrupt", "Damage this fraction (0 to 1) of answer bytes.",
                                     "RATE"};
    const QCommandLineOption cable{
        "cable",
        "Put a dialer on the cable only while FILE exists. Each time it appears a new dialer "
        "is there, with the memory image FILE's first line names (empty when none).",
        "FILE"};
    const QCommandLineOption noise{
        "noise",
        "How --corrupt damages a byte, KIND being: 'byte' replaces "
        "it (the default), 'bit' flips one of its bits, 'burst' replaces "
        "2 to 6 bytes from it on, 'same-bit' flips its highest bit, "
        "'low-bits' one of its two lowest, 'records' one of its bits "
        "with a tenth of the answers ten times as often as the rest.",
        "KIND"};
    // The option's name is fixed by the command's interface.
    const QCommandLineOption randomStart{"seed", "Start of the random numbers for --corrupt.", "N"};

    // This list is what the parser gets to know. A new option needs an entry here as well as a
    // member, or it is refused as unknown.
    QList<QCommandLineOption> all() const {
        return {pty,         port,      memory,  baud,  damageEcho,  strayByte, loseByte,
                silentAfter, dropAfter, corrupt, noise, randomStart, cable};
    }
};

FaultOptions faultsOf(const QCommandLineParser& parser, const EmulateOptions& o) {
    FaultOptions faults;
    // Begins at 1 because it counts the echoes of records, and the handshake, answer 0, is none.
    // The four below apply to sends and reads alike and may name the handshake.
    faults.damageEcho = answerNumber(parser, "damage-echo", 1, dialer::kSendRecords);
    faults.strayByte = answerNumber(parser, "stray-byte", 0, dialer::kReadFrames);
    faults.loseByte = answerNumber(parser, "lose-byte", 0, dialer::kReadFrames);
    faults.silentAfter = answerNumber(parser, "silent-after", 0, dialer::kReadFrames);
    faults.dropAfter = answerNumber(parser, "drop-after", 0, dialer::kReadFrames);
    if (parser.isSet(o.corrupt)) {
        bool ok = false;
        faults.corrupt = parser.value(o.corrupt).toDouble(&ok);
        if (!ok || faults.corrupt < 0 || faults.corrupt > 1)
            throw UsageError{"--corrupt takes a fraction from 0 to 1."};
    }
    if (parser.isSet(o.noise)) {
        const auto named = noiseNamed(parser.value(o.noise).toStdString());
        if (!named)
            throw UsageError{"--noise takes bit, byte, burst, same-bit, low-bits or records."};
        faults.noise = *named;
    }
    // Without --seed the start is 1, so runs with the same options draw the same damage. The upper
    // limit is the largest 32-bit value, which the cast therefore keeps whole.
    faults.randomStart = static_cast<std::uint32_t>(
        wholeNumber(parser, o.randomStart.names().constFirst(), 0, 0xFFFFFFFFLL).value_or(1));
    return faults;
}

// The memory image --memory names, loaded into `dialer` when the file is there.
std::optional<std::filesystem::path> loadMemory(const QCommandLineParser& parser,
                                                const EmulateOptions& o, DialerEmulator& dialer) {
    if (!parser.isSet(o.memory))
        return std::nullopt;
    std::filesystem::path image(parser.value(o.memory).toStdU16String());
    std::error_code ec;
    // A missing image is no error: the dialer starts with empty memory, and the path is returned
    // all the same so that the first completed send can be saved there.
    if (std::filesystem::exists(image, ec)) {
        try {
            dialer.memory() = MemoryImage::load(image);
        } catch (const MemoryImageError& e) {
            // At start-up a damaged image ends the command, whereas watchCable() only reports one,
            // since by then the server is already running.
            throw CommandFailure{e.what(), "Fix the file or give another --memory."};
        }
    }
    return image;
}

// The pseudo-terminal or the serial device the dialer is served on.
std::unique_ptr<DialerChannel> openChannel(const QCommandLineParser& parser,
                                           const EmulateOptions& o) {
    if (parser.isSet(o.pty))
        return std::make_unique<PtyChannel>(parser.value(o.pty).toStdString());
    // Reached without --pty, so --port is set: runEmulate has made sure that exactly one of the
    // two was given.
    auto serial = std::make_unique<SerialChannel>(parser.value(o.port).toStdString());
    serial->onLost = [] {
        report("The serial device went away.", "Check the adapter and start again.");
        // Ends the event loop, so that runEmulate returns kFailure from exec() and its objects are
        // destroyed in the normal way.
        QCoreApplication::exit(kFailure);
    };
    return serial;
}

} // namespace

int runEmulate(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for a dialer until Ctrl+C. Fault options count the answers of each exchange: "
        "answer K answers record (send) or frame (read) K, answer 0 is the handshake.");
    const EmulateOptions o;
    parser.addOptions(o.all());
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;

    // Equal answers mean that both options were given or neither, and both cases are wrong.
    if (parser.isSet(o.pty) == parser.isSet(o.port))
        throw UsageError{"Give either --pty LINK or --port DEVICE."};
    const FaultOptions faults = faultsOf(parser, o);
    const int rate =
        static_cast<int>(wholeNumber(parser, "baud", 0, 4'000'000).value_or(kDefaultBaud));
    DialerEmulator dialer;
    // Loaded before the channel is opened, so an unreadable image is reported before any
    // programmer can connect.
    const std::optional<std::filesystem::path> image = loadMemory(parser, o, dialer);

    SignalWatcher watcher;
    const std::unique_ptr<DialerChannel> channel = openChannel(parser, o);
    if (parser.isSet(o.cable) && parser.isSet(o.memory))
        throw UsageError{"Give either --memory FILE or --cable FILE."};
    // Declared after the dialer and the channel so that it is destroyed before them, since it
    // refers to both.
    DialerServer server(*channel, dialer, faults, rate, image, parser.value(o.cable));
    // Stopping the stand-in is how it is meant to end.
    QObject::connect(&watcher, &SignalWatcher::interrupted,
                     [] { QCoreApplication::exit(kSuccess); });
    writeErr("tarvel emulate: serving a dialer on " + channel->where() + "; Ctrl+C ends.\n");
    return QCoreApplication::exec();
}

} // namespace tarvel::cli
