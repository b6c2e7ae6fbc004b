// One round of a side-by-side measurement of two pieces of work in one run.
#pragma once

#include <chrono>
#include <utility>

namespace zm::bench {

// The milliseconds of `first` and of `second`, each run once. Each goes first in
// every other round, so that neither has the other's warm caches.
template <class First, class Second>
std::pair<double, double> TimedInTurn(int round, const First& first, const Second& second) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    if (round % 2 == 0) {
        const double a = timed(first);
        return {a, timed(second)};
    }
    const double b = timed(second);
    return {timed(first), b};
}

} // namespace zm::bench
