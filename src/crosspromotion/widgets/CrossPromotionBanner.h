/*
 * Declares a banner that passes presses on to the CrossPromotion component beside it and turns
 * that component's two possible reports into one for its creator.
 */
#pragma once

#include "crosspromotion/widgets/CrossPromotion.h"

namespace TQCrossPromotion::UI {

/// Plays one ad, calls one of its two callbacks and removes itself.
class CrossPromotionBanner final : public TQCore::Utils::BaseBehaviour {
public:
    static void Describe(Engine::Fields<CrossPromotionBanner>& fields);

    void Init(Location* location, Engine::Action playedCallback, Engine::Action failCallback);
    void PressedButton() { m_crossPromotion->PressedAdd(); }

private:
    void OnFirstFrame() override;

    void PlayedCallback() { Finish(m_playedCallback); }
    void FailCallback() { Finish(m_failCallback); }
    // Takes a copy, because it clears the member that the argument came from before calling it.
    void Finish(Engine::Action callback);

    Engine::Handle<CrossPromotion> m_crossPromotion;
    Engine::Action m_playedCallback;
    Engine::Action m_failCallback;
};

}  // namespace TQCrossPromotion::UI
