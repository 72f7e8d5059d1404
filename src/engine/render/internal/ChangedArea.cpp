/*
 * Compares the draw data of two frames and bounds the pixels that may differ. Remember stores a
 * frame with its texture versions; Since walks the same lists in the same order and, for each item
 * that differs, adds both its old and its new place to one Box, using Projection to turn points
 * into pixels. A changed camera, screen size or number of views, or a point at or behind the eye,
 * gives the whole screen instead.
 */
#include "engine/render/internal/ChangedArea.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <limits>

#include "engine/render/mesh/Geometry.h"

namespace Engine {
namespace {

using Solids = std::vector<SceneView::Solid>;

/// Pixels, between two corners. It may hold nothing, or everything.
struct Box {
    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Box& other) {
        everything = everything || other.everything;
        if (!other.IsEmpty()) {
            Add(other.min);
            Add(other.max);
        }
    }
    bool IsEmpty() const { return min.x > max.x; }
    void ClipTo(const Rect& rect) {
        min = glm::max(min, rect.Min());
        max = glm::min(max, rect.Max());
    }

    // The corners start inverted, which marks the box as empty and lets the first point set both.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    bool everything = false;
};

/// Where points of a view's space fall on the screen.
struct Projection {
    void Add(Box& box, Vec3 point) const {
        constexpr float NEAREST_W = 1e-4f;
        const glm::vec4 clip = matrix * glm::vec4(point, 1);
        // Dividing by such a w would put the point in a wrong place, so the box gives up on
        // bounds.
        if (clip.w <= NEAREST_W) {
            box.everything = true;
            return;
        }
        // From -1..1 to 0..1, then to pixels: an x of 0.5 becomes 0.75, which is pixel 300 in a
        // view 400 wide that starts at 0.
        const Vec2 device = (Vec2(clip) / clip.w + 1.0f) / 2.0f;
        box.Add(pixels.Min() + device * Vec2(pixels.width, pixels.height));
    }

    Mat4 matrix;
    Rect pixels;
};

bool SameCamera(const std::pair<SceneView, Rect>& a, const std::pair<SceneView, Rect>& b) {
    // Only the ViewPoint part is compared here. Since compares the solids and lists item by item.
    return a.second == b.second && static_cast<const ViewPoint&>(a.first) == b.first;
}

/// The corners of the solid's bounds, or of its shadow on the floor as the shadow's shader lays it there.
void AddSolid(Box& box, const Projection& projection, const SceneView::Solid& solid, const Lighting* shadowOn) {
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Geometry::Vertex& vertex : solid.geometry->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Each bit of the number picks low or high on one axis: corner 5 is high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const Vec3 point = solid.world * glm::vec4(local, 1);
        if (!shadowOn) {
            projection.Add(box, point);
            continue;
        }
        // The shader bends a shadow at the floor: what lies below it stays where it is. The shadow of a vertex lies
        // between the shadow and the foot of a corner, so both are covered.
        const float floor = shadowOn->ShadowFloor();
        // Only keeps the box tight: a buried corner's shadow is its foot, which is covered anyway.
        const Vec3 cast = point + shadowOn->ShadowShift() * std::max(point.y - floor, 0.0f);
        projection.Add(box, {cast.x, floor, cast.z});
        projection.Add(box, {point.x, floor, point.z});
    }
}

// Pairs solids by their position in the list. One that changed adds its place in both frames,
// since the old picture of it must be painted over. An insertion at the front gives later solids
// other partners, which can only widen the box.
void CompareSolids(const Solids& before, const Solids& now, const Projection& projection, const Lighting* shadowOn,
                   Box& box) {
    for (size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        if (i < before.size() && i < now.size() && before[i] == now[i]) continue;
        if (i < before.size()) AddSolid(box, projection, before[i], shadowOn);
        if (i < now.size()) AddSolid(box, projection, now[i], shadowOn);
    }
}

/// Reads the versions of the lists' textures in the order that they are compared.
class Versions {
public:
    explicit Versions(const std::vector<uint32_t>& recorded) : m_recorded(recorded) {}

    uint32_t Next() { return m_next < m_recorded.size() ? m_recorded[m_next++] : 0; }

private:
    const std::vector<uint32_t>& m_recorded;
    size_t m_next = 0;
};

const DrawList::Vertex& VertexAt(const DrawList& list, size_t index) {
    return list.Vertices()[list.Indices()[index]];
}

/// Where a batch starts in its list makes no difference to what it draws.
DrawList::Batch Unplaced(DrawList::Batch batch) {
    batch.firstIndex = 0;
    return batch;
}

