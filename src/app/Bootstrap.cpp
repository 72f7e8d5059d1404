/*
 * Builds the game's managers in a fixed order, puts many of them on the Vodevudu facade, and later
 * passes the app's focus, pause and quit on to them. All of it happens while the first instance is
 * being created; that instance then stays through scene loads. Managers receive earlier ones as
 * arguments or find them on the facade, so the order of the steps in StartUp must be kept. The
 * listed scene objects are switched on last, when the managers are there for them to use.
 */
#include "app/Bootstrap.h"

#include "ads/AdsInterface.h"
#include "ads/AdsManager.h"
#include "backend/client/ServerInterface.h"
#include "backend/client/ServerService.h"
#include "backend/requests/market/MarketManager.h"
#include "backend/requests/market/journal/MutationHistoryManager.h"
#include "core/debugging/Debugger.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/TQIDFAManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CrossPromotionAccess.h"
#include "core/facade/access/GameCoreAccess.h"
#include "core/input/TQInputController.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/splash/SplashScreenInterface.h"
#include "core/stats/UseStatsManager.h"
#include "core/web/WebResourcesManager.h"
#include "crosspromotion/ads/XPromoManager.h"
#include "crosspromotion/locations/CrossPromotionManager.h"
#include "crosspromotion/widgets/CrossPromotionInterface.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/loop/Input.h"
#include "engine/ui/Canvas.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/audio/AudioInterface.h"
#include "services/consent/GDPRInterface.h"
#include "services/haptics/HapticsManager.h"
#include "services/localisation/TextManager.h"
#include "services/rating/RatingInterface.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsInterface.h"

