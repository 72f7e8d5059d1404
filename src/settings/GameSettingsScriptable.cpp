/*
 * Reads a built-in settings document from an asset field and reports parse errors as asset errors.
 */
#include "settings/GameSettingsScriptable.h"

#include "backend/objects/ServerObjectMappings.h"
#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

void ReadField(const Platform::Json& json, GameSettingsScriptable& asset, const Engine::FieldContext&) {
    if (json.IsNull()) return asset.gameSettings.reset();

    const auto* path = json.If<std::string>();
    // A string that names no document leaves file null, so the string itself goes to ExpectTable,
    // just as a table written in place does.
    const auto file = path ? Engine::Assets::Get().Document(*path) : nullptr;
    asset.gameSettings = std::make_shared<GameSettings>();
    try {
        asset.gameSettings->ParseResponse(Engine::ExpectTable(file ? *file : json));
    } catch (const TQServer::Server::ServerObjectError& error) {
        throw Engine::AssetError(error.what());
    }
}

}  // namespace TQGameSettings::GameSettings
