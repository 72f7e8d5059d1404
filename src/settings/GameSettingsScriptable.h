#pragma once

#include "engine/scene/assets/FieldReaders.h"

namespace TQGameSettings::GameSettings {

class GameSettings;

struct GameSettingsScriptableBase {};

/// A settings document that ships with the game, in the form in which the backend sends one.
struct GameSettingsScriptable : GameSettingsScriptableBase {
    std::shared_ptr<GameSettings> gameSettings;
};

/// The document's resource path, a table in place, or null for none.
void ReadField(const Platform::Json& json, GameSettingsScriptable& asset, const Engine::FieldContext&);

}  // namespace TQGameSettings::GameSettings