namespace TQCore {

using Events::CoreEvents;

namespace {

// Kept in the preferences, so that it holds from one run to the next. Any value other than 0 means
// the player has been asked.
constexpr auto PERMISSIONS_ASKED = "permissions_asked";

/// Puts a manager on an object of its own that outlives every scene.
template <class Manager>
Manager& CreateKept(const char* name) {
    // Callers keep the address of the component, as for `m_ads`, which is sound only because the
    // object is not destroyed by a scene load.
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.KeepAcrossLoads();
    return object.AddComponent<Manager>();
}

void AskOnceForStorage(const Utils::DeviceSettings& device) {
    auto& preferences = Engine::State<Platform::Preferences>();
    // When the permission is already there the mark stays unset, so a later run can still ask if
    // the permission has gone by then.
    if (preferences.GetInt(PERMISSIONS_ASKED) != 0 || device.HasStoragePermission()) return;
    // Marked before the request and whatever the answer, so a refusal is not followed by the same
    // question in the next run.
    preferences.SetInt(PERMISSIONS_ASKED, 1);
    Engine::State<Platform::Device>().RequestPermission(Platform::Permission::ExternalStorageWrite);
}

}  // namespace

REGISTER_COMPONENT(Bootstrap);

void Bootstrap::Describe(Engine::Fields<Bootstrap>& fields) {
    fields.Field("coreUIInterface", &Bootstrap::m_coreUIInterface);
    fields.Field("inputInterface", &Bootstrap::m_inputInterface);
    fields.Field("gameCoreInterface", &Bootstrap::m_gameCoreInterface);
    fields.Field("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Field("serverInterface", &Bootstrap::m_serverInterface);
    fields.Field("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    fields.Field("gdprInterface", &Bootstrap::m_gdprInterface);
    fields.Field("adsInterface", &Bootstrap::m_adsInterface);
    fields.Field("crossPromotionInterface", &Bootstrap::m_crossPromotionInterface);
    fields.Field("audioInterface", &Bootstrap::m_audioInterface);
    fields.Field("ratingInterface", &Bootstrap::m_ratingInterface);
    fields.Field("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

void Bootstrap::OnCreated() {
    auto& instance = Engine::State<Engine::Handle<Bootstrap>>();
    // A second instance, such as one from loading its scene again, leaves before StartUp, so no
    // manager is built twice and the handle keeps naming the first.
    if (instance) return Object().DestroyImmediately();
    instance = this;
    Object().KeepAcrossLoads();
    StartUp();
}

void Bootstrap::StartUp() {
    Debugging::Debugger::Init();
    StartCore();
    StartGameCore();
    TQGameSettings::GameSettings::RegisterDocumentType();
    // Needs the device settings made in StartCore, and must itself come before StartAds, which
    // hands the server to the promotions.
    m_server = TQServer::ServerService::Start(m_serverInterface.Get(), m_core.deviceSettings.Get());
    StartGameSettings();
    StartAnalytics();
    StartConsent();
    StartAttribution();
    StartLocalisation();
    // Created in StartCore but initialised only here, after the settings, consent and texts are
    // up.
    m_core.localPushNotification->Initialise();
    StartSplash();
    StartAds();
    StartCrossPromotion();
    StartMarket();
    StartRating();
    StartAudio();
    StartHaptics();
    // Comes after every Start step, so the ads can now count on the managers that were started
    // after them, such as audio and haptics.
    m_ads->CoreInitialisationCompleted();
    TellThePlayerOfFailures();
    // The list is followed in order, so an object is switched on before those listed after it.
    for (const auto& object : m_sceneExecutionOrder) object->SetActive(true);
}

void Bootstrap::TellThePlayerOfFailures() {
    // Both handlers show their message through `m_core.coreUI`, so they can be set only after
    // StartCore. They look it up when a failure happens, not now.
    Engine::State<Platform::Preferences>().SetSaveFailureHandler(
        Engine::Bind(this, [this](const std::string& reason) { m_core.coreUI->ShowSaveFailure(reason); }));
    Engine::State<Platform::UrlOpener>().SetFailureHandler(
        Engine::Bind(this, [this](const std::string& url) { m_core.coreUI->ShowCannotOpen(url); }));
}

void Bootstrap::StartCore() {
    // Every saved text is decoded before the first save, which would put a damaged one over the save before's copy.
    TQMarket::Market::MutationHistoryManager::DecodeSavedTexts();
    // The save data comes first because the use statistics are initialised with it.
    m_core.saveData = std::make_shared<SaveData::SaveDataManager>();
    m_core.saveData->Initialise(m_saveDataInterface.Get());
    m_core.useStats = std::make_shared<Stats::UseStatsManager>();
    m_core.useStats->Initialise(m_core.saveData);

    using Utils::AppDelegateLoudspeaker;
    // App looks for its receiver under this very name when it broadcasts a system message, so the
    // object must be created with it.
    CreateKept<AppDelegateLoudspeaker>(AppDelegateLoudspeaker::OBJECT_NAME).SetReadyForMessages();
    AppDelegateLoudspeaker::Events::Get().ReceivedMemoryWarning.Add(this, [] { Engine::Assets::Get().UnloadUnused(); });
    m_core.deviceSettings = &CreateKept<Utils::DeviceSettingsManager>(Utils::DeviceSettingsManager::OBJECT_NAME);

    StartInterface();
    m_core.idfa = std::make_shared<IDFA::TQIDFAManager>();
    // Sent before the core is put on the facade at the end of this method, so a listener cannot
    // yet count on finding it there.
    CoreEvents::SendOnIDFACompleted();
    m_core.webResources = std::make_shared<WebResources::WebResourcesManager>();
    m_core.webResources->Initialise();
    m_core.localPushNotification = std::make_shared<Utils::LocalPushNotification>();
    // Published when `m_core` has been filled, so a new core manager should be set above this
    // line.
    Vodevudu::InitialiseCoreVodevudu(std::make_shared<CoreAccess>(m_core));
}

void Bootstrap::StartInterface() {
    m_core.coreUI = std::make_shared<UI::CoreUI>();
    m_core.coreUI->Initialise(m_coreUIInterface.Get());
    // Without ads on the facade there is no ad to hide anything, so the key goes through.
    Engine::Input::Get().BackPressed.Add(this, [] {
        // The key is not meant for a pop-up that an ad hides.
        if (!Vodevudu::Ads() || !Vodevudu::Ads()->IsAdShowing()) CoreEvents::SendSystemBackPressedEvent();
    });
    // The input interface is optional. Without one, no controller is made and
    // `m_core.inputController` stays unset.
    if (m_inputInterface) {
        m_core.inputController = &CreateKept<Input::TQInputController>("TQInputController");
        m_core.inputController->Initialise(*m_inputInterface);
    }
    m_core.networkSettings = std::make_shared<Network::NetworkSettingsManager>();
    m_core.networkSettings->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::StartGameCore() {
    // Taken from the core UI, so StartCore must have run. Without a canvas the load manager gets
    // null in its place.
    const Engine::Canvas* canvas = m_core.coreUI->GetCanvas();
    TQGameCore::TQLoadManager loadManager;
    loadManager.Initialise(m_gameCoreInterface.Get(), canvas ? &canvas->Object() : nullptr);
    Vodevudu::InitialiseGameCoreVodevudu(std::make_shared<GameCoreAccess>(std::move(loadManager)));
}

void Bootstrap::StartGameSettings() {
    m_gameSettings = std::make_shared<TQGameSettings::GameSettings::GameSettingsManager>();
    m_gameSettings->Initialise(m_gameSettingsInterface.Get());
    // Here and in the steps below, a manager is made ready before it goes on the facade, so nobody
    // meets a half-started one there. While it initialises, it can find the earlier managers on
    // the facade, but not itself.
    Vodevudu::InitialiseGameSettingsVodevudu(m_gameSettings);
}

void Bootstrap::StartAnalytics() {
    m_analytics = std::make_shared<TQAnalytics::Analytics::AnalyticsManager>();
    m_analytics->Initialize();
    Vodevudu::InitialiseAnalyticsVodevudu(m_analytics);
}

void Bootstrap::StartConsent() {
    m_consent = std::make_shared<TQGDPR::GDPR::GDPRManager>();
    m_consent->Initialise(m_gdprInterface.Get(), *m_core.deviceSettings);
    Vodevudu::InitialiseGDPRVodevudu(m_consent);
}

void Bootstrap::StartAttribution() {
    m_attribution = std::make_shared<TQAttribution::Attribution::AttributionManager>();
    m_attribution->CreateAttributionProvider();
    Vodevudu::InitialiseAttributionVodevudu(m_attribution);
}

void Bootstrap::StartLocalisation() {
    const auto texts = std::make_shared<TQLocalisation::Localisation::TextManager>();
    texts->Initialise();
    Vodevudu::InitialiseLocalisationVodevudu(texts);
}

void Bootstrap::StartSplash() {
    // Without a splash screen on this object its end is reported at once, so that those who wait
    // for it can go on.
    if (auto* splash = Object().GetComponent<SplashScreen::SplashScreenInterface>()) return splash->Initialise();
    CoreEvents::SendOnSplashScreenCompleted(false);
}

void Bootstrap::StartAds() {
    // The promotions get a bare pointer, so the server must be started by now and must outlive
    // them.
    const auto promotions = std::make_shared<TQXPromo::XPromoAds::XPromoManager>(m_server.get());
    Engine::Provide(promotions);
    m_ads = &CreateKept<TQAds::Ads::AdsManager>(TQAds::Ads::AdsManager::OBJECT_NAME);
    m_ads->Initialise(m_adsInterface.Get(), m_adsInterface.Get(), promotions);
    Vodevudu::InitialiseAdsVodevudu(m_ads->CreateAccess());
}

void Bootstrap::StartCrossPromotion() {
    const auto manager = std::make_shared<TQCrossPromotion::CrossPromotion::CrossPromotionManager>();
    manager->Initialise();
    // The display is built on the manager, which is therefore initialised first. Only the display
    // goes on the facade.
    const auto display = std::make_shared<TQCrossPromotion::CrossPromotion::CrossPromotionDisplay>();
    display->Initialise(m_crossPromotionInterface.Get(), manager);
    Vodevudu::InitialiseCrossPromotionVodevudu(display);
}

void Bootstrap::StartMarket() {
    // Provided before it is initialised, the other way round from the facade managers, so a lookup
    // made during Initialise can already find it.
    Engine::Provide(std::make_shared<TQMarket::Market::MarketManager>()).Initialise();
}

void Bootstrap::StartRating() {
    const auto rating = std::make_shared<TQRating::Rating::RatingsManager>();
    rating->Initialise(m_ratingInterface);
    Vodevudu::InitialiseRatingVodevudu(rating);
}

void Bootstrap::StartAudio() {
    const auto audio = std::make_shared<TQAudio::AudioManager>();
    audio->Initialise(m_audioInterface);
    Vodevudu::InitialiseAudioVodevudu(audio);
}

void Bootstrap::StartHaptics() {
    auto& haptics = CreateKept<TQHaptics::Haptics::HapticsManager>("Haptics");
    haptics.Initialise();
    // The facade gets an access object, as with the ads, while the component itself stays on its
    // kept scene object.
    Vodevudu::InitialiseHapticsVodevudu(haptics.MakeAccess());
}

void Bootstrap::OnFirstFrame() {
    // The boot interstitial is tried before the player can be asked for the storage permission.
    if (CrossPromotionAccess* promotion = Vodevudu::CrossPromotion())
        promotion->TryShowCrossPromotionBootInterstitial();
    AskOnceForStorage(m_core.deviceSettings->Settings());
}

void Bootstrap::OnApplicationFocus(bool focused) {
    if (m_core.localPushNotification) m_core.localPushNotification->DoOnApplicationFocus(focused);
}

void Bootstrap::OnApplicationPause(bool paused) {
    // Analytics is told first, so it knows of the suspend before any listener or manager reacts to
    // it. A resume runs through the same order with false, not in reverse. Managers that have not
    // been started are passed over.
    if (m_analytics) m_analytics->AppSuspendHasBegun(paused);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    if (m_core.useStats) m_core.useStats->DoOnApplicationPause(paused);
    if (m_attribution) m_attribution->DoOnApplicationPause(paused);
    if (m_analytics) m_analytics->DoOnApplicationPause(paused);
    // Comes after the high-priority listeners, the statistics, attribution and analytics, so
    // whatever they change on a pause is in place by now. A new listener that alters saved data
    // belongs among the high-priority ones, as the low-priority ones run after this.
    if (m_core.saveData) m_core.saveData->DoOnApplicationPause(paused);
    if (m_ads) m_ads->DoOnApplicationPause(paused);
    if (m_gameSettings) m_gameSettings->DoOnApplicationPause(paused);
    if (m_consent) m_consent->DoOnApplicationPause(paused);
    if (m_server) m_server->DoOnApplicationPause(paused);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnApplicationQuit() {
    // A quit counts as a suspend, hence the fixed true. App::Quit pauses the game beforehand, so
    // only the save data, analytics and the server are told of the quit directly, and here the
    // save data goes before analytics.
    if (m_analytics) m_analytics->AppSuspendHasBegun(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    if (m_core.saveData) m_core.saveData->DoOnApplicationQuit();
    if (m_analytics) m_analytics->DoOnApplicationQuit();
    if (m_server) m_server->DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

}  // namespace TQCore
