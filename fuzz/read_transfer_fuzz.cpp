// The read path with the decoder fed arbitrary bytes in virtual time, through a
// Session over a line whose far end is the fuzzer. The input picks the form to
// start from and then a script of events: arbitrary bytes, handshake answers,
// answer frames at any address, whole SMS texts in chunks, time passing, write
// failures, Cancel, the line lost. Checked throughout:
//  - only wake-up bytes go out before the handshake, then only acknowledgements,
//    at most one per receive event, each for exactly 18 bytes of answer frame;
//  - after every event the list rule holds, every field value fits what its
//    frame can carry, each radio pair has one member set, the texts a read never
//    reaches keep their values and the text being assembled stays within 160;
//  - the transfer ends once, with the outcome its cause calls for, and a silent
//    dialer ends it within 2 s: it never hangs.

#include "fuzz/fuzz_harness.h"
#include "link/address_list.h"
#include "link/answer_fields.h"
#include "link/read_transfer.h"
#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <random>

using namespace tarvel;
using namespace tarvel::fuzzing;

namespace {

// Keeps its own account of the conversation and compares it with the session's as the script runs.
// ReadRun turns fuzzer input into events: bytes go in through deliver, virtual time through pass,
// and whatever the session writes comes back into written through the line's hook, possibly while
// one of those calls is still running. The counters therefore have to be up to date before the
// session is called. Between events checkForm looks at the configuration; at the end
// finishSilently lets time run until the transfer is over and hands the result to checkOutcome.
constexpr std::size_t kPhoneCarrier = 14; // length bytes 1 to 14
constexpr std::size_t kTextCarrier = 160;

// An empty string passes, because all_of holds over no characters, so callers check the length
// themselves.
bool isUpperHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}

// What a value written by a read can be, field by field, whatever the frames.
void checkCarriers(const Configuration& config, FieldId id) {
    const FieldSpec& f = catalogue::spec(id);
    const std::string& v = config.text(id);
    switch (f.kind) {
    case FieldKind::PhoneNumber:
        require(v.size() <= kPhoneCarrier,
                [&] { return f.name + " holds " + std::to_string(v.size()); });
        break;
    case FieldKind::SmsText:
        require(v.size() <= kTextCarrier,
                [&] { return f.name + " holds " + std::to_string(v.size()); });
        break;
    case FieldKind::TwoDigitCode:
        require((v.empty() || v.size() == 2) && isUpperHex(v),
                [&] { return f.name + " holds '" + v + "'"; });
        break;
    case FieldKind::FourDigitCode:
        require((v.empty() || v.size() == 4) && isUpperHex(v),
                [&] { return f.name + " holds '" + v + "'"; });
        break;
    case FieldKind::Number:
        // The order of the conditions matters: a non-empty value makes v[0] valid, and at most
        // three characters, all digits, keep stoi from throwing. "0" and "255" pass, "007" fails
        // for its leading zero and "256" for its value.
        require(
            !v.empty() && v.size() <= 3 && (v == "0" || v[0] != '0') &&
                std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                std::stoi(v) <= 255,
            [&] { return f.name + " holds '" + v + "'"; });
        break;
    case FieldKind::RadioMember:
        // Setting one member clears the other after it: checked per event.
        break;
    }
}

// A list fills from the front, and an entry is enabled exactly when the one before it holds a
// number. With "123", "", "" the second entry must be enabled and the third disabled; "123", "",
// "456" breaks the rule. Every list needs at least one entry, since entries[0] is read
// unconditionally.
void checkListRule(const Configuration& config) {
    for (const NumberList& list : catalogue::numberLists()) {
        bool emptySeen = false;
        require(config.isEnabled(list.entries[0]),
                [&] { return list.prefix + " entry 1 disabled"; });
        for (std::size_t n = 0; n < list.entries.size(); ++n) {
            const bool empty = config.text(list.entries[n]).empty();
            require(!emptySeen || empty, [&] {
                return catalogue::spec(list.entries[n]).name +
                       " holds a number after an empty entry";
            });
            emptySeen = emptySeen || empty;
            if (n + 1 < list.entries.size())
                require(config.isEnabled(list.entries[n + 1]) == !empty, [&] {
                    return catalogue::spec(list.entries[n + 1]).name + " enabled against the rule";
                });
        }
    }
}

