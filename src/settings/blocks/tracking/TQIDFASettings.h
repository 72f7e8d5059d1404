#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The tracking-permission pop-up.
struct TQIDFASettings final : TQServer::Requests::ServerObjectBase {
    /// With `enabled`, consent is not checked when the loading screen closes.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool showOnBoot = true;
    /// The pop-up shows its alternative decline button.
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useTarvokStyleOnSoft = true;
    bool showOnOldOS = true;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
