/*
 * Settles consent requests without showing anything: the callbacks and the completion event are
 * triggered inside the calls themselves. The two queries read the saved answer through the core
 * access object.
 */
#pragma once

#include "core/events/CoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"

namespace TQCore::IDFA {

/// Consent to advertising tracking. This platform has no prompt for it, so every request is finished at once.
class TQIDFAManager {
public:
    static constexpr int NUM_DAYS_TIME_DELAY = 3;

    void Initialise() { Events::CoreEvents::SendOnIDFACompleted(); }
    void TryShowIDFAPopUp(Engine::Action finished) { Engine::CallOnce(finished); }
    void TryShowSoftIDFAPopUp(Engine::Action finished) { Engine::CallOnce(finished); }
    void TryShowHardIDFAPopUp(Engine::Action finished) { Engine::CallOnce(finished); }
    void TryShowUsingTimeDelay(Engine::Action finished) { Engine::CallOnce(finished); }
    void SetExistingTrackingEnabled() {}

    // Call this only once the core service has been published, because its pointer is dereferenced
    // directly.
    bool IsIDFAAnswered() const {
        const CoreAccess& core = *Vodevudu::Core();
        return core.IsIDFAHardPopUpAvailable() && core.GetBool(SaveData::BucketCore::IDFA_HARD_ANSWERED, false);
    }
    // Without an answer this is false, so false does not mean consent. An answer with no stored
    // decision counts as accepted, because the default is true.
    bool IsIDFARejected() const {
        return IsIDFAAnswered() && !Vodevudu::Core()->GetBool(SaveData::BucketCore::IDFA_HARD_ACCEPTED, true);
    }
};

}  // namespace TQCore::IDFA