// Plays one input as one read. An instance serves a single run, since nothing sets the clock, the
// flags or the recorded result back.
class ReadRun {
public:
    explicit ReadRun(FuzzedDataProvider& input) : input_(input) {}

    void run() {
        config_ = input_.ConsumeBool() ? fullConfiguration() : Configuration();
        // These texts are copied before the read starts, so that checkForm has the starting values
        // to compare with even after a read that ends done.
        for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
            const FieldSpec& f = catalogue::spec(id);
            if (f.hidden && f.kind == FieldKind::SmsText)
                unreached_.emplace_back(id, config_.text(id));
        }
        // Added once the starting values are in place, so checkCarriers judges what is set from
        // here on and not the starting form.
        config_.addObserver([this](FieldId id, Configuration::Change change) {
            if (change == Configuration::Change::Value)
                checkCarriers(config_, id);
        });
        TransferOptions options;
        // When no limit is set, the wake-up may go on without end, and finishSilently has to
        // cancel it.
        if (input_.ConsumeBool())
            options.wakeUpLimit =
                std::chrono::milliseconds(input_.ConsumeIntegralInRange(1, 20000));
        options_ = options;
        ReadOptions read;
        read.passes = input_.ConsumeIntegralInRange(1, ReadOptions::kMostPasses);
        before_ = config_;

        // Hooked up before startRead, so that a write made while starting is checked and counted
        // too.
        line_.onWrite = [this](const Bytes& bytes, bool refused) { written(bytes, refused); };
        session_.startRead("fuzz", config_, options, read);
        while (input_.remaining_bytes() > 0 && session_.running()) {
            event();
            checkForm();
        }
        finishSilently();
        checkForm();
    }

