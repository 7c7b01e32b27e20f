#pragma once
// Which answer frames of a read the passes agree on. Answer frames carry no
// check, so a frame counts as the dialer's only when the copies that came to
// its position (positions counted by arrival, 1 to 335) make a wrong frame
// practically impossible, whatever the line's noise.
//
// Why this rule. The dangerous event is not a damaged copy, which the other
// copies outvote, but several copies damaged in exactly the same way. Three
// kinds of damage are weighed, q being the chance that a byte is damaged:
// - single bit flips: one given bit of one given byte comes out flipped with
//   chance q/8, so k copies damaged alike have chance (q/8)^k for each of the
//   frame's neighbours one bit away (two copies: about 1 in 144 when both are
//   damaged, which is why two alike copies are not enough);
// - bytes replaced by random values: one given value in one given byte, q/255;
// - bursts of 2 to 6 bytes: one given burst needs two or more given values at
//   once, far rarer than either of the above.
// So a frame F seen k times is wrong only if its true frame G is a neighbour
// that was damaged into F k times alike. The chance of that, against F being
// right, is summed over the neighbours that could be the truth:
//   H_bit(F) (q/8)^k + 255 U(F) (q/255)^k     for neighbours never seen,
//   e(F,G)^(k - j)                             for a frame G seen j times,
// where H_bit counts the bit flips of the bytes a read takes from F (U of
// them) that give a frame the dialer could hold and the read would take
// otherwise, and e(F,G) is the product over the bytes in which F and G differ
// of q/8 (one bit apart) or q/255. A copy that contradicts F thus takes one
// agreeing copy away, and a position whose copies contradict needs more
// agreement, not less. The damage rate q is not known: it is estimated from
// the damage the read has seen (bytes of copies that differ from their
// position's leading frame, copies the dialer could not have sent, frames cut
// short) as (D + 2/e) / B over the B bytes received, and q for the bit-flip
// terms from the damaged bytes that are one bit away alone (a line that
// replaces whole bytes makes few of those). With no damage seen this is the
// rate at which a wrong read that shows no other damage is most likely:
// (q/8)^2 e^(-Bq) peaks at q = 2/B, where it equals ((2/e)/(8B))^2. So two
// alike copies on a clean line are held to the same bound as more copies on
// a noisy one; with damage seen, the estimate lies above the rate that would
// most likely give it. The read is done when the sum over all positions stays below
// kReadRisk (1 in 1,000,000 per read): a clean line in two passes, a noisier
// one after as many as it takes.
//
// A copy counts as damaged, and gets no vote, when the dialer could not hold
// it: an address off a record's slot, or one no record has that the read
// would take; a phone number with a character that is no digit, "+", "*" or
// "#"; a text whose length is past the 175 characters its chunks hold, or with
// a zero character in its first chunk; an address that another position already
// holds for a field (the dialer sends each record once).
//
// A copy equal to one of the trusted frames (what a send just wrote) confirms
// its position by itself when no other position holds that address and no
// frame came to the position more often: the send's echo already showed the
// dialer took that frame, so only the place it stands needs showing.

#include "link/record_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel {

using AnswerFrame = std::array<std::uint8_t, kFrameSize>;

// One pass: the frame at each position, empty where none came whole.
using PassFrames = std::vector<std::optional<AnswerFrame>>;

// True when the dialer could hold `frame` as it stands (the address and the
// values a read takes from it), not looking at the other positions.
bool plausibleFrame(const AnswerFrame& frame);

class PassAgreement {
public:
    // The most a read may risk ending with any wrong frame.
    static constexpr double kReadRisk = 1e-6;

    explicit PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted = {});

    // Takes the frames of one more pass; a pass shorter than the positions
    // counts the rest as missing. A pass with no frame at all (one discarded
    // because it came out of step) counts as one damaged byte.
    void add(const PassFrames& pass);

    std::size_t positions() const { return confirmed_.size(); }
    int passes() const { return static_cast<int>(passes_.size()); }
    bool complete() const;
    // Positions (from 1) without a confirmed frame, in order.
    std::vector<std::size_t> unconfirmed() const;
    // The confirmed frame at position p (from 1), if any. Later copies may
    // take a confirmation back.
    const std::optional<AnswerFrame>& confirmedAt(std::size_t p) const {
        return confirmed_.at(p - 1);
    }
    // The confirmed frames in position order; only when complete().
    std::vector<AnswerFrame> agreed() const;
    // The copies that came to position p (from 1), pass by pass, missing ones left out.
    std::vector<AnswerFrame> copiesAt(std::size_t p) const;
    // The frame most copies of position p agree on, if one leads.
    std::optional<AnswerFrame> leaderAt(std::size_t p) const;

    // The estimated chance that a byte is damaged, and the chance that the
    // confirmed frames hold a wrong one.
    double damageRate() const { return rate_; }
    double risk() const { return risk_; }

private:
    struct Votes {
        std::optional<AnswerFrame> leader;
        int count = 0;                                   // copies of the leader
        std::vector<std::pair<AnswerFrame, int>> others; // other plausible frames, with counts
        bool trustedLeader = false;
    };

    bool trusted(const AnswerFrame& frame) const;
    void evaluate();
    Votes votesAt(std::size_t i, const std::vector<int>& owner) const;

    std::vector<AnswerFrame> trusted_;
    std::vector<PassFrames> passes_;
    std::size_t discarded_ = 0; // passes that brought no frame
    std::vector<std::optional<AnswerFrame>> confirmed_;
    double rate_ = 0;
    double risk_ = 0;
};

} // namespace tarvel
