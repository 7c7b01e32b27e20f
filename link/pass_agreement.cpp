#include "link/pass_agreement.h"

#include "link/answer_check.h"
#include "link/device_map.h"
#include "link/record_fit.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string_view>

namespace tarvel {
namespace {

constexpr std::size_t kFirstChunkCharacters = 15;
constexpr int kTextKept = 160; // what the read keeps of a text
constexpr int kLastChunk = 10; // the last chunk a read takes

std::uint16_t addressOf(const AnswerFrame& frame) {
    return static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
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
    double same;                  // 1 - q
    std::array<double, 8> oneBit; // that bit, and no other, flipped
    double other;                 // one given other value
    // By m: how much likelier m more damaged copies are than at the mean rate,
    // the position's rate being uncertain (1 on an even line).
    std::vector<double> spread;
    double spreadOf(int m) const {
        if (m <= 0 || spread.empty())
            return 1;
        return spread[std::min(static_cast<std::size_t>(m), spread.size() - 1)];
    }
    double of(std::uint8_t x, std::uint8_t y) const {
        if (x == y)
            return same;
        const auto flipped = static_cast<unsigned>(x ^ y);
        return std::popcount(flipped) == 1 ? oneBit[std::countr_zero(flipped)] : other;
    }
};

// The odds that the byte was sent as v rather than f, given the values its
// copies came with.
double oddsOf(const Tally& tally, std::uint8_t v, std::uint8_t f, const Odds& odds) {
    double r = 1;
    int damagedIfV = 0; // copies that came as f, less those that came as v
    for (const auto& [x, count] : tally) {
        r *= std::pow(odds.of(x, v) / odds.of(x, f), count);
        damagedIfV += x == f ? count : x == v ? -count : 0;
    }
    return r * odds.spreadOf(damagedIfV);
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

// Whether g, f with byte b changed, reads otherwise than f: another route for
// an address byte, another number for a number's bytes, any change elsewhere.
bool readsOtherwise(const AnswerFrame& g, const AnswerFrame& f, std::size_t b,
                    const ReadRoute& route) {
    if (b < 2)
        return readRoute(addressOf(g)) != route;
    if (route.kind == ReadRoute::Kind::Number)
        return numberValue(g) != numberValue(f);
    return true;
}

// The odds of every other value of byte b of frame f, as the copies' values in
// that byte give them. A value counts toward `plausible` when it leaves a frame
// the dialer could hold that the read takes otherwise. The values one bit
// from f's or from a value some copy carries are weighed one by one, and so
// is every value of a length byte; any other value v is as likely as f only
// if the copies of f were damaged into f, (other/same) per copy of f, while a
// copy with a third value w favours v no more than f, w being no nearer to v
// than to f.
ByteOdds byteOdds(const AnswerFrame& f, std::size_t b, const Tally& tally, const Odds& odds,
                  const ReadRoute& route) {
    const std::uint8_t value = f[b];
    const bool length = b == 2 && (route.kind == ReadRoute::Kind::Number ||
                                   (route.kind == ReadRoute::Kind::Text && route.index == 0));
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
        if (readsOtherwise(g, f, b, route) && plausibleFrame(g))
            result.plausible += r;
    }
    const double rest = static_cast<double>(255 - near.count()) *
                        std::pow(odds.other / odds.same, copiesOfF) * odds.spreadOf(copiesOfF);
    result.plausible += rest;
    result.any += rest;
    return result;
}

// A copy's damage against its position's majority, counted in events: a run
// of differing bytes is one (a burst), or one per 6 bytes of it.
struct CopyDamage {
    int bytes = 0;
    int events = 0;
    std::array<int, 8> flips{}; // bytes one bit away, by the bit
};

CopyDamage damageOf(const AnswerFrame& copy, const AnswerFrame& majority) {
    CopyDamage d;
    int run = 0;
    const auto endRun = [&] {
        d.events += (run + 5) / 6;
        run = 0;
    };
    for (std::size_t b = 0; b < kFrameSize; ++b) {
        const unsigned x = copy[b] ^ majority[b];
        if (x == 0) {
            endRun();
            continue;
        }
        ++d.bytes;
        ++run;
        if (std::popcount(x) == 1)
            ++d.flips[static_cast<std::size_t>(std::countr_zero(x))];
    }
    endRun();
    return d;
}

// The chance that a Poisson count with mean `mean` reaches `count`.
double poissonTail(double mean, int count) {
    if (count <= 0)
        return 1;
    double term = std::exp(-mean);
    for (int j = 1; j <= count; ++j)
        term *= mean / j;
    double tail = 0;
    for (int j = count; j < count + 40 && term > 0; ++j) {
        tail += term;
        term *= mean / (j + 1);
    }
    return std::min(1.0, tail);
}

// 2/e: where (q/8)^2 e^(-Bq) B^2 peaks, the worst rate for a read that shows no damage.
constexpr double kUnseen = 0.7357588823428847;
// How strongly a line is taken to be even before its events show otherwise.
constexpr double kEvenWeight = 20;
// Copies that differ from their majority in more events than this expected
// number of the read's copies would: the noise does not explain them.
constexpr double kUnexplained = 1e-3;

// What the passes have shown of the line: how often a byte is damaged, which
// bits a flip takes, and how unevenly damage falls on the positions.
struct LineDamage {
    double rate = 1;                 // a byte damaged
    std::array<double, 8> bitRate{}; // bit j of a byte flipped, alone
    double eventRate = 0;            // damage events per byte received
    double unevenness = 0;           // 1/a of the positions' gamma-distributed rates; 0 even
    std::vector<double> bytes;       // per position: bytes of the passes that came
    std::vector<double> events;      // per position: damage events seen
    std::vector<std::vector<int>> copyEvents; // per position: each copy's events
    double copies = 0;                        // copies received, every position
    double excess = 0, scale = 0;             // the sums behind `unevenness`

