#include "backend/requests/RecordTypes.h"

#include "backend/objects/ServerObjectFactory.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "backend/requests/player/Player.h"
#include "backend/requests/xpromo/XPromoCreative.h"
#include "backend/requests/xpromo/XPromoStruct.h"
#include "settings/GameSettings.h"

namespace TQServer::Requests {

void RegisterRecordTypes() {
    using Factory = Server::ServerObjectFactory;
    Factory::RegisterType<Player>("player");
    Factory::RegisterType<TQGameSettings::GameSettings::GameSettings>("game");
    Factory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
    Factory::RegisterType<XPromoStruct>("xpromo_struct");
    Factory::RegisterType<XPromoCreative>("xpromo_creative");
}

}  // namespace TQServer::Requests
