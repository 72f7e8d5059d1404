/*
 * Adds the vendor id and the current time in epoch milliseconds to an impression and sends it with
 * the default, empty callbacks.
 */
#include "backend/requests/reports/AdsServer.h"

#include "backend/requests/reports/AdsRequests.h"
#include "core/utils/VendorID.h"
#include "engine/scene/loop/Time.h"

namespace TQServer::Requests {

void AdsServer::SendMopubILRD(const std::string& impressionJson, const std::string& adUniqueID) const {
    AdsRequests::MopubILRD(
        {TQCore::Utils::VendorID::get(), impressionJson, adUniqueID, Engine::Time::EpochMilliseconds()});
}

}  // namespace TQServer::Requests
