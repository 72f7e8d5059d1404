#pragma once

#include "core/ui/PopUpBase.h"

namespace Engine {
class Text;
}

namespace TQCore {

/// Asks whether ads may track the player. The answer goes into the pop-up's analytics event and nowhere else.
class TQIDFAPopUp final : public UI::PopUpBase {
public:
    static void Describe(Engine::Fields<TQIDFAPopUp>& fields);

    void Init(bool placement);
    void OnAcceptPressed() { Answer("accept"); }
    void OnDeclinePressed() { Answer("reject"); }
    void SoftPopupClosed() { Close(); }

private:
    void OnFirstFrame() override;
    void Answer(const std::string& closeType);

    Engine::Handle<Engine::SceneObject> m_declineButton;
    Engine::Handle<Engine::SceneObject> m_fakeDeclineButton;
    Engine::Handle<Engine::Text> m_titleText;
    Engine::Handle<Engine::Text> m_descriptionText;
    Engine::Handle<Engine::Text> m_declineText;
    Engine::Handle<Engine::Text> m_declineFakeText;
    Engine::Handle<Engine::Text> m_acceptText;
};

}  // namespace TQCore
