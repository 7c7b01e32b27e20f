#pragma once
// Which answer frames of a read the passes agree on. Answer frames carry no
// check, so a frame counts as the dialer's only when the copies that came to
// its position (positions counted by arrival, 1 to 335) make a wrong frame
// practically impossible, whatever the line's noise.
//
// Why this rule. The dangerous event is not a damaged copy, which the other
// copies outvote, but several copies damaged in exactly the same way. Three
// kinds of damage are weighed, q being the chance that a byte is damaged:
// - single bit flips: bit j of a given byte comes out flipped with chance
//   q_j, its share of the flips, so k copies damaged alike have chance
//   q_j^k for each of the frame's neighbours one bit away;
// - bytes replaced by random values: one given value in one given byte, q/255;
// - bursts of 2 to 6 bytes: one given burst needs L given values at once,
//   about q/255^L per copy, rarer than the one value of any one of its bytes,
//   which is weighed as a replaced byte.
// Every copy that came to a position is a copy of the one frame the dialer
// sent there, whatever its address or its other bytes came as, and a byte is
// damaged apart from the others. So the copies are taken byte by byte: the
// position's frame F holds in each byte the value most copies carry there,
// and is wrong only if the truth differs in a byte the read takes, its
// address included. For such a byte b and another value v, the odds of v
// against F's value are the product over the copies of p(c_b | v) /
// p(c_b | F_b), with p(x | y) = 1 - q when x is y, q_j when bit j apart,
// q/255 otherwise: q_j^k when all k copies carry F_b, and a copy that carries
// v takes one of them away, so a byte whose copies contradict needs more
// agreement, not less. A copy damaged in another byte still counts for this
// one, and damage in bytes the read does not take (past a number's length,
// past a text's end, the data of a frame the read writes nothing for) holds
// nothing back. The odds are summed over the values v that leave a frame the
// dialer could hold and the read would take otherwise: a number's length 0,
// 15 or past 15 all give no number, and an address of the same slot (0x2000
// and 0x200B) routes alike. Values the copies do not point to are weighed at
// once, (q/255)^k for each, and the chance that two or more bytes are wrong
// together is bounded by the square of the sum of all odds.
//
// The damage is not known, nor that it falls evenly; it is estimated from
// what the read has seen: bytes of copies that differ from their position's
// frame, copies the dialer could not have sent, frames cut short.
// - The rate: q = (D + 2/e) / B over the B bytes received. With no damage
//   seen this is the rate at which a wrong read that shows no other damage is
//   most likely: (q/8)^2 e^(-Bq) peaks at q = 2/B. With damage seen, the
//   estimate lies above the rate that would most likely give it.
// - The bits: the flips seen (damaged bytes one bit away from their frame's),
//   each bit at its share with one flip of each assumed before any is seen,
//   (f_j + 1) / (F + 8). A UART a little off in baud rate flips the same late
//   bit; such a line is held to that bit's odds, q rather than q/8 per copy.
// - The positions: damage events (a run of differing bytes is one, a burst)
//   counted per position. Some positions may take more damage than others (a
//   loose connector): the positions' rates are taken as drawn from a gamma
//   distribution around q, whose 1/a the moments of the counts estimate
//   (their variance beyond what one rate gives, held back as if 20 events'
//   worth of even positions had shown none, so a few events in one place do
//   not make a line look uneven). A position's rate is then its posterior
//   mean, (a + E_i) / (a + λ_i) times q, and m copies damaged alike are
//   E[r^m] / E[r]^m likelier than at that mean: (a+E_i+1)...(a+E_i+m-1) /
//   (a+E_i)^(m-1). An even line has 1/a = 0 and all of this is 1.
// The read is done when the sum over all positions stays below kReadRisk (1
// in 1,000,000 per read); the agreement bench counts wrong reads under every
// model at raised bounds against the sum of the bounds. On a clean line
// nothing of the above moves: a typical configuration takes two passes (its
// bound about 3e-7) and the rich one (twelve texts of 158 characters, 98
// numbers) three.
//
// Copies that differ from their frame in more places and more often than the
// damage of the other positions explains (the chance that a position's rate,
// taken as the others', gives its events at all, summed over the positions,
// below 1 in 1,000) are no noise: the dialer's answers changed between
// passes, or a frame came at another's position. Such a position is never
// confirmed, by majority or otherwise, and the read names it.
//
// A frame the dialer could not hold confirms nothing and is no value to weigh
// (its copies still count byte by byte, and as damage seen): a phone number
// with a character that is no digit, "+", "*" or "#"; a text whose length is
// past the 175 characters its chunks hold, or with a zero character in its
// first chunk. Any address is one the dialer may answer with (a read takes
// each as its route says), and it may answer a record twice; but an address
// two positions name stands at one only when every copy there names it, a
// copy that names another address being perhaps that one, damaged.
//
// A trusted frame (what a send just wrote) counts as one more copy at the one
// position whose copies name its address, never more: so a read-back confirms
// the sent value only within the same bound, and a copy read back that
// differs from it is evidence against it that one copy equal to it does not
// cancel.

