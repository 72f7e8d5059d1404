#pragma once

#include "game/screens/results/WinPanel.h"

namespace Engine {
class Image;
}

namespace Trackmire {

/// The panel after a world's boss. Every few worlds it offers to multiply its gems for a video. It awards once.
class LevelComplete final : public WinPanel {
public:
    static constexpr int VIDEO_MULTIPLIER = 5;
    static constexpr auto AD_LOCATION = "reward_level_complete";
    /// Leaves room for a rectangular banner.
    static constexpr auto ANIM_YOUWININTROSQUEEZE = "YouWinIntroSqueeze";

    static void Describe(Engine::Fields<LevelComplete>& fields);

    void PlayLevelCompleteAnimation(Engine::Action callback);
    /// The claim button: the video when one is offered, else the plain reward.
    void OnVideoPressed();
    void OnClaimPressed() { ClaimReward(1); }

private:
    /// Counts this world towards the next offer, and says whether that is now.
    static bool CountWorldTowardsOffer();
    void OfferVideo();
    void ReopenOffer();
    void ClaimReward(int multiplier);

    Engine::Handle<Engine::Text> m_claimText;
    Engine::Handle<Engine::Image> m_videoIcon;
    Engine::Handle<Engine::Button> m_noThanks;
    bool m_videoOffered = false;
    bool m_rewardClaimed = false;
};

}  // namespace Trackmire
