/*
 * Keeps one shared pointer for each access type in the engine's app-wide state and hands it out as
 * a raw pointer. The type itself selects the slot, so three small templates serve every service
 * and the functions below merely fix the type. Publishing fills a slot, and a lookup only reads
 * it.
 */
#include "core/facade/Vodevudu.h"

#include "engine/scene/lifetime/AppState.h"

namespace TQCore {
namespace {

// Returns a reference, so that an assignment changes the stored pointer itself. This makes the
// slot if need be, so only Publish may call it; a lookup through it would disturb the order
// described in Find.
template <class Access>
std::shared_ptr<Access>& Slot() {
    return Engine::State<std::shared_ptr<Access>>();
}

template <class Access>
Access* Find() {
    // Without making the slot: services then end in the reverse of the order in which they were published.
    const auto* slot = Engine::FindState<std::shared_ptr<Access>>();
    // Null covers two cases: there is no slot yet, or the slot holds an empty pointer. The result
    // is borrowed, so callers must not delete it.
    return slot ? slot->get() : nullptr;
}

// After A has been published, publishing B changes nothing and reports nothing, so pointers to A
// that were handed out earlier stay valid. An empty pointer does not count as a publication: a
// later call can still fill the slot.
template <class Access>
void Publish(std::shared_ptr<Access> access) {
    if (!Find<Access>()) Slot<Access>() = std::move(access);
}

}  // namespace

// clang-format off
AdsAccess* Vodevudu::Ads() { return Find<AdsAccess>(); }
// The access types are only declared here, not defined. That is enough, because a shared pointer
// can be stored, moved and read without the full class.
AnalyticsAccess* Vodevudu::Analytics() { return Find<AnalyticsAccess>(); }
AttributionAccess* Vodevudu::Attribution() { return Find<AttributionAccess>(); }
AudioAccess* Vodevudu::Audio() { return Find<AudioAccess>(); }
CoreAccess* Vodevudu::Core() { return Find<CoreAccess>(); }
CrossPromotionAccess* Vodevudu::CrossPromotion() { return Find<CrossPromotionAccess>(); }
GDPRAccess* Vodevudu::GDPR() { return Find<GDPRAccess>(); }
GameCoreAccess* Vodevudu::GameCore() { return Find<GameCoreAccess>(); }
GameSettingsAccess* Vodevudu::GameSettings() { return Find<GameSettingsAccess>(); }
HapticsAccess* Vodevudu::Haptics() { return Find<HapticsAccess>(); }
// Callers treat null in their own way: LocalPushNotification schedules nothing, while Tarvok
// throws.
LocalisationAccess* Vodevudu::Localisation() { return Find<LocalisationAccess>(); }
RatingAccess* Vodevudu::Rating() { return Find<RatingAccess>(); }
ServerAccess* Vodevudu::Server() { return Find<ServerAccess>(); }

// Publish deduces its type from the parameter, so the declared parameter type decides which slot
// is filled. A service passes its own subclass, which is converted to the access type on the way
// in; a lookup by the subclass would find nothing.
void Vodevudu::InitialiseAdsVodevudu(std::shared_ptr<AdsAccess> access) { Publish(access); }
void Vodevudu::InitialiseAnalyticsVodevudu(std::shared_ptr<AnalyticsAccess> access) { Publish(access); }
void Vodevudu::InitialiseAttributionVodevudu(std::shared_ptr<AttributionAccess> access) { Publish(access); }
void Vodevudu::InitialiseAudioVodevudu(std::shared_ptr<AudioAccess> access) { Publish(access); }
void Vodevudu::InitialiseCoreVodevudu(std::shared_ptr<CoreAccess> access) { Publish(access); }
void Vodevudu::InitialiseCrossPromotionVodevudu(std::shared_ptr<CrossPromotionAccess> access) { Publish(access); }
void Vodevudu::InitialiseGDPRVodevudu(std::shared_ptr<GDPRAccess> access) { Publish(access); }
void Vodevudu::InitialiseGameCoreVodevudu(std::shared_ptr<GameCoreAccess> access) { Publish(access); }
void Vodevudu::InitialiseGameSettingsVodevudu(std::shared_ptr<GameSettingsAccess> access) { Publish(access); }
void Vodevudu::InitialiseHapticsVodevudu(std::shared_ptr<HapticsAccess> access) { Publish(access); }
void Vodevudu::InitialiseLocalisationVodevudu(std::shared_ptr<LocalisationAccess> access) { Publish(access); }
void Vodevudu::InitialiseRatingVodevudu(std::shared_ptr<RatingAccess> access) { Publish(access); }
void Vodevudu::InitialiseServerVodevudu(std::shared_ptr<ServerAccess> access) { Publish(access); }
// clang-format on

}  // namespace TQCore
