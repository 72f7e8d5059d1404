#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/Http.h"

namespace TQCore::Utils {

/// An HTTP GET that a routine can poll. Dropping it only drops the answer.
class Download {
public:
    explicit Download(std::string url);

    bool IsDone() const { return m_response->has_value(); }
    /// Once done: empty after a success, else what went wrong.
    std::string Error() const;
    const std::string& Bytes() const { return m_response->value().body; }

private:
    using Slot = std::optional<Platform::HttpResponse>;

    std::shared_ptr<Slot> m_response = std::make_shared<Slot>();
};

}  // namespace TQCore::Utils
