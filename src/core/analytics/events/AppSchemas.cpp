/*
 * Fills in the two player events that describe the device and the build. Both pass platform and
 * version to ClosedEvent, whose constructor records them in the order of the template's keys. The
 * player-created event then adds further parameters from the device, the screen and the caller,
 * beyond those in its key list, so it is complete when its constructor returns.
 */
#include "core/analytics/events/AppSchemas.h"

#include <fmt/format.h>

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AttributionAccess.h"
#include "core/utils/Application.h"
#include "engine/scene/loop/Screen.h"
#include "platform/device/Device.h"

namespace TQAnalytics::Analytics {
namespace {

constexpr auto PLATFORM = "android";
constexpr auto VERSION = TQCore::Utils::EmbededVersion::Version;
// In inches, and still a phone at exactly this value. A screen of 1080 by 2400 at 400 dpi has a
// diagonal of about 2632 / 400 = 6.58 and counts as MOBILE; 1600 by 2560 at 320 dpi gives about
// 9.43 and counts as TABLET.
constexpr float LARGEST_PHONE_INCHES = 6.75f;

}  // namespace

// Both arguments are text, so the compiler would not notice if they were swapped; their order must
// follow the key list in the header.
PlayerInstallSchema::PlayerInstallSchema() : ClosedEvent(PLATFORM, VERSION) {}

PlayerCreatedSchema::PlayerCreatedSchema(const std::string& countryCode, const std::vector<std::string>& segmentIDs)
    : ClosedEvent(PLATFORM, VERSION) {
    const Platform::DeviceFacts& device = Engine::State<Platform::Device>().Facts();
    const Engine::Screen& screen = Engine::Screen::Get();
    // The check avoids a division by zero. With no usable dpi the size is recorded as 0 and the
    // type comes out as MOBILE.
    const float diagonal = screen.dpi > 0 ? glm::length(Engine::Screen::Size()) / screen.dpi : 0;

    SetDictValue<P::GameDeviceModel>(device.model);
    SetDictValue<P::GameDeviceOS>(device.operatingSystem);
    SetDictValue<P::GameDeviceProcessorType>(device.processor);
    SetDictValue<P::GameDeviceScreenDPI>(screen.dpi);
    SetDictValue<P::GameDeviceScreenHeight>(screen.height);
    SetDictValue<P::GameDeviceScreenWidth>(screen.width);
    SetDictValue<P::GameDeviceSystemMemory>(device.memoryMegabytes);
    SetDictValue<IfNotEmpty<P::GameDeviceCountry>>(countryCode);
    // The ids become one text: "a" and "b" give "a,b". An empty list is still recorded, as an
    // empty text, because this key is not wrapped in IfNotEmpty.
    SetDictValue<P::GameSegmentID>(fmt::format("{}", fmt::join(segmentIDs, ",")));
    SetDictValue<P::GameDeviceScreenSize>(diagonal);
    SetDictValue<P::GameDeviceType>(diagonal > LARGEST_PHONE_INCHES ? "TABLET" : "MOBILE");
    if (const auto* attribution = TQCore::Vodevudu::Attribution()) {
        SetDictValue<IfNotEmpty<P::GameAppsFlyerID>>(attribution->GetAttributionID());
    }
}

}  // namespace TQAnalytics::Analytics
