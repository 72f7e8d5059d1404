#pragma once

#include <functional>
#include <memory>
#include <string>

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

/// Makes the picture of a drawing, an asset document, painted `side` pixels square. Drawings are read above this
/// folder, which registers the painter when the program starts; until then a drawing's name is refused.
using DrawingPainter = Picture::Source (*)(const std::string& name, int side);
bool RegisterDrawingPainter(DrawingPainter painter);

/// The name of a built-in white shape (see docs/drawing.md), the path of a picture file or a drawing, or null.
void ReadField(const Platform::Json& json, Picture& value, const FieldContext& context);

}  // namespace Engine