#include "link/record_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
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
    // The most a read may risk ending with any wrong field.
    static constexpr double kReadRisk = 1e-6;

    // `readRisk` above kReadRisk only to count the wrong reads a looser bound
    // lets through (the agreement bench).
    explicit PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted = {},
                           double readRisk = kReadRisk);

    // Takes the frames of one more pass; a pass shorter than the positions
    // counts the rest as missing. A pass with no frame at all (one discarded
    // because it came out of step) counts as one damaged byte.
    void add(const PassFrames& pass);

    // An agreement that takes every frame as it came, unweighed: one pass,
    // read unverified.
    static PassAgreement unverified(std::size_t positions);

    std::size_t positions() const { return confirmed_.size(); }
    int passes() const { return static_cast<int>(passes_.size()); }
    bool complete() const;
    // Positions (from 1) without a confirmed frame, in order.
    std::vector<std::size_t> unconfirmed() const;
    // The confirmed frame at position p (from 1), if any: in every byte the
    // read takes the dialer's, in the others as most copies carry them. Later
    // copies may take a confirmation back.
    const std::optional<AnswerFrame>& confirmedAt(std::size_t p) const {
        return confirmed_.at(p - 1);
    }
    // The confirmed frames in position order; only when complete().
    std::vector<AnswerFrame> agreed() const;
    // The copies that came to position p (from 1), pass by pass, missing ones left out.
    std::vector<AnswerFrame> copiesAt(std::size_t p) const;
    // The frame the copies of position p agree on byte by byte (each byte as
    // most copies carry it), if no byte is tied.
    std::optional<AnswerFrame> leaderAt(std::size_t p) const;

    // The estimated chance that a byte is damaged, and the chance that the
    // confirmed frames give a wrong field.
    double damageRate() const { return rate_; }
    double risk() const { return risk_; }
    // Positions (from 1) whose copies differ in more places than the line's
    // noise explains: the dialer's answers changed between passes, or a frame
    // came out of step. They are never confirmed.
    const std::vector<std::size_t>& contradicted() const { return contradicted_; }

private:
    std::vector<const AnswerFrame*> copiesOf(std::size_t i) const;
    void evaluate();
    void keepWithinBound(std::vector<std::pair<double, std::size_t>> risks);

    std::vector<AnswerFrame> trusted_;
    double readRisk_ = kReadRisk;
    bool unverified_ = false;
    std::vector<PassFrames> passes_;
    std::size_t discarded_ = 0; // passes that brought no frame
    std::vector<std::optional<AnswerFrame>> confirmed_;
    std::vector<std::size_t> contradicted_;
    double rate_ = 0;
    double risk_ = 0;
};

} // namespace tarvel
