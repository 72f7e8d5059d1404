#include "platform/threads/EndingSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace Platform {
namespace {

// Signals belong to the process rather than to a running app, and a handler can reach nothing but these.
int s_reader = -1;
int s_writer = -1;
int s_first = 0;
/// How many stages answer the signals themselves now.
std::atomic<int> s_answering = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads it");

void PassOn(int signal) {
    if (s_answering.load() == 0) _exit(SignalledStatus(signal));
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_writer, &number, 1);
    errno = saved;
}

}  // namespace

void CatchEndingSignals() {
    if (s_reader >= 0) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    s_reader = ends[0];
    s_writer = ends[1];
    struct sigaction passOn {};
    passOn.sa_handler = PassOn;
    // A read or a wait that a signal breaks is taken up again, so that nothing fails because one came.
    passOn.sa_flags = SA_RESTART;
    for (const int signal : ENDING_SIGNALS) sigaction(signal, &passOn, nullptr);
}

AnsweringEndingSignals::AnsweringEndingSignals() {
    ++s_answering;
}

AnsweringEndingSignals::~AnsweringEndingSignals() {
    --s_answering;
}

std::optional<int> FirstEndingSignal() {
    for (unsigned char number = 0; s_reader >= 0 && read(s_reader, &number, 1) == 1;) {
        if (s_first == 0) s_first = number;
    }
    return s_first != 0 ? std::optional(s_first) : std::nullopt;
}

int EndingSignalDescriptor() {
    return s_reader;
}

}  // namespace Platform
