/*
 * Keeps an answer and its time per consent id in the GDPR bucket of the core save data, with the
 * id passed along to tell the entries apart.
 */
#include "services/consent/SavedConsent.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"

namespace TQGDPR::GDPR {

using TQCore::Vodevudu;
using TQCore::SaveData::BucketGDPR;

// The default of -1 stands apart from a saved refusal, which reads as 0, so a stored no still
// counts as an answer.
bool SavedConsent::Exists(const std::string& consentID) {
    // A bool is stored as 0 or 1.
    return Vodevudu::Core()->GetInt(BucketGDPR::AGREED, -1, consentID) != -1;
}

SavedConsent SavedConsent::Load(const std::string& consentID) {
    const TQCore::CoreAccess& core = *Vodevudu::Core();
    return {core.GetBool(BucketGDPR::AGREED, false, consentID), core.GetLong(BucketGDPR::TIME_AGREED, 0, consentID)};
}

void SavedConsent::Save(const std::string& consentID) const {
    TQCore::CoreAccess& core = *Vodevudu::Core();
    core.SetBool(BucketGDPR::AGREED, agreed, consentID);
    core.SetLong(BucketGDPR::TIME_AGREED, time, consentID);
    // Comes after both setters, so that one write covers the answer and its time.
    core.SaveBucketData();
}

}  // namespace TQGDPR::GDPR
