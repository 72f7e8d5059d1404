#pragma once

#include "local_backend/Backend.h"

namespace Testing {

/// A backend of its own, and one player of it who signs whatever they are given. A call is the text
/// "METHOD path arguments", where the path "/users/me" is the player's; a request is "METHOD path query-or-body".
class SigningClient {
public:
    static constexpr int64_t NOW = 1'705'320'000'000;

    explicit SigningClient(const std::filesystem::path& dataFolder);

    static std::vector<std::string> SampleCalls();
    std::string Sign(std::string_view call) const;
    Platform::HttpResponse Send(std::string_view request);

private:
    LocalBackend::Backend m_backend;
};

}  // namespace Testing
