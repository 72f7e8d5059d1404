/*
 * Starts the kit with scripted ads and presses its buttons at an unhurried pace.
 */
#include "support/GameplayKitTest.h"

#include "core/facade/Vodevudu.h"
#include "gameplay_kit/currency/SimpleBank.h"

namespace Testing {

void GameplayKitTest::BeforeFirstScene() {
    // Made anew at each start, so a script set on the previous object does not carry over.
    m_ads = std::make_shared<ScriptedAds>();
    TQCore::Vodevudu::InitialiseAdsVodevudu(m_ads);
}

void GameplayKitTest::StartKit() {
    // Works for a first start too, as `Restart` quits only a running app.
    Restart();
    RunFor(3s);
}

void GameplayKitTest::PressAtLeisure(std::string_view name) {
    ASSERT_TRUE(RunUntil([name] { return IsShowing(name); }, 15s)) << name << " did not show";
    RunFor(0.4s);
    Press(name);
    RunFor(0.4s);
}

int64_t GameplayKitTest::Money() {
    return TQGameplay::SimpleBank::Instance().Money();
}

}  // namespace Testing
