#pragma once

#include "game/screens/stack/ScreenManager.h"

namespace Trackmire {

class MugShot;

/// Shows the beaten boss and the next one, and leads through the unlock check to the start screen.
class LevelCompleteScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<LevelCompleteScreen>& fields);

    /// Only the first call counts.
    void ResetGame();

private:
    void OnCreated() override;

    Engine::Handle<MugShot> m_mugShot;
    Engine::Handle<MugShot> m_mugShotNext;
    bool m_leaving = false;
};

}  // namespace Trackmire
