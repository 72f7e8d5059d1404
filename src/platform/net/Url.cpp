/*
 * Splits addresses with libcurl's URL parser and decodes query strings. Parse admits only http and
 * https, which lets Http::Send use it as the check before a request goes out.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/data/Encoding.h"

namespace Platform {
namespace {

// An absent part leaves `text` null and becomes an empty string; the text that libcurl allocated
// is freed on return.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::optional<std::string> DecodeQueryText(std::string_view encoded) {
    std::string text(encoded);
    // Done before the percent-decoding, so that "%2B" still ends up as a plus sign.
    std::ranges::replace(text, '+', ' ');
    return PercentDecode(text);
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    // The parser that will also send the request, so that the two cannot disagree about the host.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The parser gets a C string, so it would judge only the text before a zero byte.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    Url url{PartOf(parsed.get(), CURLUPART_SCHEME), PartOf(parsed.get(), CURLUPART_HOST),
            PartOf(parsed.get(), CURLUPART_PATH), PartOf(parsed.get(), CURLUPART_QUERY),
            PartOf(parsed.get(), CURLUPART_PORT)};
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    url.host = ToLowerAscii(url.host);
    return url;
}

bool Url::IsLoopback() const {
    // Relies on Parse having lowered the host; libcurl keeps the brackets of an IPv6 address.
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string Url::Origin() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

std::optional<OrderedMap<std::string, std::string>> ParseQuery(std::string_view query) {
    OrderedMap<std::string, std::string> members;
    while (!query.empty()) {
        const std::string_view member = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), member.size() + 1));
        const std::string_view encodedName = member.substr(0, member.find('='));
        auto name = DecodeQueryText(encodedName);
        // The clamps here and above cover a missing "=" or "&": "a" gives an empty value, while
        // "a=1=2" gives "1=2".
        auto value = DecodeQueryText(member.substr(std::min(member.size(), encodedName.size() + 1)));
        if (!name || !value) return std::nullopt;
        members.Set(std::move(*name), std::move(*value));
    }
    return members;
}

}  // namespace Platform
