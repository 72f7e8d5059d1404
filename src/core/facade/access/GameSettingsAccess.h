#pragma once

#include <memory>

#include "core/facade/access/CoreSettings.h"

namespace TQGameSettings::GameSettings {
class GameSettings;
}

namespace TQCore {

/// The remote settings. Most readers want the shorter forms in settings/Settings.h.
class GameSettingsAccess {
public:
    virtual ~GameSettingsAccess() = default;

    /// The current document, never null. When it is stale the call also asks the backend, and a cached answer may
    /// replace the document and raise events before the call returns.
    virtual std::shared_ptr<TQGameSettings::GameSettings::GameSettings> GetGameSettings() = 0;
    /// What core reads of the current document, with the same refresh as GetGameSettings.
    virtual CoreSettings GetCoreSettings() = 0;
};

}  // namespace TQCore
