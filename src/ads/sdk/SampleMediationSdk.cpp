/*
 * Plays the mediation service inside the app, with a script for each ad unit that sets its delays,
 * revenue and failures. A unit goes from Empty through Loading and Ready to Showing and back to
 * Empty, and the phase decides which calls are accepted. Results of calls are put off through
 * Later, so callers never hear an answer from inside their own call. Full-screen ads are cards
 * that report their own clicks and close; a banner is a strip that appears as soon as its load
 * ends. Units are created with default settings when first named.
 */
#include "ads/sdk/SampleMediationSdk.h"

#include "ads/sdk/SampleAdCard.h"
#include "core/scene/CoroutineHelper.h"
#include "engine/ui/UI.h"
#include "platform/device/Device.h"

namespace TQAds::Mediation {
namespace {

constexpr auto INTERSTITIAL_TEMPLATE = "Prefabs/Ads/SampleInterstitial";
constexpr auto VIDEO_TEMPLATE = "Prefabs/Ads/SampleVideo";
constexpr auto BANNER_TEMPLATE = "Prefabs/Ads/SampleBanner";
constexpr int NO_FILL = 1;
constexpr int NOT_READY = 2;

AdInfo SampleAd(const std::string& unit, const char* adFormat, double revenue) {
    return {.adUnitIdentifier = unit,
            .adFormat = adFormat,
            .networkName = "Sample",
            .networkPlacement = "sample_placement",
            .placement = "",
            .creativeIdentifier = "sample_creative",
            .revenue = revenue,
            .revenuePrecision = "exact"};
}

Engine::SceneObject& InstantiateKept(const char* path) {
    Engine::SceneObject& object = Engine::Template(path).Instantiate();
    // A scene change must not take an open ad away, or its close would never be reported.
    object.KeepAcrossLoads();
    return object;
}

}  // namespace

void SampleMediationSdk::Initialise() {
    Later(m_initialisationDelay, [this] {
        // Set before the event, so its listeners can already read the country code.
        m_countryCode = Engine::State<Platform::Device>().Facts().region;
        MediationEvents::Get().SdkInitialised.Raise();
    });
}

bool SampleMediationSdk::IsReady(const std::string& unit) const {
    // Looks the unit up without operator[], which would add an unknown one and is not allowed in a
    // const method.
    const auto found = m_units.find(unit);
    return found != m_units.end() && found->second.phase == Phase::Ready;
}

void SampleMediationSdk::Load(FullScreenFormat format, const std::string& unit) {
    StartLoad(MediationEvents::Get().Of(format), unit, format == FullScreenFormat::Rewarded ? "REWARDED" : "INTER");
}

void SampleMediationSdk::Show(FullScreenFormat format, const std::string& id, const std::string& placement) {
    Unit& unit = m_units[id];
    AdInfo ad = unit.ad;
    // A unit that has never loaded has a blank ad, and the failure callback still needs its id.
    ad.adUnitIdentifier = id;
    ad.placement = placement;
    if (unit.phase != Phase::Ready) {
        Later(0, [=] {
            MediationEvents::Get().Of(format).DisplayFailed.Raise(id, {NOT_READY, "No ad is loaded"}, ad);
        });
        // The phase stays as it is, so a load in progress goes on.
        return;
    }
    // Set at once and not when the card appears, so a second Show during the delay fails as not
    // ready.
    unit.phase = Phase::Showing;
    Later(unit.script.showDelay, [=, this] { Display(format, ad); });
}

Engine::RoutineHandle SampleMediationSdk::Later(float delay, Engine::Action action) {
    return TQCore::Utils::CoroutineHelper::Run(
        Engine::After(Engine::WaitForSecondsRealtime(delay), Engine::Bind(this, std::move(action))));
}

void SampleMediationSdk::StartLoad(MediationEvents::Callbacks& callbacks, const std::string& id, const char* adFormat,
                                   Engine::Action loaded) {
    Unit& unit = m_units[id];
    // A unit that is loading, ready or showing ignores the call, and no callback follows.
    if (unit.phase != Phase::Empty) return;
    unit.phase = Phase::Loading;
    // The reference to the unit stays valid during the delay, because a std::map does not move its
    // elements when others are added. The fill and revenue settings are read when the delay ends,
    // so a script may still change them while loading.
    unit.load = Later(unit.script.loadDelay, [=, &unit, &callbacks] {
        // Set before the callbacks, so a LoadFailed listener can start a new load at once.
        unit.phase = unit.script.fill ? Phase::Ready : Phase::Empty;
        if (!unit.script.fill) return callbacks.LoadFailed.Raise(id, {NO_FILL, "No fill"});
        unit.ad = SampleAd(id, adFormat, unit.script.revenue);
        if (loaded) loaded();
        callbacks.Loaded.Raise(id, unit.ad);
    });
}

void SampleMediationSdk::PayRevenue(MediationEvents::Callbacks& callbacks, const AdInfo& ad) {
    // The ad is copied, as the payment may come after the card has closed and the unit has begun
    // to load another.
    Later(ScriptOf(ad.adUnitIdentifier).revenueDelay,
          [ad, &callbacks] { callbacks.RevenuePaid.Raise(ad.adUnitIdentifier, ad); });
}

void SampleMediationSdk::Display(FullScreenFormat format, const AdInfo& ad) {
    auto& callbacks = MediationEvents::Get().Of(format);
    Unit& unit = m_units[ad.adUnitIdentifier];
    if (unit.script.showError) {
        // A failed show uses up the ad: the unit must be loaded again, and no card or payment
        // follows.
        unit.phase = Phase::Empty;
        return callbacks.DisplayFailed.Raise(ad.adUnitIdentifier, {*unit.script.showError, "The ad could not be shown"},
                                             ad);
    }
    auto& card = *InstantiateKept(format == FullScreenFormat::Rewarded ? VIDEO_TEMPLATE : INTERSTITIAL_TEMPLATE)
                      .GetComponent<SampleAdCard>();
    card.Clicked.Add(this, [ad, &callbacks] { callbacks.Clicked.Raise(ad.adUnitIdentifier, ad); });
    card.Closed.Add(this, [=, this](bool watched) { OnCardClosed(format, ad, watched); });
    // Although requested first, the payment arrives after Displayed, since Later never runs its
    // action at once.
    PayRevenue(callbacks, ad);
    callbacks.Displayed.Raise(ad.adUnitIdentifier, ad);
}

void SampleMediationSdk::OnCardClosed(FullScreenFormat format, const AdInfo& ad, bool watched) {
    Unit& unit = m_units[ad.adUnitIdentifier];
    // Emptied before the events, because StartLoad would ignore a Hidden listener that loads the
    // next ad right away.
    unit.phase = Phase::Empty;
    if (watched && format == FullScreenFormat::Rewarded) {
        const auto reward = [ad] {
            MediationEvents::Get().Rewarded.ReceivedReward.Raise(ad.adUnitIdentifier, {"reward", 1}, ad);
        };
        // At normal game speed a delay of 0.3 still falls within the 0.5 seconds that
        // MAXRewardVideosProvider waits after the close, while after a delay of 1 the video has
        // already counted as skipped.
        if (unit.script.rewardDelay) {
            Later(*unit.script.rewardDelay, reward);
        } else {
            reward();
        }
    }
    MediationEvents::Get().Of(format).Hidden.Raise(ad.adUnitIdentifier, ad);
}

void SampleMediationSdk::ShowBanner(const std::string& id) {
    StartLoad(MediationEvents::Get().Banner, id, "BANNER", [this, id] { DisplayBanner(m_units[id]); });
}

void SampleMediationSdk::HideBanner(const std::string& id) {
    Unit& unit = m_units[id];
    unit.phase = Phase::Empty;
    // Otherwise a load still under way would put up the strip after the banner was hidden.
    unit.load.Stop();
    if (unit.strip) unit.strip->Destroy();
}

void SampleMediationSdk::UpdateBannerAnchor(const std::string& id, BannerAnchor anchor) {
    // Kept in the unit even while no strip exists; DisplayBanner applies it to the next one.
    m_units[id].anchor = anchor;
    ArrangeBanner(m_units[id]);
}

void SampleMediationSdk::SetBannerBackgroundColor(const std::string& id, Engine::Color color) {
    m_units[id].background = color;
    ArrangeBanner(m_units[id]);
}

void SampleMediationSdk::DisplayBanner(Unit& unit) {
    // Replaces the Ready that StartLoad has just set, so another ShowBanner is ignored until
    // HideBanner empties the unit.
    unit.phase = Phase::Showing;
    unit.strip = &InstantiateKept(BANNER_TEMPLATE);
    unit.strip->GetComponentInChildren<Engine::Button>()->Clicked.Add(
        this, [ad = unit.ad] { MediationEvents::Get().Banner.Clicked.Raise(ad.adUnitIdentifier, ad); });
    ArrangeBanner(unit);
    PayRevenue(MediationEvents::Get().Banner, unit.ad);
}

void SampleMediationSdk::ArrangeBanner(const Unit& unit) {
    if (!unit.strip) return;
    Engine::SceneObject& background = unit.strip->Child(0);
    background.GetComponent<Engine::Image>()->SetColor(unit.background);
    // Anchors and pivot share one point, (0.5, 1) for the top or (0.5, 0) for the bottom, so at
    // offset 0 the strip sits centred against that edge.
    const Engine::Vec2 edge{0.5f, unit.anchor == BannerAnchor::TopCentre ? 1 : 0};
    auto& rect = Engine::RectTransform::Of(background);
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace TQAds::Mediation
