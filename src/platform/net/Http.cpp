/*
 * Brings answers from the transport's threads to the thread that calls Pump. Send files the
 * callback under a number and gives the transport a function that only posts to the mutex-guarded
 * mailbox; Pump takes the answers out and runs the callbacks with matching numbers.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/net/Url.h"

namespace Platform {

float HttpProgress::Fraction() const {
    const int64_t total = expected.load();
    if (total <= 0) return 0;
    // 50 of 200 bytes give 0.25; the cap covers an answer that outgrows its expected size.
    return std::min(static_cast<float>(static_cast<double>(received.load()) / static_cast<double>(total)), 1.0f);
}

/// All that a transport's thread touches. It may outlive the client.
struct Http::Mailbox {
    using Answer = std::pair<uint64_t, HttpResponse>;

    void Post(Answer answer) {
        const std::scoped_lock lock(mutex);
        answers.push_back(std::move(answer));
    }

    size_t Count() {
        const std::scoped_lock lock(mutex);
        return answers.size();
    }

    Answer TakeOldest() {
        const std::scoped_lock lock(mutex);
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    std::mutex mutex;
    std::deque<Answer> answers;
};

Http::Http(std::shared_ptr<HttpTransport> transport)
    : m_mailbox(std::make_shared<Mailbox>()), m_transport(std::move(transport)) {}

void Http::Send(HttpRequest request, HttpCallback done) {
    const uint64_t id = ++m_sent;
    m_waiting.emplace(id, std::move(done));
    // Holds the mailbox rather than `this`, so an answer that comes after the client is gone still
    // has somewhere to land.
    const auto finish = [mailbox = m_mailbox, id](HttpResponse response) { mailbox->Post({id, std::move(response)}); };
    if (Url::Parse(request.url)) {
        m_transport->Send(std::move(request), finish);
    } else {
        // Posted like any answer, so that the callback does not run inside Send.
        finish(HttpResponse::Failure("Not an http or https address"));
    }
}

void Http::Pump() {
    // Counted once, so an answer that arrives while the callbacks run waits for the next Pump.
    for (size_t left = m_mailbox->Count(); left > 0; --left) {
        auto [id, response] = m_mailbox->TakeOldest();
        // Taken out before the call, as the callback may itself add to m_waiting.
        const auto waiting = m_waiting.extract(id);
        if (waiting && waiting.mapped()) waiting.mapped()(std::move(response));
    }
}

}  // namespace Platform
