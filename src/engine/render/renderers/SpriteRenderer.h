#pragma once

#include "engine/render/Picture.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// An unlit picture in its object's xy plane, tinted by the material. It casts no shadow.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Picture& GetPicture() const { return m_picture; }
    void SetPicture(Picture picture) { m_picture = std::move(picture); }
    void AddTo(SceneView& view) const override;

private:
    Picture m_picture;
    Vec2 m_size{1};
    bool m_faceCamera = false;
    bool m_additive = false;
};

}  // namespace Engine
