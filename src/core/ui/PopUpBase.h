#pragma once

#include <string>

#include "core/scene/BaseBehaviour.h"

namespace TQAnalytics::Analytics {
struct PlayerPopupSchema;
}

namespace TQCore::UI {

class UIAnimator;

/// Base of every pop-up. It is counted from being shown until it is destroyed. If its object has a `UIAnimator` with an
/// "Outro" state, closing plays that first.
class PopUpBase : public Utils::BaseBehaviour {
public:
    static constexpr auto ANIM_INTRO = "Intro";
    static constexpr auto ANIM_OUTRO = "Outro";

    static void Describe(Engine::Fields<PopUpBase>& fields);

    /// Shows the template on top of the framework's canvas. Null, and nothing is left of it, when there is no canvas or
    /// the template has no `T`. A missing template throws.
    template <class T = PopUpBase>
    static T* ShowPopup(const Engine::Template& popUp, Engine::Action closedCallback = {}) {
        return InitialisePopup<T>(&InstantiateOnCanvas(popUp), std::move(closedCallback));
    }
    template <class T = PopUpBase>
    static T* ShowPopup(std::string templatePath, Engine::Action closedCallback = {}) {
        return ShowPopup<T>(Engine::Template(std::move(templatePath)), std::move(closedCallback));
    }
    template <class T = PopUpBase>
    static T* InitialisePopup(Engine::SceneObject* instance, Engine::Action closedCallback = {}) {
        T* popUp = instance ? instance->GetComponent<T>() : nullptr;
        return Present(instance, popUp, std::move(closedCallback)) ? popUp : nullptr;
    }

    static int NumPopupsActive();
    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }

    void InitialiseBase(Engine::Action closedCallback);
    /// May be called again; the closed callback and the analytics event still happen once.
    void Close();
    void OnClosedPopUpPressed();
    /// Closes the pop-up when it is the only one.
    void HandleBackPressed();

    /// Opens the "player_popup" event, which `Close` sends.
    void CreateSchema();
    /// Null unless the event is open.
    TQAnalytics::Analytics::PlayerPopupSchema* GetSchema();

protected:
    virtual bool AllowHardBackButtonPress() const { return true; }
    /// An override calls this one.
    void OnDestroyed() override;

    Engine::Action m_closedcallback;
    Engine::Handle<UIAnimator> m_uiAnimator;

private:
    static constexpr int NO_SCHEMA = -1;

    static Engine::SceneObject& InstantiateOnCanvas(const Engine::Template& popUp);
    static bool Present(Engine::SceneObject* instance, PopUpBase* popUp, Engine::Action closedCallback);
    void Finish();

    int m_analyticSchemaKey = NO_SCHEMA;
    bool m_counted = false;
};

}  // namespace TQCore::UI
