#pragma once

#include "engine/Engine.h"

namespace TQGameplay {

/// The top object of a chunk scene. When it appears it moves to the loader's next position and registers.
class Chunk final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Chunk>& fields);

    /// From this object to where the next chunk starts.
    Engine::Vec3 EndPoint() const { return m_endPoint; }
    void SetEndPoint(Engine::Vec3 endPoint) { m_endPoint = endPoint; }
    void HandleCleanChunks() const { Object().Destroy(); }

private:
    void OnCreated() override;

    Engine::Vec3 m_endPoint{0};
};

}  // namespace TQGameplay
