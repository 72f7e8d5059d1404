/*
 * Builds a backend message and hands it to the platform's HTTP service. Header names pass through
 * one normal form, so replacing a header finds it however it was spelled. The answer is turned
 * into a Response before the callback sees it.
 */
#include "backend/client/wire/HTTP.h"

#include "platform/data/Encoding.h"

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Callback.h"

namespace HTTP {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    // Text of nothing but white space has to end here, as `substr` throws for a start of `npos`.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(SPACE) + 1 - first));
}

std::string HeaderName(std::string_view name) {
    return Platform::ToLowerAscii(Trimmed(name));
}

}  // namespace

Request::Request(std::string method, std::string uri) : m_message{.method = std::move(method), .url = std::move(uri)} {}

Request::Request(std::string method, std::string uri, std::string json) : Request(std::move(method), std::move(uri)) {
    m_message.body = std::move(json);
    SetHeader("Content-Type", "application/json");
}

void Request::AddHeader(std::string_view name, std::string_view value) {
    m_message.headers.emplace_back(HeaderName(name), Trimmed(value));
}

void Request::SetHeader(std::string_view name, std::string_view value) {
    // Removes every header of that name, including repeats from AddHeader, so that exactly one is
    // left.
    std::erase_if(m_message.headers, [key = HeaderName(name)](const auto& header) { return header.first == key; });
    AddHeader(name, value);
}

void Request::Send(std::function<void(Response)> completed) const {
    // The callback holds `completed` but not this request, which may therefore be gone when the
    // answer comes.
    Engine::State<Platform::Http>().Send(m_message, [completed = std::move(completed)](Platform::HttpResponse answer) {
        Engine::Guarded("a backend answer", [&] {
            completed({answer.status, answer.error.empty() ? "OK" : answer.error, std::move(answer.body)});
        });
    });
}

}  // namespace HTTP
