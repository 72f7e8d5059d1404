/*
 * Clocks each piece of work by wall time and by processor time, then turns the samples into
 * counters once the loop is over.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

void FrameTimes::Measure(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    const std::clock_t cpuStart = std::clock();
    const Clock::time_point start = Clock::now();
    work();
    m_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    m_cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    m_state.SetIterationTime(m_seconds.back());
}

void FrameTimes::Report() {
    std::ranges::sort(m_seconds);
    const auto count = static_cast<double>(m_seconds.size());
    m_state.counters["mean_ms"] = 1000 * std::reduce(m_seconds.begin(), m_seconds.end()) / count;
    // Relies on the sort above. The index rounds down: 540 samples give 534, and up to 100 samples
    // give the last, which is the slowest.
    m_state.counters["p99_ms"] = 1000 * m_seconds.at(m_seconds.size() * 99 / 100);
    m_state.counters["cpu_ms"] = 1000 * m_cpuSeconds / count;
}
