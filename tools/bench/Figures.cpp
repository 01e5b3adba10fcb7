/*
 * Keeps the times of runs and prints figures in rows, beside their budgets where they have one. A
 * missed budget clears a flag for the whole process that nothing sets again, so budgetsWereKept
 * should be asked after the last trial.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

#include "engine/core/Text.h"

namespace dunmarrow::bench {
namespace {

bool allKept = true;

void printRow(const std::string& what, double figure, const char* unit, const std::string& verdict) {
    // Whole numbers and those from 100 up go without decimals: 250.4 prints as 250, and 0.27 stays
    // 0.27.
    const int decimals = figure >= 100 || figure == static_cast<int>(figure) ? 0 : 2;
    std::printf("  %-52s %7.*f %-3s %s\n", what.c_str(), decimals, figure, unit, verdict.c_str());
    std::fflush(stdout);
}

std::string judge(bool kept, const char* bound, double budget) {
    allKept = allKept && kept;
    return engine::format("%-8s %-4g %s", bound, budget, kept ? "ok" : "MISSED");
}

}  // namespace

double Timings::percentile(std::vector<double> times, std::size_t percent) {
    // Sorts its own copy, so the caller's times keep their order.
    std::ranges::sort(times);
    // Rounds the position down: of 1200 times, 99 percent gives index 1187. Without any times, at
    // throws.
    return times.at((times.size() - 1) * percent / 100);
}

double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void atMost(double budget, const char* unit, const std::string& what, double figure) {
    printRow(what, figure, unit, judge(figure <= budget, "at most", budget));
}

void atLeast(double budget, const char* unit, const std::string& what, double figure) {
    printRow(what, figure, unit, judge(figure >= budget, "at least", budget));
}

void aside(const char* unit, const std::string& what, double figure) {
    printRow(what, figure, unit, {});
}

bool budgetsWereKept() {
    return allKept;
}

}  // namespace dunmarrow::bench
