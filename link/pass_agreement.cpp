#include "link/pass_agreement.h"

#include "link/device_map.h"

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

// Read-routed text chunks after the first: their address lost on the way
// would leave the text assembled from the wrong chunks.
const std::vector<std::uint16_t>& laterChunks() {
    static const std::vector<std::uint16_t> chunks = [] {
        std::vector<std::uint16_t> all;
        for (const MapRecord& r : kDeviceMap)
            if (r.read && r.kind == RecordKind::TextChunk && r.entry > 1)
                all.push_back(r.address);
        return all;
    }();
    return chunks;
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

PassAgreement::PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted)
    : trusted_(std::move(trusted)), confirmed_(positions) {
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

// The plausible copies of position i grouped by frame; copies whose
// field-writing address another position owns get no vote.
PassAgreement::Votes PassAgreement::votesAt(std::size_t i, const std::vector<int>& owner) const {
    std::map<AnswerFrame, int> counts;
    for (const PassFrames& pass : passes_) {
        const auto& frame = pass[i];
        if (!frame || !(trusted(*frame) || plausibleFrame(*frame)))
            continue;
        const std::uint16_t address = addressOf(*frame);
        if (!owner.empty() && owner[address] >= 0 && owner[address] != static_cast<int>(i))
            continue;
        ++counts[*frame];
    }
    Votes votes;
    for (const auto& [frame, count] : counts) {
        const bool isTrusted = trusted(frame);
        // Ties go to a trusted frame; otherwise nothing leads.
        if (count > votes.count || (count == votes.count && isTrusted && !votes.trustedLeader)) {
            if (votes.leader)
                votes.others.emplace_back(*votes.leader, votes.count);
            votes.leader = frame;
            votes.count = count;
            votes.trustedLeader = isTrusted;
        } else {
            votes.others.emplace_back(frame, count);
        }
    }
    for (const auto& [frame, count] : votes.others)
        if (count == votes.count && !votes.trustedLeader) {
            votes.leader.reset(); // a tie: nothing leads
            break;
        }
    return votes;
}

void PassAgreement::evaluate() {
    const std::size_t n = confirmed_.size();

    // Who holds each field-writing address: the one position whose leader
    // has it, or the one whose leader has the most copies; -2 when contested.
    std::vector<int> owner(0x10000, -1);
    {
        std::vector<int> best(0x10000, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Votes votes = votesAt(i, {});
            if (!votes.leader || !writesField(addressOf(*votes.leader)))
                continue;
            const std::uint16_t a = addressOf(*votes.leader);
            if (votes.count > best[a]) {
                best[a] = votes.count;
                owner[a] = static_cast<int>(i);
            } else if (votes.count == best[a]) {
                owner[a] = -2;
            }
        }
    }

    std::vector<Votes> votes(n);
    for (std::size_t i = 0; i < n; ++i)
        votes[i] = votesAt(i, owner);

    // The damage seen: bytes that differ from their position's leader, copies
    // that could not be the dialer's, frames that did not come whole.
    double damaged = static_cast<double>(discarded_);
    double flipped = 0; // of them, bytes one bit away from the leader's
    double bytes = 0;
    for (std::size_t i = 0; i < n; ++i) {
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
            if (votes[i].leader) {
                int differ = 0;
                for (std::size_t b = 0; b < kFrameSize; ++b) {
                    const unsigned x = (*frame)[b] ^ (*votes[i].leader)[b];
                    differ += x != 0;
                    flipped += std::popcount(x) == 1;
                }
                damaged += differ > 0 ? differ : (plausibleFrame(*frame) ? 0 : 1);
            } else {
                damaged += 1;
            }
        }
    }
    // 2/e: where (q/8)^2 e^(-Bq) B^2 peaks, the worst rate for a read that shows no damage.
    constexpr double kUnseen = 0.7357588823428847;
    rate_ = bytes > 0 ? std::min(1.0, (damaged + kUnseen) / bytes) : 1.0;
    const double q = rate_;
    // Bit flips are weighed at the rate of the damage that was one bit, so
    // that a line that replaces whole bytes is not held to their odds.
    const double qBit = bytes > 0 ? std::min(1.0, (flipped + kUnseen) / bytes) : 1.0;

    // Leaders' addresses and text lengths, for the chunks after the first.
    std::map<std::uint16_t, int> textLengths;
    std::bitset<0x10000> held;
    for (std::size_t i = 0; i < n; ++i) {
        if (!votes[i].leader)
            continue;
        const std::uint16_t a = addressOf(*votes[i].leader);
        held.set(a);
        const ReadRoute route = readRoute(a);
        if (route.kind == ReadRoute::Kind::Text && route.index == 0)
            textLengths[a] = (*votes[i].leader)[2];
    }
    std::vector<std::uint16_t> missingChunks;
    for (std::uint16_t a : laterChunks())
        if (!held.test(a))
            missingChunks.push_back(a);

    // Each position's chance of a wrong leader.
    std::vector<std::pair<double, std::size_t>> risks;
    std::fill(confirmed_.begin(), confirmed_.end(), std::nullopt);
    for (std::size_t i = 0; i < n; ++i) {
        const Votes& v = votes[i];
        if (!v.leader || !(v.trustedLeader || plausibleFrame(*v.leader)))
            continue;
        const AnswerFrame& f = *v.leader;
        const std::uint16_t a = addressOf(f);
        if (writesField(a) && owner[a] != static_cast<int>(i))
            continue; // contested address
        int strongest = 0;
        for (const auto& [other, count] : v.others)
            strongest = std::max(strongest, count);

        // The send's echo already showed the dialer took the trusted frame: a
        // copy that says otherwise as often does not outweigh it.
        if (v.trustedLeader && v.count >= strongest) {
            confirmed_[i] = f;
            continue;
        }
        if (v.count - strongest < 2)
            continue;

        const ReadRoute route = readRoute(a);
        std::optional<int> textLength;
        if (route.kind == ReadRoute::Kind::Text && route.index > 0) {
            const auto base = static_cast<std::uint16_t>(a - 16 * route.index);
            if (const auto found = textLengths.find(base); found != textLengths.end())
                textLength = found->second;
        }
        const auto used = usedBytes(f, route, textLength);
        int flips = 0;
        for (std::size_t b : used)
            for (int bit = 0; bit < 8; ++bit) {
                AnswerFrame g = f;
                g[b] ^= static_cast<std::uint8_t>(1u << bit);
                flips += plausibleFrame(g) ? 1 : 0;
            }
        // An address damaged away from a later chunk that no position holds.
        if (!writesField(a))
            for (int bit = 0; bit < 16; ++bit) {
                const auto g = static_cast<std::uint16_t>(a ^ (1u << bit));
                flips += std::binary_search(missingChunks.begin(), missingChunks.end(), g) ? 1 : 0;
            }
        const double k = v.count;
        double r = flips * std::pow(qBit / 8, k) +
                   255.0 * static_cast<double>(used.size()) * std::pow(q / 255, k);
        for (const auto& [other, count] : v.others) {
            double e = 1;
            for (std::size_t b = 0; b < kFrameSize; ++b)
                if (f[b] != other[b])
                    e *= std::popcount(static_cast<unsigned>(f[b] ^ other[b])) == 1 ? qBit / 8
                                                                                    : q / 255;
            r += std::pow(e, k - count);
        }
        confirmed_[i] = f;
        risks.emplace_back(r, i);
    }

    // Within the read's bound; the riskiest positions wait for more copies.
    std::sort(risks.begin(), risks.end());
    double sum = 0;
    for (const auto& [r, i] : risks)
        sum += r;
    for (auto it = risks.rbegin(); it != risks.rend() && sum > kReadRisk; ++it) {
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
    return votesAt(p - 1, {}).leader;
}

} // namespace tarvel
