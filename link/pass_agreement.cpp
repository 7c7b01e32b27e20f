#include "link/pass_agreement.h"

#include <algorithm>

namespace tarvel {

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
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (confirmed_[i] || !copy[i])
            continue;
        const AnswerFrame& frame = *copy[i];
        const bool agreed =
            trusted(frame) || std::any_of(passes_.begin(), passes_.end(),
                                          [&](const PassFrames& p) { return p[i] == frame; });
        if (agreed)
            confirmed_[i] = frame;
    }
    passes_.push_back(std::move(copy));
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

} // namespace tarvel
