/*
 * Checks each stage of an ad against what this machine can show, builds a state object for it, and
 * later hands the list to a state machine that plays it. InitializeCrossPromo must come before
 * DisplayCrossPromo, which uses the stages up.
 */
#include "crosspromotion/display/DisplayDriverManager.h"

#include "crosspromotion/html/XPromoHTMLState.h"
#include "crosspromotion/stages/XPromoImageState.h"
#include "crosspromotion/stages/XPromoVideoState.h"
#include "engine/video/VideoPlayer.h"
#include "engine/webview/WebView.h"
#include "platform/diagnostics/Log.h"

namespace TQXPromo::UI {
namespace {

using namespace TQServer::Requests::XPromoCreativeExtensions;
using XPromoAds::XPromoCreative;

/// Asked before the ad is on offer: found out at the show, the player would get a black screen, and a reward for it.
std::optional<std::string> WhyUnshowable(AssetType type) {
    if (type == AssetType::GIF) return "GIF files are not supported";
    if (type == AssetType::MP4) return Engine::VideoPlayer::WhyUnavailable();
    if (type == AssetType::HTML5) return Engine::WebView::WhyUnavailable();
    // Other kinds need no player or web view, so there is nothing to ask.
    return std::nullopt;
}

// The stages of one ad share the campaign's click address, while the asset and the timers are
// their own.
std::shared_ptr<XPromoState> MakeState(const XPromoCreative::Stage& stage, const std::string& clickUrl) {
    const AssetType type = GetAssetType(stage);
    const StageSetup setup{.url = stage.url,
                           .skipButtonTimer = GetTimerValue(stage, TimerType::SKIP),
                           .closeButtonTimer = GetTimerValue(stage, TimerType::CLOSE),
                           .duration = GetTimerValue(stage, TimerType::DURATION),
                           .hasCTA = type == AssetType::HTML5,
                           .clickUrl = clickUrl};
    if (type == AssetType::HTML5) return std::make_shared<XPromoHTMLState>(setup);
    if (type == AssetType::MP4) return std::make_shared<XPromoVideoState>(setup);
    // Whatever is neither a page nor a video is shown as an image. A GIF does not get this far, as
    // WhyUnshowable has turned it down.
    return std::make_shared<XPromoImageState>(setup);
}

}  // namespace

void DisplayDriverManager::InitializeCrossPromo(XPromoAds::AdPtr ad, const LoadFailed& xPromoFailed) {
    m_creativeID = ad->Creative().objectID;
    m_stateList.clear();
    for (const XPromoCreative::Stage& stage : ad->Creative().stages) {
        if (const auto reason = WhyUnshowable(GetAssetType(stage))) {
            // The web view has told once already why this machine shows no pages, and each app would tell it again.
            const bool isTold = GetAssetType(stage) == AssetType::HTML5 && Engine::WebView::Obstacle();
            Platform::Log::Write(isTold ? Platform::Log::Level::Debug : Platform::Log::Level::Warning,
                                 fmt::format("The promotion \"{}\" cannot be shown: {}", ad->Creative().name, *reason));
            // One unshowable stage rejects the whole ad. Returning here keeps the report to a
            // single call, and nothing of this object is touched afterwards, since the receiver
            // may have discarded it.
            return xPromoFailed(ad);
        }
        m_stateList.push_back(MakeState(stage, ad->Campaign()->clickUrl));
    }
}

void DisplayDriverManager::DisplayCrossPromo(std::string adUniqueId, DisplayCallbacks callbacks) {
    // Moving the list out leaves this object without stages, so another show needs
    // InitializeCrossPromo again.
    m_stateMachine = std::make_shared<XPromoStateMachineManager>(m_creativeID, std::move(adUniqueId),
                                                                 std::move(m_stateList), std::move(callbacks));
    // The machine is stored before it starts, and starting is the last step, because a callback
    // from inside it may discard this object.
    m_stateMachine->Start();
}

}  // namespace TQXPromo::UI
