/*
 * Registers the component and describes the field through which scene data supplies the built-in
 * settings document.
 */
#include "settings/GameSettingsInterface.h"

namespace TQGameSettings::Interface {

REGISTER_COMPONENT(GameSettingsInterface);

void GameSettingsInterface::Describe(Engine::Fields<GameSettingsInterface>& fields) {
    fields.Field("gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

}  // namespace TQGameSettings::Interface
