/*
 * Adds the scene name and the kind of stage to the mappings that documents share.
 */
#include "backend/requests/levels/Level.h"

#include "backend/objects/AddMapping.h"

namespace GameRequests {

void Level::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("client_id", &Level::clientId);
    AddMapping("level_type", &Level::levelType);
}

}  // namespace GameRequests
