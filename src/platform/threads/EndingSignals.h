#pragma once

#include <optional>

/// SIGINT, SIGTERM and SIGHUP, which ask the program to end. Once caught, each one that comes, at any moment and in any
/// thread, waits in a pipe until it is looked for, so that no stage of the program misses one that came before it
/// looked.
namespace Platform {

/// From now on, for the rest of the program, they are caught rather than ending it. A later call does nothing.
void CatchEndingSignals();

/// The first that has come since they were caught; never waits.
std::optional<int> FirstEndingSignal();

/// Readable, for poll, when one has come since `FirstEndingSignal` last looked; -1 before they are caught. Ask
/// `FirstEndingSignal` before each wait on it, and none can come between the asking and the waiting unseen.
int EndingSignalDescriptor();

/// The status that a shell reports of a program that the signal ended; a program that ends on one returns it too.
constexpr int SignalledStatus(int signal) {
    return 128 + signal;
}

}  // namespace Platform
