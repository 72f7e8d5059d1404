/*
 * Runs tasks one after another on a single background thread, and their callbacks on the thread
 * that calls Pump. Both stages share one queue under one mutex: finished jobs at the front,
 * waiting ones behind.
 */
#include "platform/threads/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/diagnostics/Log.h"

namespace Platform {
namespace {

struct Job {
    std::function<void()> task;
    std::function<void()> done;
};

void Perform(const Job& job) {
    try {
        job.task();
    } catch (const std::exception& error) {
        Log::Error("worker task: {}", error.what());
    }
}

}  // namespace

struct Workers::Shared {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;  // the first `finished` of them wait for Pump
    size_t finished = 0;
    // Declared last, so that it starts after the members it uses exist and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs wait, so destruction runs the
        // queued tasks first, but not their callbacks.
        while (changed.wait(lock, stop, [this] { return finished < jobs.size(); })) {
            const Job& job = jobs[finished];  // a deque keeps it in place while its ends change
            lock.unlock();
            Perform(job);
            lock.lock();
            ++finished;
            changed.notify_all();
        }
    }

    size_t CountFinished() {
        const std::scoped_lock lock(mutex);
        return finished;
    }

    Job TakeOldest() {
        const std::scoped_lock lock(mutex);
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Keeps `finished` on the same job: with 2 finished, the running job at index 2 moves to
        // index 1.
        --finished;
        return job;
    }
};

Workers::Workers() : m_shared(std::make_unique<Shared>()) {}

Workers::~Workers() = default;

void Workers::Run(std::function<void()> task, std::function<void()> done) {
    const std::scoped_lock lock(m_shared->mutex);
    m_shared->jobs.push_back({std::move(task), std::move(done)});
    m_shared->changed.notify_all();
}

void Workers::Pump() {
    // Counted first: a task that a callback starts must wait for the next frame, however fast it is.
    for (size_t left = m_shared->CountFinished(); left > 0; --left) {
        if (const Job job = m_shared->TakeOldest(); job.done) job.done();
    }
}

// Waits for the tasks only; their callbacks still need Pump. A task must not call this, as it
// would wait for itself.
void Workers::WaitUntilIdle() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [this] { return m_shared->finished == m_shared->jobs.size(); });
}

}  // namespace Platform
