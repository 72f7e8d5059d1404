#include "local_backend/endpoints/Endpoints.h"

namespace LocalBackend {
namespace {

/// The length of the JSON object that `text` begins with; all of the text when that never ends.
size_t LengthOfFirstObject(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString && c == '{') {
            ++depth;
        } else if (!inString && c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

}  // namespace

// The body is JSON objects back to back.
Answer UploadEventBatch(Call& call) {
    std::string_view rest = call.request.body;
    do {
        const size_t length = LengthOfFirstObject(rest);
        call.store.AddEvent(ParseObject(rest.substr(0, length)));
        rest.remove_prefix(length);
    } while (rest.find_first_not_of(" \t\r\n") != std::string_view::npos);
    return {};
}

Answer RecordEvents(Call& call) {
    for (const auto& event : Required<Platform::JsonList>(call.arguments, "events")) call.store.AddEvent(event);
    return {};
}

Answer RecordImpression(Call& call) {
    call.store.AddEvent(call.arguments);
    return {};
}

}  // namespace LocalBackend