private:
    // An event that uses up the input still completes: ranges then give their minimum and byte
    // vectors come back short or empty, which is why fixed-size data is resized before use.
    void event() {
        switch (input_.ConsumeIntegralInRange(0, 10)) {
        case 0:
            // Up to 24 bytes gives parts of an 18-byte frame, a whole one, or one with up to six
            // bytes too many.
            deliver(input_.ConsumeBytes<std::uint8_t>(input_.ConsumeIntegralInRange(1, 24)));
            break;
        case 1: {
            Bytes answer = input_.ConsumeBytes<std::uint8_t>(16);
            answer.resize(16);
            // Fills bytes 9 to 13, as the end of the range is exclusive. The resize above keeps
            // the range inside the vector when the input ran short.
            std::fill(answer.begin() + 9, answer.begin() + 14, ReadTransfer::kWakeUpByte);
            deliver(answer);
            break;
        }
        case 2:
            deliver(frame(address(), input_.ConsumeBytes<std::uint8_t>(16)));
            break;
        case 3: {
            const Bytes whole = frame(address(), input_.ConsumeBytes<std::uint8_t>(16));
            // Cuts the frame into pieces that arrive as separate events: a = 5 and b = 12 give 5,
            // 7 and 6 bytes. With a equal to b the middle piece is empty, and with b = 18 the last
            // one is; deliver ignores empty pieces.
            const auto a = input_.ConsumeIntegralInRange<std::size_t>(1, kFrameSize - 1);
            const auto b = input_.ConsumeIntegralInRange<std::size_t>(a, kFrameSize);
            deliver(Bytes(whole.begin(), whole.begin() + static_cast<long>(a)));
            deliver(
                Bytes(whole.begin() + static_cast<long>(a), whole.begin() + static_cast<long>(b)));
            deliver(Bytes(whole.begin() + static_cast<long>(b), whole.end()));
            break;
        }
        case 4:
            text();
            break;
        case 5:
            pass(std::chrono::milliseconds(input_.ConsumeIntegralInRange(0, 3000)));
            break;
        case 6:
            // Holds for one write, after which the line goes back to Whole. As writes here are one
            // byte long, Short reports 0 bytes taken, just as Nothing does.
            line_.nextWrite = input_.PickValueInArray(
                {WriteMode::Whole, WriteMode::Nothing, WriteMode::Short, WriteMode::Refused});
            break;
        case 7:
            cancelled_ = true;
            session_.cancel();
            break;
        case 8:
            lost_ = true;
            line_.lose();
            break;
        case 9:
            // Moves the clock to the very instant the timer falls due, which a random span would
            // seldom hit.
            if (recorder_.deadline)
                pass(*recorder_.deadline - now_);
            break;
        case 10: {
            // A run of frames in record order with made-up data, so that inputs
            // reach the end of a read.
            std::minstd_rand made(input_.ConsumeIntegral<std::uint32_t>());
            const int count = input_.ConsumeIntegralInRange(1, ReadTransfer::kFrameCount);
            for (int i = 0; i < count && session_.running(); ++i) {
                Bytes data(16);
                for (auto& b : data)
                    b = static_cast<std::uint8_t>(made() >> 8);
                deliver(frame(
                    uConst::AddressList[static_cast<std::size_t>(i) % uConst::kRecordCount], data));
                // Checked after each frame, because run checks once per event and this event may
                // hold hundreds of frames.
                checkForm();
            }
            break;
        }
        }
    }

    // Mostly near the addresses the decoder routes, sometimes anywhere.
    std::uint16_t address() {
        if (input_.ConsumeBool())
            return input_.ConsumeIntegral<std::uint16_t>();
        // Here k counts records from 1. The shift of up to 64 either way also gives addresses
        // between and beyond the records, and the cast wraps the sum to 16 bits.
        const auto k = input_.ConsumeIntegralInRange<std::size_t>(1, uConst::kRecordCount);
        const int shift = input_.ConsumeIntegralInRange(-0x40, 0x40);
        return static_cast<std::uint16_t>(uConst::addressOf(k) + shift);
    }

    // Pads or cuts the data to 16 bytes and puts the address in front, high byte first: 0x6110
    // becomes 0x61, 0x10, for 18 bytes in all.
    static Bytes frame(std::uint16_t address, Bytes data) {
        data.resize(16);
        Bytes bytes{static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    }

    // One SMS text as the dialer sends it: chunk 0 with the length, then chunks
    // 1 to L div 16, sometimes with one of them left out.
    void text() {
        const auto family = input_.ConsumeIntegralInRange<std::uint16_t>(0, 15);
        const auto length = input_.ConsumeIntegral<std::uint8_t>();
        // Chunks count from 1, so -1 and 0 leave nothing out, and neither does a number above
        // length / 16.
        const int skipped = input_.ConsumeIntegralInRange(-1, 10);
        const std::uint16_t base = static_cast<std::uint16_t>(0x6000 + 0x100 * family);
        Bytes first = input_.ConsumeBytes<std::uint8_t>(15);
        first.resize(15);
        first.insert(first.begin(), length);
        deliver(frame(base, first));
        // Chunk 0 carries 15 characters and the others 16, so a length of 31 needs one more chunk
        // and 160 needs ten. Lengths up to 255 are sent on purpose past the 160 limit; their 15
        // chunks still end at base + 0xF0, inside the same family.
        for (int k = 1; k <= length / 16 && session_.running(); ++k) {
            // Taken from the input even for the chunk left out, so that the chunks after it keep
            // their contents.
            Bytes chunk = input_.ConsumeBytes<std::uint8_t>(16);
            if (k != skipped)
                deliver(frame(static_cast<std::uint16_t>(base + 16 * k), chunk));
        }
    }

    // Gives null when the session has no transfer or one of another type; syncPass accepts that.
    const ReadTransfer* transfer() const {
        return dynamic_cast<const ReadTransfer*>(session_.transfer());
    }

    // A new pass counts its acknowledgements afresh.
    void syncPass() {
        // The transfer moves to its next pass on its own, so this is called around every step that
        // could cause it. If two passes went by between calls, the check below would fail.
        const ReadTransfer* read = transfer();
        if (!read || read->pass() == pass_)
            return;
        require(read->pass() == pass_ + 1, "a pass left out");
        // The 336 are the handshake and 335 records.
        require(acks_ == ReadTransfer::kProgressMaximum,
                "a new pass before the 336th acknowledgement");
        pass_ = read->pass();
        acks_ = 0;
        sinceAck_ = 0;
    }

    void deliver(const Bytes& bytes) {
        // Bytes that cannot reach the session must not be counted, or the counters would run ahead
        // of what it has seen.
        if (bytes.empty() || !line_.isOpen() || !session_.running())
            return;
        syncPass();
        acksThisEvent_ = 0;
        // Counted before the line delivers, because the acknowledgement these bytes earn may be
        // written during the delivery, and written checks it against these counters.
        sinceTick_ += bytes.size();
        if (acks_ > 0 && sinceAck_ == 0)
            frameFrom_ = now_;
        sinceAck_ += bytes.size();
        if (acks_ > 0)
            quietFrom_ = now_;
        line_.deliver(bytes);
        require(acksThisEvent_ <= 1, "two acknowledgements for one receive event");
        syncPass();
        // Skipped when acks_ is 0, which is the case during the wake-up and just after syncPass
        // has begun a new pass.
        if (session_.running() && acks_ > 0)
            require(session_.transfer()->view().progress == acks_,
                    "the progress is not the count of acknowledgements");
    }

    void pass(std::chrono::milliseconds span) {
        // A negative span counts as zero, so the clock never runs backwards.
        now_ += std::max(span, std::chrono::milliseconds(0));
        if (recorder_.deadline && *recorder_.deadline <= now_)
            session_.advance();
        syncPass();
        // One advance must deal with everything that is due; a deadline left behind would mean a
        // timer that was missed.
        require(!recorder_.deadline || *recorder_.deadline > now_,
                "a deadline left in the past after advance");
    }

    void written(const Bytes& bytes, bool refused) {
        require(bytes.size() == 1,
                [&] { return "a write of " + std::to_string(bytes.size()) + " bytes"; });
        // The first write of a new pass may come before anything else has noticed the pass;
        // without this its wake-up byte would be held against the old pass's acknowledgements.
        syncPass();
        if (bytes[0] == ReadTransfer::kWakeUpByte) {
            require(acks_ == 0, "a wake-up byte after the handshake was acknowledged");
            sinceTick_ = 0;
            return;
        }
        require(bytes[0] == ReadTransfer::kAckByte, "a byte other than 0x60 or 0x1F");
        if (acks_ == 0)
            require(sinceTick_ >= 16, "a handshake acknowledged before its 16th byte");
        else
            require(sinceAck_ >= kFrameSize ||
                        (sinceAck_ > 0 && now_ - frameFrom_ >= ReadTransfer::kFrameTimeout),
                    [&] {
                        return "a frame acknowledged after " + std::to_string(sinceAck_) + " bytes";
                    });
        // Counted before the refusal is looked at, so a second attempt within one receive event
        // fails the check even if the line refused it.
        ++acksThisEvent_;
        if (refused)
            return;
        ++acks_;
        // Starts the next frame from zero: of 24 bytes delivered at once, the six after the frame
        // do not count towards the next one.
        sinceAck_ = 0;
        quietFrom_ = now_;
    }

    void checkForm() {
        // Covers reads that failed or were cancelled as well as those still running: the form may
        // differ from its starting state only after Done.
        if (session_.running() || !recorder_.result || recorder_.result->outcome != Outcome::Done)
            require(config_ == before_, "the configuration changed before the read was verified");
        checkListRule(config_);
        for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
            const FieldSpec& f = catalogue::spec(id);
            if (f.kind == FieldKind::RadioMember)
                require(config_.isChecked(id) != config_.isChecked(*f.partner),
                        [&] { return f.name + " and its partner are not one of two"; });
        }
        for (const auto& [field, before] : unreached_) {
            // The lambda below captures this copy, since C++17 does not let a lambda capture a
            // structured binding.
            const FieldId id = field;
            require(config_.text(id) == before,
                    [&] { return catalogue::spec(id).name + " changed by a read"; });
        }
    }

    void finishSilently() {
        const TimePoint silentFrom = now_;
        const bool reading = session_.running() && acks_ > 0;
        // Each step jumps to the next deadline, so waiting costs no real time. The bound turns a
        // transfer that keeps setting deadlines into a reported failure instead of an endless
        // loop.
        for (int step = 0; step < 1000 && session_.running(); ++step) {
            if (recorder_.deadline) {
                pass(*recorder_.deadline - now_);
            } else {
                require(acks_ == 0 && session_.transfer()->view().cancelVisible,
                        "a transfer with nothing due that is past the wake-up");
                cancelled_ = true;
                session_.cancel();
            }
            // With no wake-up limit, deadlines may keep coming for as long as nobody answers, so
            // after step 80 the run cancels as a user would.
            if (!options_.wakeUpLimit && acks_ == 0 && step > 80 && session_.running()) {
                cancelled_ = true;
                session_.cancel();
            }
        }
        require(recorder_.result.has_value(), "the transfer never ended");
        require(!session_.running() && !line_.isOpen(), "the port stays open after the end");
        // acks_ is tested again because a new pass may have begun during the silence, and its
        // wake-up follows other limits. The sum allows for a partial frame timing out first and
        // its acknowledgement starting the silence afresh.
        if (reading && acks_ > 0)
            require(now_ - silentFrom <= ReadTransfer::kFrameTimeout +
                                             ReadTransfer::kSilenceTimeout +
                                             ReadTransfer::kSettleTime,
                    "a silent dialer was waited for too long");
        checkOutcome(*recorder_.result);
    }

    void checkOutcome(const TransferResult& result) {
        switch (result.outcome) {
        case Outcome::Done:
            require(acks_ == ReadTransfer::kProgressMaximum,
                    "done before the 336th acknowledgement");
            // A position may stay unconfirmed only where every copy writes nothing.
            for (std::size_t p : transfer()->agreement().unconfirmed())
                for (const AnswerFrame& copy : transfer()->agreement().copiesAt(p))
                    require(readWritesNothing(static_cast<std::uint16_t>(copy[0] << 8 | copy[1])),
                            "done with a position unconfirmed that names a field");
            break;
        case Outcome::Cancelled:
            require(cancelled_, "cancelled without Cancel");
            break;
        case Outcome::Failed:
            switch (result.failure.reason) {
            case FailureReason::NoAnswer:
                // The clock starts at 0 and the read starts before it moves, so now_ is also the
                // time since the start and can be compared with the limit directly.
                require(acks_ == 0 && options_.wakeUpLimit && now_ >= *options_.wakeUpLimit,
                        "no answer reported early or after the handshake");
                break;
            case FailureReason::AnswersStopped:
                require(acks_ > 0 && now_ - quietFrom_ >= ReadTransfer::kSilenceTimeout,
                        "answers stopped reported while they came");
                // The first acknowledgement belongs to the handshake, so 101 of them mean 100
                // records. The leading space keeps "5 of 335" from matching inside "15 of 335".
                require(result.failure.message.find(" " + std::to_string(acks_ - 1) + " of 335") !=
                            std::string::npos,
                        "the failure counts other records: " + result.failure.message);
                break;
            case FailureReason::AnswersOutOfStep:
                require(acks_ == ReadTransfer::kProgressMaximum && sinceAck_ > 0 &&
                            transfer()->agreement().passes() == 0,
                        "out of step reported without a byte after the last acknowledgement "
                        "of a single pass");
                break;
            case FailureReason::AnswersUnconfirmed:
            case FailureReason::AnswersChanged:
            case FailureReason::AnswersUnreadable:
                require(acks_ == ReadTransfer::kProgressMaximum &&
                            !transfer()->agreement().complete(),
                        "unconfirmed reported before the last pass ended, or with every "
                        "position confirmed");
                break;
            case FailureReason::LineLost:
                require(lost_, "line lost reported while the line was there");
                break;
            default:
                broken("a read failed for a send's reason: " + result.failure.message);
            }
            break;
        }
    }

    FuzzedDataProvider& input_;
    TimePoint now_{0};
    FuzzLine line_;
    Recorder recorder_;
    // Declared after the clock, line and recorder it is built from, so they exist before it and
    // outlive it. It reads time through now_, which moves only in pass.
    Session session_{line_, recorder_, [this] { return now_; }};
    Configuration config_;
    TransferOptions options_;
    std::vector<std::pair<FieldId, std::string>> unreached_;
    int acks_ = 0;          // acknowledgements the line took
    int acksThisEvent_ = 0; // attempts, refused ones too
    // Bytes delivered since the last wake-up byte; a handshake needs 16 of them.
    std::size_t sinceTick_ = 0;
    // Bytes delivered since the last acknowledgement the line took or the start of the pass.
    std::size_t sinceAck_ = 0;
    TimePoint quietFrom_{0}; // last byte or acknowledgement while reading
    TimePoint frameFrom_{0}; // first byte of the frame under way
    int pass_ = 1;
    Configuration before_;
    bool cancelled_ = false;
    bool lost_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // A fresh ReadRun for each input keeps runs independent, so a saved input gives the same
    // result when replayed alone. It holds a reference to input, which must outlive it.
    ReadRun(input).run();
    return 0;
}
