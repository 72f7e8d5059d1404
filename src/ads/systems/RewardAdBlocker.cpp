/*
 * Runs the wait for a rewarded video from Update: timers ask for new attempts, and the pending
 * flags hold back what must wait until the running attempt has ended. When the duration is over,
 * one last attempt is started or the running one becomes the last, and the delegate is told to
 * give up if its answer takes too long.
 */
#include "ads/systems/RewardAdBlocker.h"

#include "settings/Settings.h"
#include "settings/blocks/ads/AdSettings.h"

namespace TQAds::Ads {
namespace {

// In milliseconds. A shorter overtime in the settings is raised to this.
constexpr int64_t LEAST_OVERTIME = 1000;

double ToSeconds(int64_t milliseconds) {
    return static_cast<double>(milliseconds) / 1000;
}

}  // namespace

REGISTER_COMPONENT(RewardAdBlocker);

void RewardAdBlocker::Remove() {
    m_delegate = nullptr;
    m_closedcallback = nullptr;
    Object().Destroy();
}

void RewardAdBlocker::RetryShow() {
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0;
    if (m_delegate) m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::Update() {
    // Should new settings come without the block, its defaults of zero bring the wait to an end.
    const auto settings = Settings::OrDefault(Settings::Ads()->rewardAdBlockerSettings);
    if (!m_delegate || m_finished) return;
    const float elapsed = Engine::Time::UnscaledDeltaTime();

    if (m_pendingFinish) {
        m_overtimeTimer += elapsed;
        if (m_overtimeTimer >= ToSeconds(std::max(LEAST_OVERTIME, settings->overtimeToKill)))
            m_delegate->KillRewardAdBlocker();
        return;
    }

    m_closeTimer += elapsed;
    m_pingTimer += elapsed;
    const bool timeIsUp = m_closeTimer >= ToSeconds(settings->duration);
    if (!timeIsUp && m_pingTimer < ToSeconds(settings->retryInterval)) return;
    // Attempts never overlap: a retry that falls due during one starts when it ends. With a
    // duration of 10000 and an interval of 3000, quick failures lead to retries at about 3, 6, 9
    // and 10 seconds.
    if (m_waitingOnShowAttemptCallback) {
        m_pendingRetry = !timeIsUp;
    } else {
        RetryShow();
    }
    m_pendingFinish = timeIsUp;
}

void RewardAdBlocker::OnShowAttemptEnded() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish) {
        m_finished = true;
    } else if (m_pendingRetry) {
        RetryShow();
    }
}

}  // namespace TQAds::Ads
