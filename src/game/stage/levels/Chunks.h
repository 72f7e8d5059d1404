#pragma once

#include "gameplay_kit/scenario/ChunkTables.h"

namespace Trackmire {

/// This game's tables for the chunk loader. Stages are loaded by name, so only the offsets take part in play.
struct Chunks : TQGameplay::ChunkTables {
    Chunks();
};

}  // namespace Trackmire
