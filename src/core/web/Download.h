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
    /// From 0 to 1: 1 once done, and 0 until the size of the answer is known.
    float Progress() const { return IsDone() ? 1 : m_progress->Fraction(); }
    /// Once done: empty after a success, else what went wrong.
    std::string Error() const;
    const std::string& Bytes() const { return m_response->value().body; }

private:
    using Slot = std::optional<Platform::HttpResponse>;

    std::shared_ptr<Slot> m_response = std::make_shared<Slot>();
    std::shared_ptr<Platform::HttpProgress> m_progress = std::make_shared<Platform::HttpProgress>();
};

}  // namespace TQCore::Utils
