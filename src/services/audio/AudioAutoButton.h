#pragma once

#include "engine/scene/Component.h"

/// Plays the standard click whenever a button is pressed.
class AudioAutoButton final : public Engine::Component {
public:
    static constexpr auto DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

private:
    void LateUpdate() override;
};
