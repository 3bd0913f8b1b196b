/*
 * Reads the process's memory figures from the text that Linux serves under /proc, and picks a
 * percentile out of a list of samples by its rank in sorted order.
 */
#include "bench/Measures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vantor {
namespace {

double StatusMegabytes(const std::string& key) {
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stod skips the blanks before the number and stops at the unit after it.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / KILOBYTES_PER_MEGABYTE;
    }
    throw std::runtime_error("the system does not report " + key);
}

}  // namespace

double Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // The rank counts from 1: for 5 samples, 50 percent gives ceil(2.5) = 3, the middle one. At 0
    // percent the rank is 0, which the clamp lifts to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(percent * static_cast<double>(samples.size()) / 100));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace vantor
