/*
 * Returns the saved identifier, or makes one from the device's own id, or from time and chance
 * when there is none, and saves it through the core.
 */
#include "core/utils/VendorID.h"

#include <fmt/format.h>

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "engine/scene/loop/Random.h"
#include "platform/config/AppInfo.h"
#include "platform/device/Device.h"

namespace TQCore::Utils::VendorID {
namespace {

std::string Make() {
    const std::string& deviceId = Engine::State<Platform::Device>().UniqueId();
    // A hash of the device id comes out the same if it has to be made again; the seeded fallback
    // below does not depend on the device.
    if (deviceId != "n/a") return Encryption::CalculateMD5Hash(deviceId);
    const std::string seed = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), Engine::Random::Value());
    return fmt::format("{}:{}", Platform::AppInfo::PACKAGE_ID, Encryption::CalculateMD5Hash(seed));
}

}  // namespace

std::string get() {
    CoreAccess* core = Vodevudu::Core();
    // Without a core there is nowhere to save, so the identifier is made afresh on each call.
    if (!core) return Make();
    std::string id = core->GetString(SaveData::BucketDevice::VENDOR_ID, "");
    if (id.empty()) core->SetString(SaveData::BucketDevice::VENDOR_ID, id = Make());
    return id;
}

}  // namespace TQCore::Utils::VendorID
