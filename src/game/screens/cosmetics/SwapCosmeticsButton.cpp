/*
 * Keeps the swap button's visibility, count and picture in step with the owned effects. It holds
 * no copy of that state, but reads it again on the first frame, after an unlock and after each
 * press. A press redraws explicitly, because this button listens for unlocks and not for
 * equipping.
 */
#include "game/screens/cosmetics/SwapCosmeticsButton.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"

namespace Trackmire {

REGISTER_COMPONENT(SwapCosmeticsButton);

void SwapCosmeticsButton::Describe(Engine::Fields<SwapCosmeticsButton>& fields) {
    fields.Field("button", &SwapCosmeticsButton::m_button)
        .Field("unlockNumber", &SwapCosmeticsButton::m_unlockNumber)
        .Field("displayImage", &SwapCosmeticsButton::m_displayImage)
        .Operation("OnPress", &SwapCosmeticsButton::OnPress);
}

void SwapCosmeticsButton::OnFirstFrame() {
    UnlockManager::CosmeticUnlocked().Add(this, [this](const std::string&) { Config(); });
    Config();
}

void SwapCosmeticsButton::Config() const {
    if (!ProjectCosmetics::AreCosmeticsEnabled()) return m_button->SetActive(false);

    const ProjectCosmetics& cosmetics = ProjectCosmetics::Instance();
    const int owned = cosmetics.NumberOfUnlockedCosmetics();
    // A single owned effect leaves nothing to swap to.
    m_button->SetActive(owned > 1);
    // The project count leaves out the default, so 1 is added back: 5 effects in the catalogue
    // give 4, shown as 5.
    m_unlockNumber->SetText(
        Tarvok::GetLocalisedText("SwapCosmetic.UnlockNumber", owned, cosmetics.NumberOfCosmeticsInProject() + 1));
    ConfigVisualDisplay();
}

void SwapCosmeticsButton::ConfigVisualDisplay() const {
    const auto equipped = ProjectCosmetics::Instance().GetEquippedCosmetic();
    if (!equipped || !equipped->displayImage) return;
    m_displayImage->SetSprite(equipped->displayImage);
    m_displayImage->SetColor(equipped->buttonColour);
}

void SwapCosmeticsButton::OnPress() {
    ProjectCosmetics::Instance().CycleBackwardThroughCosmetics();
    Config();
}

}  // namespace Trackmire
