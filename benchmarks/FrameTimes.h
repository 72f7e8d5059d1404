#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

/// Times the part of each iteration that counts, for a benchmark that uses manual time.
class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : m_state(state) {}

    void Measure(const std::function<void()>& work);
    /// As the counters mean_ms, p99_ms and cpu_ms. The last is the mean over all threads, which a busy machine
    /// disturbs least.
    void Report();

private:
    benchmark::State& m_state;
    std::vector<double> m_seconds;
    double m_cpuSeconds = 0;
};
