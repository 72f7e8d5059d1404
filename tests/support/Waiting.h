#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// Whether `condition` comes true within `limit`, looked at every few milliseconds. The limit is how long a test waits
/// before it gives up, set far beyond what a busy machine takes, so that no verdict rests on speed.
template <class Condition>
bool Within(std::chrono::steady_clock::duration limit, Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        if (condition()) return true;
    }
    return condition();
}

}  // namespace Testing
