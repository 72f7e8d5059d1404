#include "engine/render/display/MessageBox.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "platform/data/Encoding.h"

namespace Engine {
namespace {

// SDL's box does not wrap, nor does it bound itself by the screen: a reason that names a file would make it as wide
// as the screen, and a long one taller, with its button out of reach. So the text is fitted to the screen beforehand.
constexpr BoxText LARGEST_BOX = {60, 30};
constexpr BoxText SMALLEST_BOX = {10, 3};
// Pixels, for a font larger than the desktop's usual one. The frame is the title bar, the margins and the button.
constexpr int CHARACTER_WIDTH = 10;
constexpr int LINE_HEIGHT = 20;
constexpr int FRAME_WIDTH = 80;
constexpr int FRAME_HEIGHT = 160;
constexpr std::string_view CUT = "…";

/// The first `count` lines of `text`, with no line end after them.
std::string_view FirstLines(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t line = 0, from = 0; line < count; ++line, from = end + 1) {
        end = text.find('\n', from);
        if (end == std::string_view::npos) return text;
    }
    return text.substr(0, end);
}

/// What the box holds, by the usable area of the desktop's first screen. Where nothing has started SDL's video, it is
/// started for the question alone; in the box's own process, which a signal ends however long the desktop takes.
BoxText BoxTextHere() {
    const bool started = SDL_GetCurrentVideoDriver() != nullptr;
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return LARGEST_BOX;
    SDL_Rect area;
    const bool known = SDL_GetDisplayUsableBounds(0, &area) == 0;
    if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known ? BoxTextFor(area.w, area.h) : LARGEST_BOX;
}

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
        while (Platform::DisplayWidth(word) > width) {
            startLine();
            const std::string_view cut = word.substr(0, Platform::DisplayPrefixSize(word, width));
            wrapped.append(cut);
            lineLength = Platform::DisplayWidth(cut);
            word.remove_prefix(cut.size());
        }
        if (word.empty()) continue;
        if (lineLength > 0 && lineLength + 1 + Platform::DisplayWidth(word) > width) startLine();
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(word);
        lineLength += Platform::DisplayWidth(word);
    }
}

/// SDL draws its box in the locale that the environment names, and in one that is not UTF-8 leaves out every line
/// that holds a character beyond ASCII. This changes the box's own process alone, once its title is read.
void DrawInUtf8() {
    const bool utf8 = std::setlocale(LC_CTYPE, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, "C");
    if (!utf8) setenv("LC_ALL", "C.UTF-8", 1);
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

BoxText BoxTextFor(int width, int height) {
    const auto fitting = [](int pixels, int frame, int each, size_t least, size_t most) {
        return std::clamp(static_cast<size_t>(std::max(0, pixels - frame) / each), least, most);
    };
    return {fitting(width, FRAME_WIDTH, CHARACTER_WIDTH, SMALLEST_BOX.columns, LARGEST_BOX.columns),
            fitting(height, FRAME_HEIGHT, LINE_HEIGHT, SMALLEST_BOX.lines, LARGEST_BOX.lines)};
}

std::string FitToBox(std::string_view bytes, BoxText box) {
    const std::string wrapped = WrapText(bytes, box.columns);
    if (std::ranges::count(wrapped, '\n') < static_cast<std::ptrdiff_t>(box.lines)) return wrapped;
    return fmt::format("{}\n{}", FirstLines(wrapped, box.lines - 1), CUT);
}

Platform::SignalledRun ShowErrorBox(const std::function<std::string()>& title, const std::string& text) {
    // SDL's own box ignores the driver that was asked for, and would show itself on the desktop regardless.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return {};
    // SDL waits for its box in a process of its own that no signal can end; this one and its group can be ended.
    return Platform::RunUntilSignalled([&] {
        const std::string fitted = FitToBox(text, BoxTextHere());
        const std::string titleText = title();
        DrawInUtf8();
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), fitted.c_str(), nullptr) == 0;
    });
}

}  // namespace Engine
