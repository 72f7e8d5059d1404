#pragma once

#include <string>
#include <string_view>

#include "platform/data/OrderedMap.h"

/// What a page tells the app by navigating to "scheme://path?key=value&...".
struct OrlindeMessage {
    /// A text without "://" gives a message with no scheme.
    explicit OrlindeMessage(std::string_view rawMessage);

    std::string scheme;
    std::string path;
    /// The values of a repeated key are joined by ",".
    Platform::OrderedMap<std::string, std::string> args;
};
