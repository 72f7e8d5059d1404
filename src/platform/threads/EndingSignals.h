#pragma once

#include <array>
#include <csignal>
#include <optional>

/// SIGINT, SIGTERM and SIGHUP, which ask the program to end. Once caught, each one that comes, at any moment and in any
/// thread, either ends the program at once or, while a stage answers them itself, waits in a pipe until it is looked
/// for, so that no stage of the program misses one that came before it looked.
namespace Platform {

inline constexpr std::array ENDING_SIGNALS = {SIGINT, SIGTERM, SIGHUP};

/// From now on, for the rest of the program, they are caught rather than ending it. A later call does nothing.
void CatchEndingSignals();

/// While one lives, in any thread, an ending signal waits in the pipe for the stage that made it, which has something
/// to finish first (a save, a box's process to end). At any other moment there is nothing to finish, and one ends the
/// program at once with `SignalledStatus`, even where it waits on a read that nothing else would break.
class AnsweringEndingSignals final {
public:
    AnsweringEndingSignals();
    ~AnsweringEndingSignals();
    AnsweringEndingSignals(const AnsweringEndingSignals&) = delete;
    AnsweringEndingSignals& operator=(const AnsweringEndingSignals&) = delete;
};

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
