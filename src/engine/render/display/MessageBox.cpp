#include "engine/render/display/MessageBox.h"

#include <SDL.h>

#include "platform/data/Encoding.h"

namespace Engine {
namespace {

// SDL's box does not wrap, and a reason that names a file would make it as wide as the screen.
constexpr size_t BOX_WIDTH = 60;

void WrapLine(std::string_view line, size_t width, std::string& wrapped) {
    size_t lineLength = 0;
    const auto startLine = [&] {
        if (lineLength > 0) wrapped += '\n';
        lineLength = 0;
    };
    while (!line.empty()) {
        const size_t space = line.find(' ');
        std::string_view word = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        while (Platform::Utf8Length(word) > width) {
            startLine();
            const size_t cut = Platform::Utf8PrefixSize(word, width);
            wrapped.append(word.substr(0, cut));
            lineLength = width;
            word.remove_prefix(cut);
        }
        if (word.empty()) continue;
        if (lineLength > 0 && lineLength + 1 + Platform::Utf8Length(word) > width) startLine();
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += Platform::Utf8Length(word);
    }
}

}  // namespace

std::string WrapText(std::string_view bytes, size_t width) {
    const std::string text = Platform::EscapeNonUtf8(bytes);
    std::string wrapped;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        WrapLine(text.substr(start, end - start), width, wrapped);
        if (end == std::string_view::npos) return wrapped;
        wrapped += '\n';
        start = end + 1;
    }
}

Platform::SignalledRun ShowErrorBox(const std::function<std::string()>& title, const std::string& text) {
    // SDL's own box ignores the driver that was asked for, and would show itself on the desktop regardless.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return {};
    const std::string wrapped = WrapText(text, BOX_WIDTH);
    // SDL waits for its box in a process of its own that no signal can end; this one and its group can be ended.
    return Platform::RunUntilSignalled([&] {
        const std::string titleText = title();
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), wrapped.c_str(), nullptr) == 0;
    });
}

}  // namespace Engine
