/*
 * Takes a page's message address apart into scheme, path and arguments. The constructor cuts the
 * text at "://", then at "?", "&" and "=", and unescapes the pieces only after cutting, so an
 * escaped separator inside a value does not split it.
 */
#include "crosspromotion/html/OrlindeMessage.h"

#include <algorithm>
#include <vector>

#include "platform/data/Encoding.h"

namespace {

/// Never empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Unescape(std::string text) {
    // Must come before decoding, or a plus sign written as "%2B" would turn into a space too. Text
    // that cannot be decoded is kept with only this change.
    std::ranges::replace(text, '+', ' ');
    return Platform::PercentDecode(text).value_or(text);
}

}  // namespace

OrlindeMessage::OrlindeMessage(std::string_view rawMessage) {
    const std::vector<std::string> parts = Split(rawMessage, "://");
    if (parts.size() < 2) return;
    scheme = parts.front();
    std::string rest;
    for (size_t index = 1; index < parts.size(); ++index) rest += parts[index];

    const std::vector<std::string> pathAndQuery = Split(rest, "?");
    // Drops trailing slashes: "close_ad/" becomes "close_ad". A path of slashes alone becomes
    // empty, since npos + 1 is 0.
    path = Unescape(pathAndQuery[0].substr(0, pathAndQuery[0].find_last_not_of('/') + 1));
    if (pathAndQuery.size() < 2) return;

    for (const std::string& argument : Split(pathAndQuery[1], "&")) {
        const std::vector<std::string> keyAndValue = Split(argument, "=");
        // An argument without "=" is left out.
        if (keyAndValue.size() < 2) continue;
        const std::string key = Unescape(keyAndValue[0]);
        const std::string value = Unescape(keyAndValue[1]);
        if (!args.TryAdd(key, value)) args.FindOrAdd(key) += "," + value;
    }
}
