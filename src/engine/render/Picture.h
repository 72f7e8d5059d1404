#pragma once

#include <functional>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/assets/FieldReaders.h"

namespace Engine {

/// What a sprite or a particle shows. Its texture is not made until it is drawn. The default is a plain square.
class Picture {
public:
    using Source = std::function<std::shared_ptr<const Texture>()>;

    Picture() = default;
    explicit Picture(Source source) : m_source(std::move(source)) {}

    /// Null for the plain square.
    const std::shared_ptr<const Texture>& GetTexture() const;

private:
    Source m_source;
    mutable std::shared_ptr<const Texture> m_texture;
};

/// The name of a built-in white shape (see docs/drawing.md), the path of a picture file or a drawing, or null.
void ReadField(const Platform::Json& json, Picture& value, const FieldContext& context);

}  // namespace Engine
