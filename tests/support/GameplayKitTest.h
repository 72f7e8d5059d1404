#pragma once

#include "support/ScreensTest.h"

namespace Testing {

/// The framework and the gameplay kit on an empty canvas, without the game, and with scripted ads.
class GameplayKitTest : public AppTest, public Engine::Tracked {
protected:
    using VideoResult = ScriptedAds::VideoResult;

    GameplayKitTest() { StayInFirstScene(); }

    /// Starts the app, or starts it again, and waits for the served settings.
    void StartKit();
    /// Lets what is appearing settle, presses, and lets what that starts settle too.
    void PressAtLeisure(std::string_view name);
    static int64_t Money();

    void BeforeFirstScene() override;

    std::shared_ptr<ScriptedAds> m_ads;
};

}  // namespace Testing
