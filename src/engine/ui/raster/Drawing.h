#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"
#include "engine/ui/raster/Path.h"

namespace Engine {

class Texture;

/// A vector picture: layers of filled and stroked shapes, with y down. docs/ui.md has the format.
class Drawing {
public:
    struct Layer {
        static void Describe(Fields<Layer>& fields);
        void AddPath(const std::string& data);
        void AddCircle(Vec3 centreAndRadius);
        void AddRect(const std::vector<float>& numbers);

        Path path;
        std::optional<Color> fill;
        std::optional<Color> stroke;  ///< over the fill
        float width = 4;
        std::optional<Color> outline;  ///< under both, reaching `outlineWidth` past them
        float outlineWidth = 3;
        int repeat = 1;  ///< copies, turned evenly about the middle of the drawing
        bool evenOdd = false;
    };

    static void Describe(Fields<Drawing>& fields);

    Vec2 Size() const { return m_size; }
    /// `side` is the number of pixels along the longer side.
    std::shared_ptr<Texture> Rasterise(int side) const;

private:
    Vec2 m_size{64};
    std::vector<Layer> m_layers;
};

}  // namespace Engine
