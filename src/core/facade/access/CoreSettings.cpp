/*
 * Fetches core's settings through the facade, or builds a default set when no settings service is
 * registered.
 */
#include "core/facade/access/CoreSettings.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/GameSettingsAccess.h"

namespace TQCore {

CoreSettings CoreSettings::Current() {
    auto* access = Vodevudu::GameSettings();
    return access ? access->GetCoreSettings() : CoreSettings{};
}

}  // namespace TQCore
