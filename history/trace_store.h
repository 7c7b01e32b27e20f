#pragma once
// The traces of past transfers, each beside its snapshot as <id>.trace in
// the history's folder. A transfer that left no snapshot (it failed, or it
// was a connection test) gets an id of its own, which no snapshot takes
// later. Each trace is written whole or not at all; the oldest are dropped
// first to keep at most `mostTraces` of them and `mostBytes` in all (the
// newest is always kept).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::history {

class TraceStore {
public:
    static constexpr std::size_t kMostTraces = 50;
    static constexpr std::uintmax_t kMostBytes = 20u * 1024u * 1024u;

    explicit TraceStore(std::filesystem::path folder, std::size_t mostTraces = kMostTraces,
                        std::uintmax_t mostBytes = kMostBytes);

    // Keeps `trace` as the trace of snapshot `id`. Throws FileError.
    void keep(std::string_view id, std::string_view trace);
    // Keeps the trace of a transfer that left no snapshot; returns its id,
    // from `time`. Throws FileError.
    std::string keepUnlisted(std::chrono::sys_seconds time, std::string_view trace);

    // The trace kept for `id`; nothing when none is (never kept, or dropped).
    std::optional<std::string> trace(std::string_view id) const;
    // The ids of every trace kept, newest first.
    std::vector<std::string> ids() const;

private:
    std::filesystem::path file(std::string_view id) const;
    void dropOldest();

    std::filesystem::path folder_;
    std::size_t mostTraces_;
    std::uintmax_t mostBytes_;
};

} // namespace tarvel::history
