#pragma once

#include "gameplay_kit/cosmetics/CosmeticData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQCore::UI {
class UIAnimator;
}

namespace TQGameplay {

class PopUpPrizeBox;

/// One box of the prize pop-up. Its animator goes on from an opening to the matching loop by itself.
class PrizeBoxCell final : public Engine::Component {
public:
    static constexpr auto ANIM_PRIZECHESTCELL_DEFAULT = "PrizeChestCell-Default";
    static constexpr auto ANIM_PRIZECHESTCELL_IDLESHAKE = "PrizeChestCell-IdleShake";
    static constexpr auto ANIM_PRIZECHESTCELL_CHESTOPEN = "PrizeChestCell-ChestOpen";
    static constexpr auto ANIM_PRIZECHESTCELL_CHESTOPENLOOP = "PrizeChestCell-ChestOpenLoop";
    static constexpr auto ANIM_PRIZECHESTCELL_TOPPRIZEOPEN = "PrizeChestCell-TopPrizeOpen";
    static constexpr auto ANIM_PRIZECHESTCELL_TOPPRIZELOOP = "PrizeChestCell-TopPrizeLoop";

    static void Describe(Engine::Fields<PrizeBoxCell>& fields);

    void Config(PopUpPrizeBox& parent);
    void OnPress();
    /// An open box stays still.
    void Wiggle();

private:
    void RevealCosmetic(const Cosmetic& cosmetic);
    void RevealMoney(int amount);
    void PlayOpening(const char* state);

    Engine::Handle<TQCore::UI::UIAnimator> m_anim;
    Engine::Handle<Engine::Text> m_prizeAmount;
    Engine::Handle<Engine::Image> m_prizeImage;
    Engine::Handle<PopUpPrizeBox> m_parent;
    bool m_isOpen = false;
};

}  // namespace TQGameplay
