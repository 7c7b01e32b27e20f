#include "link/pass_agreement.h"

#include "link/device_map.h"
#include "link/record_fit.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <map>
#include <string_view>

namespace tarvel {
namespace {

constexpr std::size_t kFirstChunkCharacters = 15;
constexpr int kLongestText = 175; // what eleven chunks carry
constexpr int kTextKept = 160;    // what the read keeps of a text
constexpr int kLastChunk = 10;    // the last chunk a read takes
constexpr std::string_view kPhoneCharacters = "0123456789+*#";

std::uint16_t addressOf(const AnswerFrame& frame) {
    return static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
}

const std::bitset<0x10000>& mapAddresses() {
    static const std::bitset<0x10000> addresses = [] {
        std::bitset<0x10000> all;
        for (const MapRecord& r : kDeviceMap)
            all.set(r.address);
        return all;
    }();
    return addresses;
}

// The addresses of the records a read routes: one lost on the way, at a
// position whose frame writes nothing, would leave its fields unread.
const std::vector<std::uint16_t>& routedAddresses() {
    static const std::vector<std::uint16_t> addresses = [] {
        std::vector<std::uint16_t> all;
        for (const MapRecord& r : kDeviceMap)
            if (r.read)
                all.push_back(r.address);
        std::sort(all.begin(), all.end());
        return all;
    }();
    return addresses;
}

// Whether a read takes anything from this field-writing address at all.
bool writesField(std::uint16_t address) {
    return !readWritesNothing(address);
}

// The frame's bytes (from 0) that a read takes values from, given the length
// of its text when it is a later chunk (nullopt when unknown).
std::vector<std::size_t> usedBytes(const AnswerFrame& frame, const ReadRoute& route,
                                   std::optional<int> textLength) {
    std::vector<std::size_t> used;
    const auto range = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            used.push_back(from + i);
    };
    const int length = frame[2];
    switch (route.kind) {
    case ReadRoute::Kind::Number:
        if (route.field.empty())
            break;
        used.push_back(2);
        if (length >= 1 && length <= 14)
            range(3, static_cast<std::size_t>(length));
        break;
    case ReadRoute::Kind::Codes:
        range(2, 16);
        break;
    case ReadRoute::Kind::Timing:
        used = {3, 4, 16, 17};
        break;
    case ReadRoute::Kind::Text:
        if (route.index == 0) {
            used.push_back(2);
            range(3,
                  std::min<std::size_t>(static_cast<std::size_t>(length), kFirstChunkCharacters));
        } else if (route.index >= 1 && route.index <= kLastChunk) {
            int count = 16;
            if (textLength) {
                const int kept = std::min(*textLength, kTextKept);
                count = *textLength < 16 ? 0 : std::clamp(kept - 16 * route.index + 1, 0, 16);
            }
            range(2, static_cast<std::size_t>(count));
        }
        // Chunks before the first or past the last are taken only while a text
        // is under assembly, which the dialer's order never leaves open there.
        break;
    case ReadRoute::Kind::Ignored:
        break;
    }
    return used;
}

// How often each value came in one byte of a position's copies.
using Tally = std::vector<std::pair<std::uint8_t, int>>;

// The copies of one position taken byte by byte: each byte the value most
// copies carry (ties marked, and the lower value kept).
struct Majority {
    AnswerFrame frame{};
    std::bitset<kFrameSize> tied;
    std::array<Tally, kFrameSize> tallies;
    int support = 0; // copies that carry the majority's address
};

Majority majorityOf(const std::vector<const AnswerFrame*>& copies) {
    Majority m;
    for (std::size_t b = 0; b < kFrameSize; ++b) {
        Tally& tally = m.tallies[b];
        for (const AnswerFrame* copy : copies) {
            const std::uint8_t x = (*copy)[b];
            const auto it = std::find_if(tally.begin(), tally.end(),
                                         [x](const auto& entry) { return entry.first == x; });
            if (it == tally.end())
                tally.emplace_back(x, 1);
            else
                ++it->second;
        }
        int most = 0;
        for (const auto& [value, count] : tally) {
            if (count > most) {
                most = count;
                m.frame[b] = value;
                m.tied.reset(b);
            } else if (count == most) {
                m.tied.set(b);
                m.frame[b] = std::min(m.frame[b], value);
            }
        }
    }
    for (const AnswerFrame* copy : copies)
        m.support += (*copy)[0] == m.frame[0] && (*copy)[1] == m.frame[1];
    return m;
}

// The chance that a byte sent as y comes as x, up to a factor common to all.
struct Odds {
    double same;   // 1 - q
    double oneBit; // one given bit flipped
    double other;  // one given other value
    double of(std::uint8_t x, std::uint8_t y) const {
        if (x == y)
            return same;
        return std::popcount(static_cast<unsigned>(x ^ y)) == 1 ? oneBit : other;
    }
};

// The odds that the byte was sent as v rather than f, given the values its
// copies came with.
double oddsOf(const Tally& tally, std::uint8_t v, std::uint8_t f, const Odds& odds) {
    double r = 1;
    for (const auto& [x, count] : tally)
        r *= std::pow(odds.of(x, v) / odds.of(x, f), count);
    return r;
}

// Summed over the values that leave a frame the dialer could hold and the
// read would take otherwise, and over every other value.
struct ByteOdds {
    double plausible = 0;
    double any = 0;
};

// What a number slot's frame gives its field: the digits, or nothing for the
// lengths 0, 15 and past it.
std::string_view numberValue(const AnswerFrame& frame) {
    const int length = frame[2];
    if (length < 1 || length > static_cast<int>(kLongestNumber))
        return {};
    return {reinterpret_cast<const char*>(frame.data() + 3), static_cast<std::size_t>(length)};
}

// The odds of every other value of byte b of frame f, as the copies' values in
// that byte give them. A value counts toward `plausible` when it leaves a frame
// the dialer could hold that the read takes otherwise: a number's length that
// still gives no number (0, 15 and past) reads as f does. The values one bit
// from f's or from a value some copy carries are weighed one by one, and so
// is every value of a length byte; any other value v is as likely as f only
// if the copies of f were damaged into f, (other/same) per copy of f, while a
// copy with a third value w favours v no more than f, w being no nearer to v
// than to f.
ByteOdds byteOdds(const AnswerFrame& f, std::size_t b, const Tally& tally, const Odds& odds,
                  const ReadRoute& route) {
    const std::uint8_t value = f[b];
    const bool number = route.kind == ReadRoute::Kind::Number;
    const bool length =
        b == 2 && (number || (route.kind == ReadRoute::Kind::Text && route.index == 0));
    std::bitset<256> near;
    const auto around = [&](std::uint8_t x) {
        for (int bit = 0; bit < 8; ++bit)
            near.set(static_cast<std::uint8_t>(x ^ (1u << bit)));
    };
    around(value);
    int copiesOfF = 0;
    for (const auto& [x, count] : tally) {
        if (x == value) {
            copiesOfF = count;
            continue;
        }
        near.set(x);
        around(x);
    }
    if (length)
        near.set();
    near.reset(value);
    ByteOdds result;
    for (unsigned v = 0; v < 256; ++v) {
        if (!near.test(v))
            continue;
        const double r = oddsOf(tally, static_cast<std::uint8_t>(v), value, odds);
        result.any += r;
        AnswerFrame g = f;
        g[b] = static_cast<std::uint8_t>(v);
        if (number && numberValue(g) == numberValue(f))
            continue;
        if (plausibleFrame(g))
            result.plausible += r;
    }
    const double rest =
        static_cast<double>(255 - near.count()) * std::pow(odds.other / odds.same, copiesOfF);
    result.plausible += rest;
    result.any += rest;
    return result;
}

} // namespace

