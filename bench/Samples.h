/*
 * Times a piece of work and gathers figures in a vector that stays sorted, so that a median or a
 * percentile is a plain lookup by index.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace qalam {

/// How many times `operator new` has run so far.
std::size_t AllocationCount();

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Measurements of one quantity.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }
    // The index is rounded down and nothing is interpolated: of 300 values, the 99th percentile is
    // the one at 299 * 99 / 100 = 296. With no values, `at` throws.
    double Percentile(std::size_t percent) const { return values.at((values.size() - 1) * percent / 100); }
    double Median() const { return Percentile(50); }

    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + ", median"] = Median();
        state.counters[name + ", 99th percentile"] = Percentile(99);
    }

private:
    std::vector<double> values;
};

}  // namespace qalam
