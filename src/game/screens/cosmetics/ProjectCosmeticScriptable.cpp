/*
 * Registers the members of a hit effect asset under string names, one for each piece of data; data
 * that uses a name here has to spell it the same way.
 */
#include "game/screens/cosmetics/ProjectCosmeticScriptable.h"

#include "engine/ui/Sprite.h"

namespace Trackmire {

void ProjectCosmeticScriptable::Describe(Engine::Fields<ProjectCosmeticScriptable>& fields) {
    fields.Field("clientID", &ProjectCosmeticScriptable::clientID)
        .Field("vfx", &ProjectCosmeticScriptable::vfx)
        .Field("displayImage", &ProjectCosmeticScriptable::displayImage)
        .Field("localisationName", &ProjectCosmeticScriptable::localisationName)
        .Field("buttonColour", &ProjectCosmeticScriptable::buttonColour);
}

}  // namespace Trackmire