// Vertices are compared through the indices, so a batch that merely moved within its list still
// matches: indices 0, 1, 2 and 4, 5, 6 agree when they lead to equal vertices. The version catches
// a texture that was repainted in place.
bool SameBatch(const DrawList& before, const DrawList::Batch& a, uint32_t version, const DrawList& now,
               const DrawList::Batch& b) {
    if (Unplaced(a) != Unplaced(b)) return false;
    if (b.texture && b.texture->Version() != version) return false;
    for (size_t k = 0; k < a.indexCount; ++k) {
        if (VertexAt(before, a.firstIndex + k) != VertexAt(now, b.firstIndex + k)) return false;
    }
    return true;
}

void AddBatch(Box& box, const Projection& projection, const DrawList& list, const DrawList::Batch& batch, bool clips) {
    // A box of its own, so that the clip cuts this batch and not what was added before.
    Box covered;
    for (size_t k = 0; k < batch.indexCount; ++k) {
        projection.Add(covered, VertexAt(list, batch.firstIndex + k).position);
    }
    if (clips && batch.clip) covered.ClipTo(*batch.clip);
    box.Add(covered);
}

// `clips` must match how FramePainter draws the list: it ignores clips in a view's lists and obeys
// them in the screen's overlay.
void CompareLists(const DrawList& before, Versions& versions, const DrawList& now, const Projection& projection,
                  bool clips, Box& box) {
    const auto &old = before.Batches(), &current = now.Batches();
    for (size_t i = 0; i < std::max(old.size(), current.size()); ++i) {
        // Taken for each old batch, even one without a partner now, or later batches would be
        // checked against the wrong versions.
        const uint32_t version = i < old.size() ? versions.Next() : 0;
        if (i < old.size() && i < current.size() && SameBatch(before, old[i], version, now, current[i])) continue;
        if (i < old.size()) AddBatch(box, projection, before, old[i], clips);
        if (i < current.size()) AddBatch(box, projection, now, current[i], clips);
    }
}

void RecordVersions(const DrawList& list, std::vector<uint32_t>& versions) {
    for (const DrawList::Batch& batch : list.Batches())
        versions.push_back(batch.texture ? batch.texture->Version() : 0);
}

}  // namespace

// Versions are kept as numbers because the batches refer to live textures, whose versions move on.
// Since must read them in this order: flats and overlay of each view, then the screen's overlay.
void ChangedArea::Remember(Views views, const DrawList& overlay, glm::ivec2 screen) {
    Frame& frame = m_last.emplace(Frame{std::move(views), overlay, {}, screen});
    for (const auto& [view, pixels] : frame.views) {
        RecordVersions(view.flats, frame.textureVersions);
        RecordVersions(view.overlay, frame.textureVersions);
    }
    RecordVersions(frame.overlay, frame.textureVersions);
}

std::optional<glm::ivec4> ChangedArea::Since(const Views& views, const DrawList& overlay, glm::ivec2 screen,
                                             int margin) const {
    const std::optional<Frame>& before = m_last;
    const glm::ivec4 whole(0, 0, screen);
    if (!before || before->screen != screen || before->views.size() != views.size()) return whole;
    Box box;
    Versions versions(before->textureVersions);
    for (size_t i = 0; i < views.size(); ++i) {
        if (!SameCamera(before->views[i], views[i])) return whole;
        const SceneView &old = before->views[i].first, &current = views[i].first;
        // The cameras are known to be equal here, so the current matrix places the old frame's
        // items too.
        const Projection projection{current.viewProjection, views[i].second};
        CompareSolids(old.opaque, current.opaque, projection, nullptr, box);
        CompareSolids(old.shadows, current.shadows, projection, &current.lighting, box);
        CompareSolids(old.translucent, current.translucent, projection, nullptr, box);
        CompareLists(old.flats, versions, current.flats, projection, false, box);
        CompareLists(old.overlay, versions, current.overlay, projection, false, box);
    }
    // The same matrix as in FramePainter::DrawScreen, so that the boxes fall on the pixels drawn
    // there.
    const Mat4 flatten = glm::scale(Mat4(1), {1, 1, 0});
    const Projection onScreen{glm::ortho<float>(0, screen.x, 0, screen.y) * flatten,
                              {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}};
    CompareLists(before->overlay, versions, overlay, onScreen, true, box);

    // Asked before IsEmpty, as a point behind the eye sets it without adding a corner.
    if (box.everything) return whole;
    if (box.IsEmpty()) return std::nullopt;
    // Rounded outwards, widened and kept on the screen. With a margin of 11, x from 100.4 to 120.2
    // becomes 89 to 132, a width of 43.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(box.min)) - margin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(box.max)) + margin, screen);
    // What changed lies wholly off the screen.
    if (glm::any(glm::lessThanEqual(high, low))) return std::nullopt;
    return glm::ivec4(low, high - low);
}

}  // namespace Engine
