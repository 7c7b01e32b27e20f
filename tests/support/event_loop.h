#pragma once
// A hand-pumped event loop with a virtual clock, for lines that post their work.

#include <chrono>
#include <deque>
#include <functional>

namespace tarvel::testing {

struct EventLoop {
    std::deque<std::function<void()>> tasks;
    std::chrono::milliseconds now{0};

    std::function<void(std::function<void()>)> post() {
        return [this](std::function<void()> task) { tasks.push_back(std::move(task)); };
    }
    std::function<std::chrono::milliseconds()> clock() {
        return [this] { return now; };
    }
    // Runs tasks in order, also those they post, at most `limit`; the count run.
    int run(int limit = 1'000'000) {
        int count = 0;
        while (!tasks.empty() && count < limit) {
            auto task = std::move(tasks.front());
            tasks.pop_front();
            task();
            ++count;
        }
        return count;
    }
};

} // namespace tarvel::testing
