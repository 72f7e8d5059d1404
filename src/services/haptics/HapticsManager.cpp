/*
 * Turns requests for pulses into calls on one backend. Callers on the facade come in through the
 * access object, bursts run as a routine over several frames, and the frame update adds pulses for
 * presses. All of them meet in Trigger, the one place that checks device support and the player's
 * saved switch. Until Initialise has run, support reads as false and requests make no pulse.
 */
#include "services/haptics/HapticsManager.h"

#include <random>

#include "core/analytics/events/PlayerSchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "engine/scene/loop/Input.h"
#include "engine/ui/EventSystem.h"
#include "services/haptics/HapticsAndroid.h"

namespace TQHaptics::Haptics {
namespace {

using TQCore::Vodevudu;
using TQCore::SaveData::BucketHaptic;

// Holds a handle, not ownership of the component. The player's switch is reached through static
// methods, so those two calls do not use the handle.
class Access final : public TQCore::HapticsAccess {
public:
    explicit Access(HapticsManager& manager) : m_manager(&manager) {}

    void Trigger(HapticType type) override { m_manager->Trigger(type); }
    void TriggerBurst(int amount, float timeBetween, HapticType type, bool useRealTime,
                      Engine::Action onComplete) override {
        m_manager->TriggerBurst(amount, timeBetween, type, useRealTime, std::move(onComplete));
    }
    bool GetSupported() const override { return m_manager->Supported(); }
    bool GetEnabled() const override { return HapticsManager::Enabled(); }
    void SetEnabled(bool enabled) override { HapticsManager::SetHapticsEnabled(enabled); }

private:
    Engine::Handle<HapticsManager> m_manager;
};

}  // namespace

void HapticsManager::Initialise() {
    m_backend = std::make_unique<HapticsAndroid>();
    m_supported = m_backend->IsSupported();
}

std::shared_ptr<TQCore::HapticsAccess> HapticsManager::MakeAccess() {
    return std::make_shared<Access>(*this);
}

bool HapticsManager::Enabled() {
    // A player who has never touched the switch has haptics on.
    return Vodevudu::Core()->GetBool(BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    Vodevudu::Core()->SetBool(BucketHaptic::HAPTIC_ENABLED, enabled);
    TQAnalytics::Analytics::ReportToggle("Haptics", enabled);
}

void HapticsManager::Trigger(HapticType type) {
    // Support is tested first, because before Initialise there is no backend to call. The switch
    // is read again for each pulse, so turning it off silences a burst that is already running.
    if (m_supported && Enabled()) m_backend->Trigger(static_cast<int>(type));
}

void HapticsManager::TriggerBurst(int amount, float timeBetween, HapticType type, bool useRealTime,
                                  Engine::Action onComplete) {
    StartRoutine(Burst(amount, timeBetween, type, useRealTime, std::move(onComplete)));
}

// Takes its parameters by value, because the routine still uses them after TriggerBurst has
// returned.
Engine::Routine HapticsManager::Burst(int amount, float timeBetween, HapticType type, bool useRealTime,
                                      Engine::Action onComplete) {
    // A generator of its own, so that a burst does not shift the game's random numbers.
    std::mt19937 random(static_cast<uint32_t>(Engine::Time::EpochMilliseconds()));
    for (int pulse = 0; pulse < amount; ++pulse) {
        Trigger(type);
        // Each gap is a random share of timeBetween: with 0.2 and a draw of 0.5 the wait is 0.1
        // seconds.
        const float seconds = timeBetween * std::uniform_real_distribution<float>()(random);
        const Engine::Wait wait =
            useRealTime ? Engine::WaitForSecondsRealtime(seconds) : Engine::WaitForSeconds(seconds);
        // The last pulse is followed by a wait too, so onComplete comes after that gap. With an
        // amount of 0 it runs without any pulse or wait.
        co_await wait;
    }
    if (onComplete) onComplete();
}

void HapticsManager::Update() {
    if (!Engine::Input::PointerPressed()) return;
    // Null when nothing is selected, and then the press makes no pulse.
    const Engine::SceneObject* button = Engine::EventSystem::Get().SelectedObject();
    if (button && button->Tag() != DONT_TRIGGER_HAPTIC_TAG) Trigger(HapticType::SELECTION);
}

}  // namespace TQHaptics::Haptics
