#include "batch/lane_traces.h"

namespace tarvel::batch {

std::unique_ptr<TracedLine> LaneTraces::traced(const std::string& port, SerialLine& line) {
    auto traced = std::make_unique<TracedLine>(line);
    std::unique_ptr<LineTrace>& trace = traces_[port];
    if (!trace)
        trace = std::make_unique<LineTrace>();
    traced->recordInto(trace.get());
    return traced;
}

std::string LaneTraces::takeOf(const std::string& port) {
    const auto found = traces_.find(port);
    if (found == traces_.end())
        return {};
    std::string text = found->second->text();
    found->second->clear();
    return text;
}

std::string LaneTraces::take(const RowEnd& end) {
    if (const auto found = traces_.find(end.port); found != traces_.end()) {
        switch (end.verify) {
        case VerifyResult::Confirmed:
            found->second->note(verdictNote(ReadBackOutcome::Holds));
            break;
        case VerifyResult::Differs:
            found->second->note(verdictNote(ReadBackOutcome::Differs));
            break;
        case VerifyResult::NotConfirmed:
            found->second->note(verdictNote(ReadBackOutcome::NotConfirmed));
            break;
        case VerifyResult::None:
            break;
        }
    }
    return takeOf(end.port);
}

std::vector<std::string> LaneTraces::takeRest() {
    std::vector<std::string> rest;
    for (auto& [port, trace] : traces_)
        if (!trace->empty())
            rest.push_back(takeOf(port));
    return rest;
}

} // namespace tarvel::batch
