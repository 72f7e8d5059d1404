#pragma once

#include <string>
#include <vector>

#include "core/ui/PopUpBase.h"
#include "gameplay_kit/cosmetics/CosmeticData.h"
#include "gameplay_kit/prize_box/PrizeManager.h"

namespace Engine {
class Image;
}

namespace TQGameplay {

class PrizeBoxCell;
class PrizeBoxKeyCell;

/// One visit to the nine boxes, with three keys and three more for each of two videos. What a box holds depends on how
/// many were opened before it. Nothing is saved or paid until the pop-up is closed.
class PopUpPrizeBox final : public TQCore::UI::PopUpBase {
public:
    static constexpr auto PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = PrizeManager::NUMBER_OF_PRIZES;
    static constexpr int MAX_CELLS_CAN_UNLOCK = NUMBER_OF_CELLS;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2;
    static constexpr auto ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";
    static constexpr auto ANIM_DOUBLEBUTTON_PULSE = "DoubleButton-Pulse";
    /// The value of the box that holds the cosmetic.
    static constexpr int COSMETIC_PRIZE = -1;

    struct Events : Engine::AppState<Events> {
        /// On destruction, paid or not: whether a cosmetic was found, and how much money.
        Engine::Event<bool, int64_t> PopUpClosed;
    };
    static void SendPopUpClosed(bool cosmeticUnlocked, int64_t amountEarned) {
        Events::Get().PopUpClosed.Raise(cosmeticUnlocked, amountEarned);
    }

    static void Describe(Engine::Fields<PopUpPrizeBox>& fields);
    static bool IsShowing();

    void Config(const PrizeManager::Prizes& unlocks);

    /// For the boxes, in the order in which they call.
    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK; }
    /// Takes the next prize: an amount, or COSMETIC_PRIZE.
    int GetNextUnlockValue();
    Cosmetic GetBestUnlock() const;
    void SetUnlockID(std::string unlockID) { m_clientIDOfUnlock = std::move(unlockID); }
    void AddToPrizeMoney(int money);
    /// Spends a key.
    void OpenBox();
    void OpenAnimFinished() { --m_cellsWaitingToOpenFinish; }

    bool IsScreenResolved() const { return m_cellsWaitingToOpenFinish == 0; }
    /// Which opening of this visit, from 0, holds the cosmetic.
    int GetCosmeticUnlockIndex() const;
    float GetNoThanksDelayTime() const;

    void OnMoreKeysPressed();
    void OnClosePrizePopUpPressed();

private:
    bool AllowHardBackButtonPress() const override { return false; }
    void OnDestroyed() override;

    void TrySetBestUnlock();
    Engine::Routine WiggleBoxes();
    Engine::Routine WaitUntilResolved() const;
    Engine::Routine OfferMoreKeys();
    Engine::Routine CloseAfterLastBox();
    void ShowMoreKeysButton();
    void OnAdSuccess();
    void OnAdFailed() { m_closeButton->SetActive(true); }
    void Commit() const;

    Engine::Template m_cell;
    Engine::Template m_key;
    Engine::Handle<Engine::SceneObject> m_cellGrid;
    Engine::Handle<Engine::SceneObject> m_keyGrid;
    Engine::Handle<Engine::SceneObject> m_moreKeys;
    Engine::Handle<TQCore::UI::UIAnimator> m_moreKeysAnim;
    Engine::Handle<Engine::SceneObject> m_closeButton;
    Engine::Handle<Engine::Image> m_bestUnlock;
    std::shared_ptr<const Engine::Sprite> m_bestFallback;

    PrizeManager::Prizes m_unlocks{};
    std::vector<Engine::Handle<PrizeBoxCell>> m_cells;
    std::vector<Engine::Handle<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    int m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    Engine::RoutineHandle m_closeDelay;
    bool m_forceCosmeticApplied = false;
    bool m_committed = false;
};

}  // namespace TQGameplay