    // The position's rate against the line's: the mean of its posterior.
    double factor(std::size_t i) const {
        if (unevenness <= 0)
            return 1;
        const double a = 1 / unevenness;
        return (a + events[i]) / (a + eventRate * bytes[i]);
    }
    // How much more likely than at the mean rate m copies are all damaged,
    // the position's rate being uncertain: E[r^m] / E[r]^m, for m up to `most`.
    std::vector<double> spread(std::size_t i, std::size_t most) const {
        if (unevenness <= 0)
            return {};
        const double shape = 1 / unevenness + events[i];
        std::vector<double> r(most + 1, 1.0);
        for (std::size_t m = 2; m <= most; ++m)
            r[m] = r[m - 1] * (shape + static_cast<double>(m - 1)) / shape;
        return r;
    }
};

// What the copies of the read show of the line, counted: per position and in all.
struct DamageCounts {
    double damaged = 0; // bytes, frames cut short, passes out of step
    double events = 0;
    double bytes = 0;
    std::array<double, 8> flips{}; // damaged bytes one bit away, by the bit
};

DamageCounts countDamage(const std::vector<PassFrames>& passes, std::size_t discarded,
                         const std::vector<Majority>& majority, LineDamage& line) {
    const std::size_t n = majority.size();
    line.bytes.assign(n, 0);
    line.events.assign(n, 0);
    line.copyEvents.assign(n, {});
    DamageCounts all;
    all.damaged = all.events = static_cast<double>(discarded);
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<bool> plausible;
        for (const PassFrames& pass : passes) {
            if (std::none_of(pass.begin(), pass.end(), [](const auto& f) { return f.has_value(); }))
                continue;
            line.bytes[i] += kFrameSize;
            const auto& frame = pass[i];
            if (!frame) {
                // A frame cut short lost a byte: damage of the line, but no
                // value of the position's that could come wrong.
                all.damaged += 1;
                continue;
            }
            CopyDamage d = damageOf(*frame, majority[i].frame);
            if (d.bytes == 0) {
                if (!plausible)
                    plausible = plausibleFrame(*frame);
                d.bytes = d.events = *plausible ? 0 : 1;
            }
            all.damaged += d.bytes;
            line.events[i] += d.events;
            line.copyEvents[i].push_back(d.events);
            line.copies += 1;
            for (std::size_t j = 0; j < 8; ++j)
                all.flips[j] += d.flips[j];
        }
        all.bytes += line.bytes[i];
        all.events += line.events[i];
    }
    return all;
}

// The rate, and each bit's: bit flips are weighed at the rate of the damage
// that was one bit, so that a line that replaces whole bytes is not held to
// their odds, and each bit at its own share of them (one flip of each bit
// assumed before any is seen), so that a line that flips one bit more than
// others is held to that bit's odds.
void estimateRates(const DamageCounts& all, LineDamage& line) {
    line.rate = all.bytes > 0 ? std::min(1.0, (all.damaged + kUnseen) / all.bytes) : 1.0;
    line.eventRate = all.bytes > 0 ? all.events / all.bytes : 0;
    const double flipped = std::accumulate(all.flips.begin(), all.flips.end(), 0.0);
    const double qBit = all.bytes > 0 ? std::min(line.rate, (flipped + kUnseen) / all.bytes) : 1.0;
    for (std::size_t j = 0; j < 8; ++j)
        line.bitRate[j] = qBit * (all.flips[j] + 1) / (flipped + 8);
}

// How far the events spread over the positions beyond what one rate gives:
// the moments' estimate of a gamma mixture's 1/a, held back as if kEvenWeight
// more events' worth of positions had shown none, so that a few events in one
// place do not make a line look uneven.
void estimateUnevenness(LineDamage& line) {
    line.excess = 0;
    line.scale = kEvenWeight;
    for (std::size_t i = 0; i < line.bytes.size(); ++i) {
        const double expected = line.eventRate * line.bytes[i];
        line.excess += (line.events[i] - expected) * (line.events[i] - expected) - expected;
        line.scale += expected * expected;
    }
    line.unevenness = std::max(0.0, line.excess / line.scale);
}

LineDamage measureDamage(const std::vector<PassFrames>& passes, std::size_t discarded,
                         const std::vector<Majority>& majority) {
    LineDamage line;
    estimateRates(countDamage(passes, discarded, majority, line), line);
    estimateUnevenness(line);
    return line;
}

// The chance that a count reaches `count` when its mean is `mean` and, for
// `inverseShape` above 0, the rate behind it is gamma distributed with that 1/a
// (a negative binomial count; Poisson otherwise).
double countTail(double mean, int count, double inverseShape) {
    if (inverseShape <= 0)
        return poissonTail(mean, count);
    const double a = 1 / inverseShape;
    const double p = a / (a + mean);
    double below = 0;
    for (int j = 0; j < count; ++j)
        below += std::exp(std::lgamma(j + a) - std::lgamma(a) - std::lgamma(j + 1.0) +
                          a * std::log(p) + j * std::log1p(-p));
    return std::max(0.0, 1 - below);
}

// By position: copies that differ from their majority in more places, and
// more often, than the damage of the other positions explains.
std::vector<bool> unexplained(const LineDamage& line) {
    const std::size_t n = line.bytes.size();
    std::vector<bool> found(n, false);
    const double allBytes = std::accumulate(line.bytes.begin(), line.bytes.end(), 0.0);
    const double allEvents = std::accumulate(line.events.begin(), line.events.end(), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& copies = line.copyEvents[i];
        if (std::none_of(copies.begin(), copies.end(), [](int e) { return e >= 2; }))
            continue;
        // As if this position had not come: its events against the others' rate.
        const double rate =
            (allEvents - line.events[i] + kUnseen) / std::max(1.0, allBytes - line.bytes[i]);
        const double mean = rate * line.bytes[i];
        const double own = line.eventRate * line.bytes[i];
        const double ownExcess = (line.events[i] - own) * (line.events[i] - own) - own;
        const double unevenness = std::max(0.0, (line.excess - ownExcess) /
                                                    std::max(kEvenWeight, line.scale - own * own));
        const double tail = countTail(mean, static_cast<int>(line.events[i]), unevenness);
        if (tail * static_cast<double>(n) < kUnexplained)
            found[i] = true;
    }
    return found;
}

Odds oddsAt(const LineDamage& line, std::size_t i, std::size_t copies) {
    const double factor = line.factor(i);
    const double q = std::min(0.5, line.rate * factor);
    Odds odds{1 - q, {}, q / 255, line.spread(i, copies)};
    for (std::size_t j = 0; j < 8; ++j)
        odds.oneBit[j] = std::min(0.5, line.bitRate[j] * factor) + q / 255;
    return odds;
}

// The chance that position i's frame f, as its copies give it, is wrong in
// what the read takes from it.
double riskAt(const Majority& m, const Odds& odds,
              const std::map<std::uint16_t, int>& textLengths) {
    const AnswerFrame& f = m.frame;
    const std::uint16_t a = addressOf(f);
    const ReadRoute route = readRoute(a);
    std::optional<int> textLength;
    if (route.kind == ReadRoute::Kind::Text && route.index > 0) {
        const auto base = static_cast<std::uint16_t>(a - 16 * route.index);
        if (const auto found = textLengths.find(base); found != textLengths.end())
            textLength = found->second;
    }
    std::vector<std::size_t> used = usedBytes(f, route, textLength);
    if (std::any_of(used.begin(), used.end(), [&](std::size_t b) { return m.tied[b]; }))
        return std::numeric_limits<double>::infinity();
    used.insert(used.begin(), {0, 1}); // a damaged address reads as another record
    double risk = 0;
    double all = 0; // every other value of each byte, for two or more bytes wrong at once
    for (std::size_t b : used) {
        const auto [plausible, any] = byteOdds(f, b, m.tallies[b], odds, route);
        risk += plausible;
        all += any;
    }
    // Two or more bytes wrong at once: sum over subsets <= all^2/2 e^all.
    return risk + all * all / 2 * std::exp(all);
}

} // namespace

