/*
 * Splits the start of the game into private steps, grouped by service, and holds the interfaces
 * and managers that belong to them. Control comes from the engine: the event overrides are
 * private, so it reaches them through the base class and other code cannot call them on a
 * `Bootstrap`. The state falls into handles to interface objects and the managers, which are
 * mostly shared pointers. Many service types are only declared ahead, which keeps their headers
 * out of every source that includes this one.
 */
#pragma once

#include "core/facade/access/CoreAccess.h"
#include "core/savedata/SaveDataInterface.h"
#include "engine/Engine.h"

namespace TQServer::Server {
class Server;
class ServerInterface;
}  // namespace TQServer::Server

// clang-format off
namespace TQAds::Ads { class AdsInterface; class AdsManager; }
namespace TQAnalytics::Analytics { class AnalyticsManager; }
namespace TQAttribution::Attribution { class AttributionManager; }
namespace TQAudio::Interface { class AudioInterface; }
namespace TQCore::Input { class CoreInputInterface; }
namespace TQCore::Interface { class CoreUIInterface; }
namespace TQCrossPromotion::Interface { class CrossPromotionInterface; }
namespace TQGDPR::GDPR { class GDPRInterface; class GDPRManager; }
namespace TQGameCore { class GameCoreInterface; }
namespace TQGameSettings::GameSettings { class GameSettingsManager; }
namespace TQGameSettings::Interface { class GameSettingsInterface; }
namespace TQRating::Interface { class RatingInterface; }
// clang-format on

namespace TQCore {

/// The framework's entry, in the first scene. It starts every service in a fixed order, lives for the whole run, and is
/// the one place that passes on the app's pause and quit.
class Bootstrap final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Bootstrap>& fields);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void StartUp();
    void StartCore();
    void StartInterface();
    void StartGameCore();
    void StartGameSettings();
    void StartAnalytics();
    void StartConsent();
    void StartAttribution();
    // Static, like the market and haptics steps: it is given no `Bootstrap`, so it cannot reach
    // the fields below by itself.
    static void StartLocalisation();
    void StartSplash();
    void StartAds();
    void StartCrossPromotion();
    static void StartMarket();
    void StartRating();
    void StartAudio();
    static void StartHaptics();
    /// Once the texts are there to tell them with.
    void TellThePlayerOfFailures();

    // Where a handle's type is only declared above, a source that uses the object behind it must
    // include that type's header.
    Engine::Handle<Interface::CoreUIInterface> m_coreUIInterface;
    Engine::Handle<Input::CoreInputInterface> m_inputInterface;
    Engine::Handle<TQGameCore::GameCoreInterface> m_gameCoreInterface;
    Engine::Handle<Interface::SaveDataInterface> m_saveDataInterface;
    Engine::Handle<TQServer::Server::ServerInterface> m_serverInterface;
    Engine::Handle<TQGameSettings::Interface::GameSettingsInterface> m_gameSettingsInterface;
    Engine::Handle<TQGDPR::GDPR::GDPRInterface> m_gdprInterface;
    Engine::Handle<TQAds::Ads::AdsInterface> m_adsInterface;
    Engine::Handle<TQCrossPromotion::Interface::CrossPromotionInterface> m_crossPromotionInterface;
    Engine::Handle<TQAudio::Interface::AudioInterface> m_audioInterface;
    Engine::Handle<TQRating::Interface::RatingInterface> m_ratingInterface;
    std::vector<Engine::Handle<Engine::SceneObject>> m_sceneExecutionOrder;

    // Held by value, so the full type is needed here. Fields are destroyed in reverse order, so
    // the managers declared below are let go before this one; moving the line would change that.
    CoreAccess::Managers m_core;
    // Each shared pointer is one share in its manager: the object lives on while anyone else still
    // holds one.
    std::shared_ptr<TQServer::Server::Server> m_server;
    std::shared_ptr<TQGameSettings::GameSettings::GameSettingsManager> m_gameSettings;
    std::shared_ptr<TQAnalytics::Analytics::AnalyticsManager> m_analytics;
    std::shared_ptr<TQGDPR::GDPR::GDPRManager> m_consent;
    std::shared_ptr<TQAttribution::Attribution::AttributionManager> m_attribution;
    Engine::Handle<TQAds::Ads::AdsManager> m_ads;
};

}  // namespace TQCore
