#pragma once

#include "core/ui/PopUpBase.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace TQRating::UI {

/// Asks for one to five stars. A high rating leads to the store page, and a low one to a feedback e-mail.
class RatePopUp final : public TQCore::UI::PopUpBase {
public:
    static void Describe(Engine::Fields<RatePopUp>& fields);

    /// A low rating may still be changed until the action button appears.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    /// False when the page could not be opened. Otherwise the pop-up closes as the app is left for it.
    bool OpenReviewPage();

private:
    void OnCreated() override { CreateSchema(); }
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

    bool IsLowRating() const;
    void FillStars();
    void ShowActionButton(const char* textKey);
    void UnlockAndClose();
    void CloseAs(const std::string& closeType);

    std::vector<Engine::Handle<Engine::Animator>> m_stars;
    Engine::Handle<Engine::Text> m_title;
    Engine::Handle<Engine::Text> m_content;
    Engine::Handle<Engine::SceneObject> m_actionButton;
    Engine::Handle<Engine::Text> m_actionButtonText;
    Engine::Handle<Engine::SceneObject> m_inputLock;

    Engine::RoutineHandle m_showButtons;
    std::vector<Engine::RoutineHandle> m_starFills;
    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
};

}  // namespace TQRating::UI
