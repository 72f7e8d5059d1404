/*
 * Turns the name in an asset's field into a picture, and paints the built-in shapes. ReadField
 * decides what the name stands for and stores a function; GetTexture runs it when first asked and
 * keeps the result. Most shapes work out a signed distance, negative inside the outline, which
 * Inside turns into alpha.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/scene/assets/Fields.h"

namespace Engine {
namespace {

constexpr int SIDE = 64;

/// How much of a pixel is covered at a signed distance from an outline.
float Inside(float distance) {
    // A pixel is 2 / SIDE wide, so the ramp spans one pixel: 1 from half a pixel inside, 0.5 on
    // the outline, 0 from half a pixel outside.
    return Clamp01(0.5f - distance * SIDE / 2);
}

float Star(Vec2 p, int points, float inner) {
    const float sector = glm::pi<float>() / static_cast<float>(points);
    // Folds the plane onto half of one point: the angle from the nearest tip, from 0 there to
    // `sector` at the notch. With 5 points a sector is 36 degrees, so 80 degrees becomes 8.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + sector, 2 * sector) - sector);
    const Vec2 folded = glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 tip(0, 0.95f);
    // The notch lies at radius `inner`. For 3 points, 0.475 is 0.95 * cos 60°, which makes the
    // triangle's sides straight.
    const Vec2 edge = glm::normalize(inner * Vec2(std::sin(sector), std::cos(sector)) - tip);
    return Inside(glm::dot(folded - tip, Vec2(-edge.y, edge.x)));
}

float Heart(Vec2 p) {
    const Vec2 q(std::abs(p.x), p.y + 0.1f);
    // A circle sits on each upper side of a square that stands on its corner; 0.537 is half that
    // side, 0.76 * 0.707.
    const float lobe = glm::distance(q, Vec2(0.38f)) - 0.537f;
    return Inside(std::min(lobe, (q.x + std::abs(q.y) - 0.76f) * glm::one_over_root_two<float>()));
}

float Drop(Vec2 p) {
    const Vec2 q(std::abs(p.x), p.y + 0.35f);
    const Vec2 normal(0.887f, 0.462f);
    // Above the point where it touches the circle, the straight side bounds the drop; it meets the
    // axis at 0.58 / 0.462, about 1.26.
    const bool onTip = q.y * normal.x > q.x * normal.y;
    return Inside((onTip ? glm::dot(q, normal) : glm::length(q)) - 0.58f);
}

float Cloud(Vec2 p) {
    float distance = 1;
    for (const Vec3 puff : {Vec3(0, 0.3f, 0.55f), Vec3(-0.48f, -0.05f, 0.45f), Vec3(0.5f, 0, 0.43f),
                            Vec3(-0.15f, -0.4f, 0.42f), Vec3(0.3f, -0.38f, 0.38f)}) {
        distance = std::min(distance, glm::distance(p, Vec2(puff)) - puff.z);
    }
    return Inside(distance);
}

float Bubble(Vec2 p) {
    const float radius = glm::length(p);
    const float glint = Inside(glm::distance(p, Vec2(-0.35f, 0.38f)) - 0.17f);
    return std::max(glint, Inside(radius - 0.95f) * (0.2f + 0.8f * glm::smoothstep(0.65f, 0.9f, radius)));
}

float Snowflake(Vec2 p) {
    const float sector = glm::pi<float>() / 6;
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + sector, 2 * sector) - sector);
    const Vec2 q = glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
    const float arm = std::max(q.x - 0.08f, q.y - 0.95f);
    // A twig leaves the arm's axis at 0.5 and climbs at 45 degrees; 0.7, near 1 / sqrt(2), scales
    // the difference to a distance.
    const float twig = std::max(std::abs(q.y - q.x - 0.5f) * 0.7f - 0.065f, q.x + q.y - 1.05f);
    return Inside(std::min(arm, twig));
}

float Bolt(Vec2 p) {
    const auto half = [](Vec2 q) {
        return std::max({-0.15f - q.y, (0.72f * q.y - q.x - 0.42f) * 0.8f, q.x - 0.2f * q.y - 0.07f});
    };
    return Inside(std::min(half(p), half(-p)));
}

/// A white shape, by its alpha over the square from -1 to 1 with y up.
struct BuiltIn {
    std::string_view name;
    float (*alpha)(Vec2);
};

constexpr BuiltIn BUILT_INS[] = {
    {"Circle", [](Vec2 p) { return Inside(glm::length(p) - 0.95f); }},
    {"Glow", [](Vec2 p) { return std::pow(Clamp01(1 - glm::dot(p, p)), 3.0f); }},
    {"Ring", [](Vec2 p) { return Inside(std::abs(glm::length(p) - 0.87f) - 0.08f); }},
    {"Triangle", [](Vec2 p) { return Star(p, 3, 0.475f); }},
    {"Diamond", [](Vec2 p) { return Star(p, 2, 0.6f); }},
    {"Star", [](Vec2 p) { return Star(p, 5, 0.45f); }},
    {"Sparkle", [](Vec2 p) { return Star(p, 4, 0.25f); }},
    {"Flash", [](Vec2 p) { return Star(p, 9, 0.5f); }},
    {"Leaf", [](Vec2 p) { return Inside(glm::length(Vec2(std::abs(p.x) + 0.7f, p.y)) - 1.17f); }},
    {"Heart", Heart},
    {"Drop", Drop},
    {"Cloud", Cloud},
    {"Bubble", Bubble},
    {"Snowflake", Snowflake},
    {"Bolt", Bolt},
};

std::shared_ptr<Texture> Paint(const BuiltIn& shape) {
    auto texture = std::make_shared<Texture>(SIDE, SIDE);
    texture->mipmapped = true;
    auto pixel = texture->EditPixels().begin();
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Samples the pixel's centre, with y flipped as rows start at the top: the first pixel
            // is at (-0.98, 0.98).
            const Vec2 point = (Vec2(x, SIDE - 1 - y) + 0.5f) * (2.0f / SIDE) - 1.0f;
            *pixel++ = Pixel::From(Color{}.WithAlpha(shape.alpha(point)));
        }
    }
    return texture;
}

DrawingPainter& RegisteredDrawingPainter() {
    // Set up on the first call, so a painter can be registered while other globals are still being
    // initialised.
    static DrawingPainter painter = nullptr;
    return painter;
}

}  // namespace

bool RegisterDrawingPainter(DrawingPainter painter) {
    RegisteredDrawingPainter() = painter;
    return true;
}

const std::shared_ptr<const Texture>& Picture::GetTexture() const {
    // A source that gives null is asked again at the next call.
    if (!m_texture && m_source) m_texture = m_source();
    return m_texture;
}

void ReadField(const Platform::Json& json, Picture& value, const FieldContext& context) {
    value = {};
    if (json.IsNull()) return;
    std::string name;
    ReadField(json, name, context);
    // Built-in names win over files, and files over drawings.
    if (const BuiltIn* shape = std::ranges::find(BUILT_INS, name, &BuiltIn::name); shape != std::end(BUILT_INS)) {
        value = Picture([name, shape] { return Assets::Get().Cached<Texture>(name, [&] { return Paint(*shape); }); });
    } else if (Assets::Get().FindFile(name)) {
        value = Picture([name] { return LoadAsset<Texture>(name); });
    } else if (Assets::Get().HasDocument(name) && RegisteredDrawingPainter()) {
        value = Picture(RegisteredDrawingPainter()(name, SIDE));
    } else {
        ThrowExpected("a built-in shape, a picture file or a drawing", json);
    }
}

}  // namespace Engine