bool plausibleFrame(const AnswerFrame& frame) {
    const std::uint16_t address = addressOf(frame);
    if ((address & 0xF) != 0)
        return false;
    if (!mapAddresses().test(address) && !readWritesNothing(address))
        return false;
    const ReadRoute route = readRoute(address);
    const int length = frame[2];
    if (route.kind == ReadRoute::Kind::Number && !route.field.empty()) {
        // A length past 15 is a number the dialer may hold but the form cannot.
        if (length >= 1 && length <= 14)
            for (int i = 0; i < length; ++i)
                if (kPhoneCharacters.find(static_cast<char>(frame[3 + i])) ==
                    std::string_view::npos)
                    return false;
    }
    if (route.kind == ReadRoute::Kind::Text && route.index == 0) {
        if (length > kLongestText)
            return false;
        for (int i = 0; i < std::min(length, 15); ++i)
            if (frame[3 + i] == 0)
                return false;
    }
    return true;
}

PassAgreement::PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted,
                             double readRisk)
    : trusted_(std::move(trusted)), readRisk_(readRisk), confirmed_(positions) {
    std::sort(trusted_.begin(), trusted_.end());
}

bool PassAgreement::trusted(const AnswerFrame& frame) const {
    return std::binary_search(trusted_.begin(), trusted_.end(), frame);
}

