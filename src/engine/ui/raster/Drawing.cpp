/*
 * Turns the layers of a vector drawing into a texture, and registers itself as the painter of
 * drawings for pictures. The fields of a layer gather shapes into one path; Rasterise then goes
 * through the layers in order, so later ones lie over earlier ones. Within a layer the outline
 * comes first, then the fill, then the stroke.
 */
#include "engine/ui/raster/Drawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Picture.h"
#include "engine/scene/assets/Assets.h"
#include "engine/ui/raster/Raster.h"

namespace Engine {
namespace {

// The colour at the outer rim of a layer: an outline reaches past the stroke, and a stroke past
// the fill.
Color EdgeColor(const Drawing::Layer& layer) {
    return layer.outline.value_or(layer.stroke.value_or(layer.fill.value_or(Color{})));
}

Picture::Source PaintDrawing(const std::string& name, int side) {
    // The drawing is loaded as soon as the source is made; rasterising waits until the source is
    // called.
    return [name, side, drawing = LoadAsset<Drawing>(name)] {
        return Assets::Get().Cached<Texture>(name, [&] {
            auto texture = drawing->Rasterise(side);
            texture->mipmapped = true;
            return texture;
        });
    };
}

[[maybe_unused]] const bool s_paintsPictures = RegisterDrawingPainter(&PaintDrawing);

}  // namespace

void Drawing::Layer::Describe(Fields<Layer>& fields) {
    fields.Field("path", &Layer::AddPath)
        .Field("circle", &Layer::AddCircle)
        .Field("rect", &Layer::AddRect)
        .Field("fill", &Layer::fill)
        .Field("stroke", &Layer::stroke)
        .Field("width", &Layer::width)
        .Field("outline", &Layer::outline)
        .Field("outlineWidth", &Layer::outlineWidth)
        .Field("repeat", &Layer::repeat)
        .Field("evenOdd", &Layer::evenOdd);
}

void Drawing::Layer::AddPath(const std::string& data) {
    // Adds to the path rather than replacing it, so one layer can combine several shapes.
    for (Path::Contour& contour : Path::Parse(data).contours) path.contours.push_back(std::move(contour));
}

void Drawing::Layer::AddCircle(Vec3 centreAndRadius) {
    const float radius = centreAndRadius.z;
    path.AddRoundedRect({centreAndRadius.x - radius, centreAndRadius.y - radius, 2 * radius, 2 * radius}, radius);
}

void Drawing::Layer::AddRect(const std::vector<float>& numbers) {
    if (numbers.size() != 5) throw AssetError("expected [x, y, width, height, radius]");
    path.AddRoundedRect({numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4]);
}

void Drawing::Describe(Fields<Drawing>& fields) {
    fields.Field("size", &Drawing::m_size).Field("layers", &Drawing::m_layers);
}

std::shared_ptr<Texture> Drawing::Rasterise(int side) const {
    // The longer side gets `side` pixels: a 64 by 32 drawing at 128 has scale 2 and becomes 128 by
    // 64.
    const float scale = static_cast<float>(side) / glm::max(m_size.x, m_size.y);
    Raster raster(RoundToInt(m_size.x * scale), RoundToInt(m_size.y * scale),
                  m_layers.empty() ? Color{} : EdgeColor(m_layers.front()));
    const Vec3 middle(m_size / 2.0f, 0);
    const Mat4 fromMiddle = glm::translate(glm::scale(Mat4(1), Vec3(scale)), middle);

    for (const Layer& layer : m_layers) {
        const auto forEachCopy = [&](const auto& paint) {
            for (int copy = 0; copy < layer.repeat; ++copy) {
                // Read from right to left, the matrices move the middle to the origin, turn, move
                // back and scale. With repeat 4 the copies stand at 0, 90, 180 and 270 degrees.
                const Mat4 turned = glm::rotate(fromMiddle, glm::radians(360.0f * copy / layer.repeat), FORWARD);
                raster.SetTransform(glm::translate(turned, -middle));
                paint();
            }
        };
        const float width = layer.stroke ? layer.width * scale : 0;
        const auto rule = layer.evenOdd ? Raster::Rule::EvenOdd : Raster::Rule::NonZero;
        // A stroke straddles its path, hence twice the outline width: 4 + 2 * 3 = 10 reaches 5
        // out, 3 past the stroke's own 2. All copies are outlined before any is filled, so that no
        // outline covers a neighbour's fill.
        if (layer.outline)
            forEachCopy([&] { raster.Stroke(layer.path, width + 2 * layer.outlineWidth * scale, *layer.outline); });
        if (layer.fill) forEachCopy([&] { raster.Fill(layer.path, *layer.fill, rule); });
        if (layer.stroke) forEachCopy([&] { raster.Stroke(layer.path, width, *layer.stroke); });
    }
    return raster.Result();
}

}  // namespace Engine
