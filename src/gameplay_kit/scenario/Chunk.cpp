/*
 * Places each new chunk where the previous one ended and reports it, so that the manager can work
 * out the next position.
 */
#include "gameplay_kit/scenario/Chunk.h"

#include "gameplay_kit/scenario/ScenarioManager.h"

namespace TQGameplay {

REGISTER_COMPONENT(Chunk);

void Chunk::Describe(Engine::Fields<Chunk>& fields) {
    fields.Field("endPoint", &Chunk::m_endPoint);
}

void Chunk::OnCreated() {
    ScenarioManager& loader = ScenarioManager::Instance();
    // The move must precede registration, which reads this object's position.
    Object().SetPosition(ScenarioManager::NextChunkPosition());
    loader.RegisterChunk(*this);
}

}  // namespace TQGameplay