void PassAgreement::add(const PassFrames& pass) {
    PassFrames copy(confirmed_.size());
    std::copy_n(pass.begin(), std::min(pass.size(), copy.size()), copy.begin());
    if (std::none_of(copy.begin(), copy.end(), [](const auto& f) { return f.has_value(); })) {
        ++discarded_;
    }
    passes_.push_back(std::move(copy));
    evaluate();
}

std::vector<const AnswerFrame*> PassAgreement::copiesOf(std::size_t i) const {
    std::vector<const AnswerFrame*> copies;
    for (const PassFrames& pass : passes_)
        if (pass[i])
            copies.push_back(&*pass[i]);
    return copies;
}

// A trusted frame that came to position i at least as often as any other
// frame, at an address no other position holds.
std::optional<AnswerFrame> PassAgreement::trustedAt(std::size_t i,
                                                    const std::vector<const AnswerFrame*>& copies,
                                                    const std::vector<int>& owner) const {
    if (trusted_.empty())
        return std::nullopt;
    std::map<AnswerFrame, int> counts;
    int most = 0;
    for (const AnswerFrame* copy : copies)
        most = std::max(most, ++counts[*copy]);
    for (const auto& [frame, count] : counts) {
        const std::uint16_t a = addressOf(frame);
        if (count == most && trusted(frame) &&
            (!writesField(a) || owner[a] == -1 || owner[a] == static_cast<int>(i)))
            return frame;
    }
    return std::nullopt;
}

