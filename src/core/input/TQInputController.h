#pragma once

#include "core/ui/PopUpBase.h"

namespace TQCore::Input {

/// The input gate's settings, in the first scene.
class CoreInputInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CoreInputInterface>& fields);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    /// A pop-up blocks input when it is of the same class as the one in any of these.
    const std::vector<Engine::Template>& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<Engine::Template> m_popUpsToStopInput;
};

/// Samples the pointer once a frame, and hides it while an ad or a blocking pop-up is up. The pointer is finger 0.
class TQInputController final : public Engine::Component {
public:
    void Initialise(const CoreInputInterface& inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const { return AllowInput(m_mouseDownThisFrame, fingerIndex); }
    bool GetMouseButtonUp(int fingerIndex) const { return AllowInput(m_mouseUpThisFrame, fingerIndex); }
    bool GetMouseButton(int fingerIndex) const { return AllowInput(m_mouseDown, fingerIndex); }
    bool ShowingPopUp() const { return !m_showingPopUps.empty(); }
    bool AllowInput(bool state, int fingerIndex) const;

private:
    void Update() override;
    void LateUpdate() override;
    void OnAdShown(const std::string& location);
    void OnPopUpShown(UI::PopUpBase& popUp);
    void OnPopUpClosed(UI::PopUpBase& popUp);

    std::vector<const std::type_info*> m_blockingClasses;
    std::vector<const UI::PopUpBase*> m_showingPopUps;
    int m_maxFingerCount = 0;
    bool m_mouseDown = false;
    bool m_mouseDownThisFrame = false;
    bool m_mouseUpThisFrame = false;
    bool m_interstitialShowing = false;
};

}  // namespace TQCore::Input
