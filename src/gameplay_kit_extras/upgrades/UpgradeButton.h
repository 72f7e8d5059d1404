#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TQCore::UI {
class UIAnimator;
}

namespace TQGameplay {

/// A shop's button for one registered upgrade. It sells the next level for money, or offers it for a video when the
/// player cannot afford it. Each button that is made counts as one sighting of the upgrade.
class UpgradeButton final : public Engine::Component {
public:
    enum class CostType { MONEY, VIDEO };

    static constexpr auto ANIM_DEFAULT = "Default";
    static constexpr auto ANIM_VIDEOREWARD = "VideoReward";
    static constexpr auto ANIM_DISABLED = "Disabled";
    static constexpr auto ANIM_MAX = "Max";
    static constexpr auto ANIM_PRESS = "Press";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1;

    static void Describe(Engine::Fields<UpgradeButton>& fields);

    void OnPressed();
    void OnReEnable() { UpdateUI(); }
    void PlayPressAnim();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Bank_MoneyValueChanged(int64_t /*balance*/) { UpdateUI(); }
    void GameplayEvents_GameStarted();

    void SetOrder();
    void TrySetUpVideoReward();
    void TryOfferVideo();
    void CoinPurchase();
    void VideoPurchase();
    void OnVideoSuccess();
    void AdFailed() { UpdateUI(); }

    void UpdateUI();
    void UpdateHintArrow();
    void SetToDefaultState();
    void SetMaxLevelVisual();
    void Play(const char* state);
    void SpawnPressVFX();

    bool CanAfford() const;
    bool IsAtLevelCap() const;

    std::string m_levelString = "Level {0}";
    Engine::Handle<Engine::Text> m_level;
    Engine::Handle<Engine::Text> m_cost;
    Engine::Handle<Engine::Text> m_name;
    Engine::Handle<Engine::Text> m_value;
    Engine::Handle<Engine::Button> m_button;
    /// The upgrade's name.
    std::string m_type;
    Engine::Handle<Engine::SceneObject> m_FTUEUpgradeArrow;
    Engine::Handle<TQCore::UI::UIAnimator> m_uiAnimator;
    Engine::Template m_onPressVFX;
    std::string m_costValueFormat;

    int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
};

}  // namespace TQGameplay
