#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// A boss who sits for his portrait.
class PhotoModel final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PhotoModel>& fields);

    /// Puts on the hat, the face and the colour of that world's boss.
    void SetHat(int world) const;

private:
    Engine::Handle<Engine::SceneObject> m_hats;
    Engine::Handle<Engine::SceneObject> m_faceDeco;
};

}  // namespace Trackmire
