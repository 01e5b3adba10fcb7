/// Taking figures, and printing each beside its budget.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace dunmarrow::bench {

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of all the process's threads, so far.
double cpuMilliseconds();

/// The time of each run in milliseconds, since a budget for frames is about the slow ones and not the mean.
class Timings {
public:
    void measure(const auto& work) {
        const double cpuBefore = cpuMilliseconds();
        wall_.push_back(millisecondsOf(work));
        cpu_.push_back(cpuMilliseconds() - cpuBefore);
    }

    double wall(std::size_t percent) const { return percentile(wall_, percent); }
    /// Other programs on the machine hardly change this one.
    double cpu(std::size_t percent) const { return percentile(cpu_, percent); }

private:
    static double percentile(std::vector<double> times, std::size_t percent);

    std::vector<double> wall_;
    std::vector<double> cpu_;
};

double peakMegabytes();

void atMost(double budget, const char* unit, const std::string& what, double figure);
void atLeast(double budget, const char* unit, const std::string& what, double figure);
/// A figure that has no budget but helps to read those that have.
void aside(const char* unit, const std::string& what, double figure);
bool budgetsWereKept();

}  // namespace dunmarrow::bench
