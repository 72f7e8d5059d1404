#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class Texture;
class WebPage;

/// An HTML page that fills its object's rectangle, through the `RawImage` there, and takes the pointer as a finger.
/// The page is not trusted. It runs in a sandboxed process, keeps nothing, cannot reach local files, and can navigate
/// to http(s) only. Its top frame stays on its own site: a page that leaves it fails. It follows the wall clock, not
/// the game's; its reports arrive in this component's update.
class WebView final : public Component, public IPointerListener {
public:
    struct Options {
        bool allowAutoPlay = false;
        /// A navigation to one of these is not made, but reported as a message.
        std::vector<std::string> messageSchemes;
    };

    struct ScriptResult {
        bool succeeded = false;
        /// The value of the last statement, or what went wrong.
        std::string text;
    };
    using ScriptCallback = std::function<void(const ScriptResult&)>;

    WebView();
    ~WebView() override;

    /// Why this machine cannot show pages safely; none when nothing speaks against it. This loads no browser engine.
    static const std::optional<std::string>& Obstacle();
    /// The obstacle, or else why the browser engine would not load. This does not load it either.
    static std::optional<std::string> WhyUnavailable();

    /// Replaces the page. Either `PageFinished` or `PageFailed` follows, in a later update, unless the page never ends
    /// loading.
    void LoadFile(const std::filesystem::path& file, const Options& options);
    /// Scripts run in the order they were given. Without a page it does nothing.
    void RunScript(const std::string& script, ScriptCallback completed = {});

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// With the status and the address; again after each navigation.
    Event<int, const std::string&> PageFinished;
    /// With the reason: it could not be loaded, has crashed or hangs. The page is gone then.
    Event<const std::string&> PageFailed;
    Event<const std::string&> MessageReceived;

private:
    void Update() override;
    void OnDestroyed() override;

    void FollowRectangle();
    void FollowFinger();
    void DeliverReports();
    void ShowNewFrame();
    void ClosePage();
    glm::ivec2 PageSize() const;
    glm::ivec2 ToPage(Vec2 screenPosition) const;

    std::unique_ptr<WebPage> m_page;
    std::shared_ptr<Texture> m_texture;
    std::optional<std::string> m_failure;
    std::map<int, ScriptCallback> m_scriptCallbacks;
    int m_lastScriptId = 0;
    glm::ivec2 m_size{0};
    std::optional<glm::ivec2> m_finger;
};

}  // namespace Engine
