/*
 * Adds the ordered list of level ids to the mappings that documents share.
 */
#include "backend/requests/levels/LevelOrder.h"

#include "backend/objects/AddMapping.h"

namespace GameRequests {

void LevelOrder::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("ordered_level_ids", &LevelOrder::orderedLevelIDs);
}

}  // namespace GameRequests
