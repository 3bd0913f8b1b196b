#pragma once

#include <chrono>
#include <vector>

namespace vantor {

/// Real time, from its construction.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// The least sample that `percent` of them do not exceed. Throws when there are none.
double Percentile(std::vector<double> samples, double percent);

inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 50);
}

inline double Longest(const std::vector<double>& samples) {
    return Percentile(samples, 100);
}

/// The process's resident memory, now and at its highest so far, in megabytes of 2^20 bytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace vantor