void PassAgreement::evaluate() {
    const std::size_t n = confirmed_.size();
    std::vector<std::vector<const AnswerFrame*>> copies(n);
    std::vector<Majority> majority(n);
    for (std::size_t i = 0; i < n; ++i) {
        copies[i] = copiesOf(i);
        majority[i] = majorityOf(copies[i]);
    }

    // Who holds each field-writing address: the one position whose copies
    // most often name it; -2 when two positions name it as often.
    std::vector<int> owner(0x10000, -1);
    std::vector<int> best(0x10000, 0);
    std::bitset<0x10000> held;
    for (std::size_t i = 0; i < n; ++i) {
        const Majority& m = majority[i];
        if (m.support == 0 || m.tied[0] || m.tied[1])
            continue;
        const std::uint16_t a = addressOf(m.frame);
        held.set(a);
        if (!writesField(a))
            continue;
        if (m.support > best[a]) {
            best[a] = m.support;
            owner[a] = static_cast<int>(i);
        } else if (m.support == best[a]) {
            owner[a] = -2;
        }
    }

    // The damage seen: bytes of copies that differ from their position's
    // majority, copies that could not be the dialer's, frames that did not
    // come whole, passes that came out of step.
    double damaged = static_cast<double>(discarded_);
    double flipped = 0; // of them, bytes one bit away from the majority's
    double bytes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<bool> plausible;
        for (const PassFrames& pass : passes_) {
            const bool passCame =
                std::any_of(pass.begin(), pass.end(), [](const auto& f) { return f.has_value(); });
            if (!passCame)
                continue;
            bytes += kFrameSize;
            const auto& frame = pass[i];
            if (!frame) {
                damaged += 1;
                continue;
            }
            int differ = 0;
            for (std::size_t b = 0; b < kFrameSize; ++b) {
                const unsigned x = (*frame)[b] ^ majority[i].frame[b];
                differ += x != 0;
                flipped += std::popcount(x) == 1;
            }
            if (differ == 0 && !plausible)
                plausible = plausibleFrame(*frame);
            damaged += differ > 0 ? differ : (*plausible ? 0 : 1);
        }
    }
    // 2/e: where (q/8)^2 e^(-Bq) B^2 peaks, the worst rate for a read that shows no damage.
    constexpr double kUnseen = 0.7357588823428847;
    rate_ = bytes > 0 ? std::min(1.0, (damaged + kUnseen) / bytes) : 1.0;
    // Bit flips are weighed at the rate of the damage that was one bit, so
    // that a line that replaces whole bytes is not held to their odds.
    const double qBit = bytes > 0 ? std::min(rate_, (flipped + kUnseen) / bytes) : 1.0;
    const Odds odds{1 - std::min(rate_, 0.5), qBit / 8 + rate_ / 255, rate_ / 255};

    // Text lengths from the first chunks, for the chunks after the first;
    // read-routed records no position holds.
    std::map<std::uint16_t, int> textLengths;
    for (std::size_t i = 0; i < n; ++i) {
        const Majority& m = majority[i];
        if (m.support == 0 || m.tied[0] || m.tied[1] || m.tied[2])
            continue;
        const ReadRoute route = readRoute(addressOf(m.frame));
        if (route.kind == ReadRoute::Kind::Text && route.index == 0)
            textLengths[addressOf(m.frame)] = m.frame[2];
    }
    std::vector<std::uint16_t> missing;
    for (std::uint16_t a : routedAddresses())
        if (!held.test(a))
            missing.push_back(a);

    std::fill(confirmed_.begin(), confirmed_.end(), std::nullopt);
    std::map<std::uint16_t, int> trustedClaims;
    std::vector<std::pair<double, std::size_t>> risks;
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto frame = trustedAt(i, copies[i], owner)) {
            confirmed_[i] = frame;
            ++trustedClaims[addressOf(*frame)];
            continue;
        }
        const Majority& m = majority[i];
        if (copies[i].size() < 2 || m.tied[0] || m.tied[1])
            continue;
        const AnswerFrame& f = m.frame;
        const std::uint16_t a = addressOf(f);
        if (writesField(a) && owner[a] != static_cast<int>(i))
            continue; // another position names the address as often
        if (!plausibleFrame(f))
            continue;
        const ReadRoute route = readRoute(a);
        std::optional<int> textLength;
        if (route.kind == ReadRoute::Kind::Text && route.index > 0) {
            const auto base = static_cast<std::uint16_t>(a - 16 * route.index);
            if (const auto found = textLengths.find(base); found != textLengths.end())
                textLength = found->second;
        }
        const auto used = usedBytes(f, route, textLength);
        if (std::any_of(used.begin(), used.end(), [&](std::size_t b) { return m.tied[b]; }))
            continue;

        double risk = 0;
        double all = 0; // every other value of each byte, for two or more bytes wrong at once
        for (std::size_t b : used) {
            const auto [plausible, any] = byteOdds(f, b, m.tallies[b], odds, route);
            risk += plausible;
            all += any;
        }
        // A frame that writes nothing may be a routed record that no position
        // holds, its address damaged in one byte.
        if (used.empty() || !writesField(a))
            for (std::uint16_t other : missing) {
                const bool hiSame = (other >> 8) == f[0], loSame = (other & 0xFF) == f[1];
                if (hiSame == loSame)
                    continue; // the same address, or two bytes away
                const std::size_t b = hiSame ? 1 : 0;
                const auto v = static_cast<std::uint8_t>(hiSame ? other & 0xFF : other >> 8);
                const double r = oddsOf(m.tallies[b], v, f[b], odds);
                risk += r;
                all += r;
            }
        // Two or more bytes wrong at once: sum over subsets <= all^2/2 e^all.
        risk += all * all / 2 * std::exp(all);
        confirmed_[i] = f;
        risks.emplace_back(risk, i);
    }
    // A trusted frame confirms one position only.
    for (std::size_t i = 0; i < n; ++i)
        if (confirmed_[i] && trustedClaims[addressOf(*confirmed_[i])] > 1 &&
            writesField(addressOf(*confirmed_[i])))
            confirmed_[i].reset();

    // Within the read's bound; the riskiest positions wait for more copies.
    std::sort(risks.begin(), risks.end());
    double sum = 0;
    for (const auto& [r, i] : risks)
        sum += r;
    for (auto it = risks.rbegin(); it != risks.rend() && sum > readRisk_; ++it) {
        sum -= it->first;
        confirmed_[it->second].reset();
    }
    risk_ = std::max(0.0, sum);
}

bool PassAgreement::complete() const {
    return std::all_of(confirmed_.begin(), confirmed_.end(),
                       [](const auto& frame) { return frame.has_value(); });
}

std::vector<std::size_t> PassAgreement::unconfirmed() const {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < confirmed_.size(); ++i)
        if (!confirmed_[i])
            positions.push_back(i + 1);
    return positions;
}

std::vector<AnswerFrame> PassAgreement::agreed() const {
    std::vector<AnswerFrame> frames;
    frames.reserve(confirmed_.size());
    for (const auto& frame : confirmed_)
        frames.push_back(frame.value());
    return frames;
}

std::vector<AnswerFrame> PassAgreement::copiesAt(std::size_t p) const {
    std::vector<AnswerFrame> copies;
    for (const PassFrames& pass : passes_)
        if (pass.at(p - 1))
            copies.push_back(*pass[p - 1]);
    return copies;
}

std::optional<AnswerFrame> PassAgreement::leaderAt(std::size_t p) const {
    const auto copies = copiesOf(p - 1);
    const Majority m = majorityOf(copies);
    if (copies.empty() || m.tied.any())
        return std::nullopt;
    return m.frame;
}

} // namespace tarvel
