#pragma once

#include "engine/Engine.h"
#include "settings/GameSettingsManager.h"
#include "settings/GameSettingsScriptable.h"

namespace TQGameSettings::Interface {

/// Stands in the first scene and hands the settings manager its built-in document.
class GameSettingsInterface final : public Engine::Component, public GameSettings::GameSettingsManager::IDelegate {
public:
    static void Describe(Engine::Fields<GameSettingsInterface>& fields);

    std::shared_ptr<GameSettings::GameSettings> GetGameSettings() override {
        return m_gameSettingsScriptable.gameSettings;
    }

private:
    GameSettings::GameSettingsScriptable m_gameSettingsScriptable;
};

}  // namespace TQGameSettings::Interface
