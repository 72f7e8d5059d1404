/*
 * Builds the parameters common to the events and refreshes some of them when the event is read for
 * sending. The constructor records what is known at creation; GetDataDictionary later calls the
 * virtual ApplySpecialParams, where an open event also adds its join id. Those ids live in one
 * table shared by all open events, so SetAsNewInstance must have run for a join key before an id
 * can be found under it.
 */
#include "core/analytics/events/BaseSchema.h"

#include <map>

#include "core/analytics/AnalyticsSession.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/config/AppInfo.h"
#include "platform/data/Hashing.h"

namespace TQAnalytics::Analytics {
namespace {

using TQCore::Vodevudu;
namespace TimeUtils = TQCore::Utils::TimeUtils;

// Maps a join key to its current id. It lives outside the events so that separate event objects
// with the same key find the same id.
struct JoinIDs : Engine::AppState<JoinIDs> {
    std::map<std::string, std::string> byJoinKey;
};

}  // namespace

BaseSchema::BaseSchema(std::string eventName) : m_eventName(std::move(eventName)) {
    SetDictValue<P::EventInfoCreated>(TimeUtils::GetEpochTimeMills());
    SetDictValue<P::EventInfoTimezoneOffset>(TimeUtils::GetUTCOffsetHours());
    SetDictValue<P::AppSessionID>(AnalyticsSession::Get().EngineSessionID());
    SetDictValue<P::GameSessionID>(AnalyticsSession::Get().GameSessionID());
    SetDictValue<P::GameInfoID>(std::string(Platform::AppInfo::PRODUCT_ID));
    // Without server access the player, install and platform ids are left out, as is each one that
    // is empty.
    if (const auto* server = Vodevudu::Server()) {
        SetDictValue<IfNotEmpty<P::GamePlayerID>>(server->GetPlayerID());
        SetDictValue<IfNotEmpty<P::AppInstallID>>(server->GetInstallID());
        SetDictValue<IfNotEmpty<P::GameDevicePlatform>>(server->GetPlatformID());
    }
    SetDictValue<P::GameVendorID>(TQCore::Utils::VendorID::get());
}

BaseSchema::~BaseSchema() = default;
BaseSchema::BaseSchema(const BaseSchema&) = default;
BaseSchema& BaseSchema::operator=(const BaseSchema&) = default;

// The reference points into this event, and a later call updates the same table. GetDataHastable
// returns a copy instead.
const Platform::JsonTable& BaseSchema::GetDataDictionary() {
    ApplySpecialParams();
    return m_parameters;
}

void BaseSchema::ApplySpecialParams() {
    // Written here and not in the constructor because GenericEvent can receive its name after
    // construction.
    SetDictValue<P::EventInfoType>(m_eventName);
    // The player id may have become known since the event was made. An empty id does not erase the
    // one recorded earlier.
    if (const auto* server = Vodevudu::Server()) SetDictValue<IfNotEmpty<P::GamePlayerID>>(server->GetPlayerID());
    SetDictValue<P::EventInfoSubmitted>(TimeUtils::GetEpochTimeMills());
}

void BaseSchema::Record(std::string_view key, Platform::Json value) {
    if (!value.IsNull()) m_parameters.Set(std::string(key), std::move(value));
}

void OpenSchema::SetAsNewInstance() {
    // The key is computed at this moment, so whatever it is built from, such as a pop-up's type,
    // must be set first. An existing id for the key is replaced.
    JoinIDs::Get().byJoinKey[GetUniqueKeyForJoin()] = Platform::NewUuid();
}

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    if (!RequiresJoinKey()) return;
    const auto& ids = JoinIDs::Get().byJoinKey;
    // Uses find and not operator[], so that a key without an id leaves the parameter out and adds
    // no empty entry to the shared table.
    if (const auto id = ids.find(GetUniqueKeyForJoin()); id != ids.end()) SetDictValue<P::EventJointID>(id->second);
}

}  // namespace TQAnalytics::Analytics
