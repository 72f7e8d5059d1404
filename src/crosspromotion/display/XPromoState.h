#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

class Orlinde;

namespace TQXPromo::UI {

class DurationTimer;

/// Times are milliseconds, and count in whole seconds: one below 1000 is off.
struct StageSetup {
    /// A key of the web-resource cache.
    std::string url;
    int skipButtonTimer = -1;
    int closeButtonTimer = -1;
    int duration = -1;
    /// The creative has a call to action of its own.
    bool hasCTA = false;
    std::string clickUrl;
};

/// One screen of a promotion ad. The base has what the kinds share: the timers, the store and privacy links, and the
/// one way to end.
class XPromoState : public Engine::Tracked, public std::enable_shared_from_this<XPromoState> {
public:
    /// `appData` is the stage's touch heat map.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnStageSkipped(const std::string& appData) = 0;
        virtual void OnStageExit(const std::string& appData) = 0;
        virtual void OnUrlOpened(const std::string& appData) = 0;
    };

    /// A stage with no timer at all gets a close button after this many seconds.
    static constexpr int FALLBACK_CLOSE_TIMER = 5;

    explicit XPromoState(StageSetup setup);
    virtual ~XPromoState() = default;

    void SetDelegate(Engine::Handle<IDelegate> delegate) { m_delegate = std::move(delegate); }

    virtual void OnStart();
    virtual void OnPlay() {}
    /// Only the first of these two counts.
    void OnExit() { End(&IDelegate::OnStageExit); }
    void OnSkipped() { End(&IDelegate::OnStageSkipped); }
    /// A call to action or, with `isInfo`, the privacy page.
    virtual void OnUrlOpened(const std::string& url, bool isInfo);
    void GoToPrivateURL();

protected:
    /// Takes down what the kind has built, before the delegate hears of the end.
    virtual void OnEnding() = 0;

    /// One of the promotion ads' own assets.
    static std::string ResourcePath(std::string_view name);
    static Engine::SceneObject& Instantiate(std::string_view templateName, Engine::SceneObject* parent);
    static Engine::SceneObject* RootCanvas();
    std::string CachedFile() const;

    /// Does nothing when the stage has no duration, or counts already.
    void CreateDurationCounter();
    void EnableDurationTimer(bool counting);
    /// True from a link's opening until the player is back.
    bool IsLinkOpen() const { return m_onURLOpened; }

    /// In seconds.
    int m_skipButtonTimer;
    int m_closeButtonTimer;
    int m_duration;
    bool m_hasCTA;
    std::string m_click_url;
    std::string m_appAdData;

private:
    void End(void (IDelegate::*report)(const std::string&));
    void OnApplicationPause(bool paused);
    void CreateOrlinde();
    void DropLinkView();
    void DestroyWebView();

    std::string m_url;
    Engine::Handle<IDelegate> m_delegate;
    Engine::Handle<DurationTimer> m_durationTimer;
    Engine::Handle<Orlinde> m_webView;
    bool m_onURLOpened = false;
};

}  // namespace TQXPromo::UI
