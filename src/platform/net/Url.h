#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/OrderedMap.h"

namespace Platform {

/// The parts of an http or https address. Scheme and host are in lower case; path and query are still percent-encoded.
struct Url {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
    /// Empty when the address gives none.
    std::string port;

    /// None for anything else.
    static std::optional<Url> Parse(const std::string& text);

    bool IsLoopback() const;
    /// Scheme, host and port: "https://a.example:743".
    std::string Origin() const;
};

/// The decoded members of "a=1&b=two+words"; none when an escape is malformed.
std::optional<OrderedMap<std::string, std::string>> ParseQuery(std::string_view query);

}  // namespace Platform
