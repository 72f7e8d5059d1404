#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A page in a browser engine's own processes. This header is all that the program and the web module share. Nothing
/// calls back across it: whatever happens is collected by `Poll`.
class WebPage {
public:
    struct Options {
        int width = 1;
        int height = 1;
        bool allowAutoPlay = false;
        std::vector<std::string> messageSchemes;
    };

    struct Report {
        enum class Kind { Finished, Failed, Message, ScriptResult, ScriptError };

        Kind kind;
        /// An address, a reason or a result.
        std::string text;
        /// The HTTP status, or the script's id.
        int number = 0;
    };

    struct Frame {
        int width = 0;
        int height = 0;
        /// Four bytes for each pixel, top row first.
        std::vector<uint8_t> rgba;
    };

    enum class TouchPhase { Down, Move, Up };

    virtual ~WebPage() = default;

    /// `html` must not be empty.
    virtual void Load(std::string_view html) = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void RunScript(const std::string& script, int id) = 0;
    /// In pixels from the top left.
    virtual void Touch(TouchPhase phase, int x, int y) = 0;

    virtual std::vector<Report> Poll() = 0;
    /// Null when the page has painted nothing since the last call. It lasts until the next `Poll`.
    virtual const Frame* TakeFrame() = 0;
};

}  // namespace Engine

/// The module's exports. The engine starts once, and must have done so before a page is made. The caller owns the page.
extern "C" [[gnu::visibility("default")]] bool TrackmireStartWebEngine();
extern "C" [[gnu::visibility("default")]] Engine::WebPage* TrackmireCreateWebPage(
    const Engine::WebPage::Options& options);
