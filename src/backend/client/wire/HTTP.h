#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

/// Backend calls as HTTP messages.
namespace HTTP {

struct Response {
    /// 0 when no answer arrived.
    int status = 0;
    /// The transport's error, or "OK".
    std::string message;
    std::string Text;
};

class Request {
public:
    Request(std::string method, std::string uri);
    /// With a JSON body.
    Request(std::string method, std::string uri, std::string json);

    /// Names are kept in lower case; names and values are trimmed.
    void AddHeader(std::string_view name, std::string_view value);
    void SetHeader(std::string_view name, std::string_view value);

    /// `completed` runs at the start of a later frame, whatever the outcome. An exception from it is logged.
    void Send(std::function<void(Response)> completed) const;

private:
    Platform::HttpRequest m_message;
};

}  // namespace HTTP
