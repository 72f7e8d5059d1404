#pragma once

#include "game/screens/settings/SettingsPopUpBase.h"

namespace Trackmire {

/// The game's settings, whose sound switch covers music and effects together. Open them with
/// `PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::TEMPLATE_PATH)`.
class PopUpSettings final : public SettingsPopUpBase {
private:
    void ToggleSound() override;
};

namespace TQUserInterface {

/// The framework's twin, which leaves the music alone and clicks for every action.
class PopUpSettings final : public SettingsPopUpBase {
private:
    void ToggleSound() override;
    void Acknowledge(bool positive) override;
};

/// Opens the framework's settings, which needs a template that carries that class.
class SettingsButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingsButton>& fields);

    void OnPress();
};

}  // namespace TQUserInterface

}  // namespace Trackmire
