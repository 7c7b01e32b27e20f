#pragma once
// Which answer frames of a read the passes agree on. Answer frames carry no
// check, so a frame counts as the dialer's only when two passes brought
// byte-identical copies of it to the same position (positions counted by
// arrival, 1 to 335). A copy equal to one of the trusted frames (what a send
// just wrote) confirms its position by itself: damage on the way back does not
// turn a frame into exactly what was sent.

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

class PassAgreement {
public:
    explicit PassAgreement(std::size_t positions, std::vector<AnswerFrame> trusted = {});

    // Takes the frames of one more pass; a pass shorter than the positions
    // counts the rest as missing.
    void add(const PassFrames& pass);

    std::size_t positions() const { return confirmed_.size(); }
    int passes() const { return static_cast<int>(passes_.size()); }
    bool complete() const;
    // Positions (from 1) without a confirmed frame, in order.
    std::vector<std::size_t> unconfirmed() const;
    // The confirmed frame at position p (from 1), if any.
    const std::optional<AnswerFrame>& confirmedAt(std::size_t p) const {
        return confirmed_.at(p - 1);
    }
    // The confirmed frames in position order; only when complete().
    std::vector<AnswerFrame> agreed() const;
    // The copies that came to position p (from 1), pass by pass, missing ones left out.
    std::vector<AnswerFrame> copiesAt(std::size_t p) const;

private:
    bool trusted(const AnswerFrame& frame) const;

    std::vector<AnswerFrame> trusted_;
    std::vector<PassFrames> passes_;
    std::vector<std::optional<AnswerFrame>> confirmed_;
};

} // namespace tarvel
