#pragma once
// Who made a change: the technician's name and the computer it was made on.
// Kept in every snapshot, site save and batch row, so that the office can
// tell who programmed a dialer and where.

#include <string>

namespace tarvel::history {

struct Author {
    std::string technician;
    std::string computer;
    friend bool operator==(const Author&, const Author&) = default;
};

} // namespace tarvel::history
