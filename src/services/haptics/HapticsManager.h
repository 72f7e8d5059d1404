#pragma once

#include "core/facade/access/HapticsAccess.h"
#include "engine/Engine.h"
#include "services/haptics/HapticsBase.h"

namespace TQHaptics::Haptics {

/// The haptics service. It also makes a pulse of its own whenever a button is pressed.
class HapticsManager final : public Engine::Component {
public:
    using HapticType = Haptics::HapticType;

    static constexpr auto DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";

    void Initialise();
    /// What to publish on the facade, which may outlive this component.
    std::shared_ptr<TQCore::HapticsAccess> MakeAccess();

    bool Supported() const { return m_supported; }
    static bool Enabled();
    /// The player's switch, not the component's.
    static void SetHapticsEnabled(bool enabled);

    void Trigger(HapticType type);
    void TriggerBurst(int amount, float timeBetween, HapticType type, bool useRealTime, Engine::Action onComplete);

private:
    void Update() override;
    Engine::Routine Burst(int amount, float timeBetween, HapticType type, bool useRealTime, Engine::Action onComplete);

    std::unique_ptr<HapticsBase> m_backend;
    bool m_supported = false;
};

}  // namespace TQHaptics::Haptics
