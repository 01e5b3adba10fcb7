/// Timing frames one by one, and setting a figure beside its budget.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/core/Text.h"

namespace dunmarrow::bench {

/// The time of each iteration, since a budget for frames is about the slow ones and not the mean.
class Timings {
public:
    Timings() = default;
    Timings(benchmark::State& state, const auto& work) {
        for ([[maybe_unused]] auto iteration : state) {
            measure(work);
        }
    }

    void measure(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds_.insert(std::ranges::upper_bound(milliseconds_, taken.count()), taken.count());
    }

    /// In milliseconds.
    double percentile(std::size_t percent) const { return milliseconds_[(milliseconds_.size() - 1) * percent / 100]; }
    double median() const { return percentile(50); }

private:
    std::vector<double> milliseconds_;  ///< Shortest first.
};

inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

inline std::string atMost(double budget, const char* unit, const char* what, double figure) {
    return engine::format("| %s %.3g%s (budget %g)%s ", what, figure, unit, budget, figure > budget ? " OVER" : "");
}

inline std::string atLeast(double budget, const char* unit, const char* what, double figure) {
    return engine::format("| %s %.0f%s (at least %g)%s ", what, figure, unit, budget, figure < budget ? " UNDER" : "");
}

}  // namespace dunmarrow::bench