bool plausibleFrame(const AnswerFrame& frame) {
    // Any address is one the dialer may answer with: the read takes each as
    // its route says.
    const auto fault = answerFault(frame);
    return !fault || fault->kind == AnswerFault::Kind::OffSlot ||
           fault->kind == AnswerFault::Kind::NoRecord;
}

PassAgreement::PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted,
                             double readRisk)
    : trusted_(std::move(trusted)), readRisk_(readRisk), confirmed_(positions) {
    std::sort(trusted_.begin(), trusted_.end());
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

namespace {

// How many positions name each address (their copies' majority), and the
// text lengths their first chunks give, for the chunks after the first.
struct Addresses {
    std::vector<int> namers = std::vector<int>(0x10000, 0);
    std::map<std::uint16_t, int> textLengths;
};

Addresses addressesOf(const std::vector<Majority>& majority) {
    Addresses found;
    for (const Majority& m : majority) {
        if (m.support == 0 || m.tied[0] || m.tied[1])
            continue;
        const std::uint16_t a = addressOf(m.frame);
        ++found.namers[a];
        const ReadRoute route = readRoute(a);
        if (route.kind == ReadRoute::Kind::Text && route.index == 0 && !m.tied[2])
            found.textLengths[a] = m.frame[2];
    }
    return found;
}

// The copies that came to each position, and their majority.
struct Copies {
    std::vector<std::vector<const AnswerFrame*>> at;
    std::vector<Majority> majority;
};

Copies copiesByPosition(const std::vector<PassFrames>& passes, std::size_t n) {
    Copies copies{std::vector<std::vector<const AnswerFrame*>>(n), std::vector<Majority>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        for (const PassFrames& pass : passes)
            if (pass[i])
                copies.at[i].push_back(&*pass[i]);
        copies.majority[i] = majorityOf(copies.at[i]);
    }
    return copies;
}

// What a send just wrote counts as one more copy of its record, at the one
// position whose copies name its address: it is what the dialer holds unless
// the copies read back show otherwise.
void addSentFrames(Copies& copies, const Addresses& addresses,
                   const std::vector<AnswerFrame>& sent) {
    for (std::size_t i = 0; i < copies.at.size(); ++i) {
        const Majority& m = copies.majority[i];
        if (m.support == 0 || m.tied[0] || m.tied[1])
            continue;
        const std::uint16_t a = addressOf(m.frame);
        if (addresses.namers[a] != 1)
            continue;
        const auto first = std::lower_bound(
            sent.begin(), sent.end(), a,
            [](const AnswerFrame& f, std::uint16_t address) { return addressOf(f) < address; });
        const auto end =
            std::upper_bound(first, sent.end(), a, [](std::uint16_t address, const AnswerFrame& f) {
                return address < addressOf(f);
            });
        if (end - first != 1)
            continue;
        copies.at[i].push_back(&*first);
        copies.majority[i] = majorityOf(copies.at[i]);
    }
}

// The chance that position i's majority is wrong in what the read takes from
// it, when its copies can confirm it at all.
std::optional<double> riskOfPosition(std::size_t i, const Copies& copies, const LineDamage& line,
                                     const Addresses& addresses) {
    const Majority& m = copies.majority[i];
    const std::size_t k = copies.at[i].size();
    if (k < 2 || m.tied[0] || m.tied[1] || !plausibleFrame(m.frame))
        return std::nullopt;
    // An address two positions name stands at this one only if every copy
    // of it names it: the dialer may answer a record twice, but a copy that
    // names another address may be that one, damaged.
    const std::uint16_t a = addressOf(m.frame);
    if (writesField(a) && addresses.namers[a] > 1 && static_cast<std::size_t>(m.support) != k)
        return std::nullopt;
    const double risk = riskAt(m, oddsAt(line, i, k), addresses.textLengths);
    if (!std::isfinite(risk))
        return std::nullopt;
    return risk;
}

} // namespace

PassAgreement PassAgreement::unverified(std::size_t positions) {
    PassAgreement agreement(positions);
    agreement.unverified_ = true;
    return agreement;
}

void PassAgreement::evaluate() {
    if (unverified_) {
        confirmed_ = passes_.back();
        return;
    }
    Copies copies = copiesByPosition(passes_, confirmed_.size());
    // The line is measured on what came over it alone.
    const LineDamage line = measureDamage(passes_, discarded_, copies.majority);
    const Addresses addresses = addressesOf(copies.majority);
    addSentFrames(copies, addresses, trusted_);
    const std::vector<bool> contradicted = unexplained(line);

    std::fill(confirmed_.begin(), confirmed_.end(), std::nullopt);
    contradicted_.clear();
    std::vector<std::pair<double, std::size_t>> risks;
    for (std::size_t i = 0; i < confirmed_.size(); ++i) {
        if (contradicted[i]) {
            contradicted_.push_back(i + 1);
        } else if (const auto risk = riskOfPosition(i, copies, line, addresses)) {
            confirmed_[i] = copies.majority[i].frame;
            risks.emplace_back(*risk, i);
        }
    }
    keepWithinBound(risks);
    rate_ = line.rate;
}

// The riskiest positions wait for more copies until the rest is within the read's bound.
void PassAgreement::keepWithinBound(std::vector<std::pair<double, std::size_t>> risks) {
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
