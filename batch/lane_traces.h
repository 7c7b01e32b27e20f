#pragma once
// The traces of a batch run's lanes, one per port: what went over a lane's
// line since its last row was taken, the waiting for its dialer included,
// time-stamped from the port's first lane.
// A row that is kept in the history takes its lane's trace with it; what a
// lane recorded after its last kept row is taken when the run ends.

#include "batch/lane.h"
#include "link/line_trace.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvel::batch {

class LaneTraces {
public:
    // The line the lane on `port` runs over, recording into the port's trace.
    // It must go before `line` and outlive the lane's driver.
    std::unique_ptr<TracedLine> traced(const std::string& port, SerialLine& line);

    // The trace of the row's port since it was last taken, its verdict noted;
    // the port's trace starts anew.
    std::string take(const RowEnd& end);
    // What every port recorded since it was last taken, leaving out ports
    // that recorded nothing; each starts anew.
    std::vector<std::string> takeRest();

private:
    std::string takeOf(const std::string& port);

    // By port; each outlives every lane that records into it.
    std::map<std::string, std::unique_ptr<LineTrace>> traces_;
};

} // namespace tarvel::batch
