/*
 * Registers the component and maps two field names to its string members.
 */
#include "core/scene/PrototypeConfig.h"

namespace TQCore::Interface {

REGISTER_COMPONENT(PrototypeConfig);

void PrototypeConfig::Describe(Engine::Fields<PrototypeConfig>& fields) {
    fields.Field("secretHash", &PrototypeConfig::secretHash).Field("itunesAppID", &PrototypeConfig::itunesAppID);
}

}  // namespace TQCore::Interface
