#include "engine/render/display/MessageBox.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <utility>
#include <vector>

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
/// The fewest columns that a quote is cut to, so that a path keeps something of its start and its end.
constexpr size_t SHORTEST_QUOTE = 9;
/// What may follow the mark that ends a quote.
constexpr std::string_view AFTER_QUOTE = " \n:;,.)";

/// The insides of the quotes in `text`, between their marks: each from a mark that begins a word to the next mark
/// that ends one, as a message names a file, a member or a text (Platform::Quoted).
std::vector<std::pair<size_t, size_t>> Quotes(std::string_view text) {
    std::vector<std::pair<size_t, size_t>> quotes;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '"' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n' && text[at - 1] != '(')) continue;
        size_t end = at + 1;
        while (end < text.size() && (text[end] != '"' || (end + 1 < text.size() &&
                                                          AFTER_QUOTE.find(text[end + 1]) == std::string_view::npos))) {
            ++end;
        }
        // No mark ends a quote from here on.
        if (end == text.size()) break;
        quotes.emplace_back(at + 1, end);
        at = end;
    }
    return quotes;
}

/// `text` in no more than `width` columns: whole where it fits, or its start and its end with "…" between them.
std::string CutInMiddle(std::string_view text, size_t width) {
    if (Platform::DisplayWidth(text) <= width) return std::string(text);
    const size_t kept = width - Platform::DisplayWidth(CUT);
    const size_t headWidth = (kept + 1) / 2;
    const std::string_view head =
        headWidth == 0 ? std::string_view() : text.substr(0, Platform::DisplayPrefixSize(text, headWidth));
    const size_t tail = Platform::DisplaySuffixSize(text, kept - Platform::DisplayWidth(head));
    return fmt::format("{}{}{}", head, CUT, text.substr(text.size() - tail));
}

/// `text` with each of its `quotes` cut in its middle to no more than `width` columns.
std::string CutQuotes(std::string_view text, const std::vector<std::pair<size_t, size_t>>& quotes, size_t width) {
    std::string cut;
    size_t from = 0;
    for (const auto& [start, end] : quotes) {
        cut.append(text.substr(from, start - from));
        cut += CutInMiddle(text.substr(start, end - start), width);
        from = end;
    }
    return cut.append(text.substr(from));
}

bool Fits(std::string_view wrapped, BoxText box) {
    return std::ranges::count(wrapped, '\n') < static_cast<std::ptrdiff_t>(box.lines);
}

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
    const std::string text = Platform::EscapeNonUtf8(bytes);
    std::string wrapped = WrapText(text, box.columns);
    if (Fits(wrapped, box)) return wrapped;

    // The widest width to which the quotes may all be cut and the whole fit, found between the shortest cut and none.
    const auto quotes = Quotes(text);
    size_t widest = 0;
    for (const auto& [start, end] : quotes)
        widest = std::max(widest, Platform::DisplayWidth(text.substr(start, end - start)));
    if (widest > SHORTEST_QUOTE) {
        const auto wrappedWith = [&](size_t width) { return WrapText(CutQuotes(text, quotes, width), box.columns); };
        wrapped = wrappedWith(SHORTEST_QUOTE);
        if (Fits(wrapped, box)) {
            size_t fitting = SHORTEST_QUOTE;
            for (size_t tooWide = widest; tooWide - fitting > 1;) {
                const size_t width = fitting + (tooWide - fitting) / 2;
                (Fits(wrappedWith(width), box) ? fitting : tooWide) = width;
            }
            return wrappedWith(fitting);
        }
    }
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
