#pragma once

#include "core/ui/PopUpBase.h"

namespace TQAds::Ads {

/// Covers the screen while a rewarded video is awaited. It has the video tried again at intervals, one attempt at a
/// time, and in the end gives up. Its clocks run in real time.
class RewardAdBlocker final : public TQCore::UI::PopUpBase {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    void Init(IDelegate* del) { m_delegate = del; }
    /// Takes it off the screen with no outro, and with no further word to anybody.
    void Remove();

    void AdLoaded() { OnShowAttemptEnded(); }
    void AdShowFailed() { OnShowAttemptEnded(); }
    void RetryShow();
    /// The last attempt has ended without a video.
    bool IsFinished() const { return m_finished; }

private:
    void Update() override;
    void OnShowAttemptEnded();

    // In seconds.
    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    /// The request's own attempt counts as the first.
    bool m_waitingOnShowAttemptCallback = true;
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQAds::Ads
