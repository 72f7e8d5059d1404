/*
 * Arranges active children in a table of rows and columns; the subclasses differ only in how many
 * columns they ask for. Measure builds the table from the children's current sizes, both to fit
 * the group around it and to place the children, so the children must have their final sizes
 * first.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

float Total(const std::vector<float>& lengths, float spacing) {
    // Spacing goes only between lengths: three of 10 with spacing 2 give 2 * 2 + 30 = 34. The
    // empty case would otherwise subtract one spacing.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), spacing * (lengths.size() - 1.0f));
}

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

struct LayoutGroup::Table {
    std::vector<RectTransform*> cells;  // row by row
    std::vector<float> widths;
    std::vector<float> heights;
    Vec2 size{0};
};

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Field("spacing", &LayoutGroup::m_spacing)
        .Field("padding", &LayoutGroup::m_padding)
        .Field("alignment", &LayoutGroup::m_alignment)
        .Field("fit", &LayoutGroup::m_fit);
}

LayoutGroup::Table LayoutGroup::Measure() const {
    Table table;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->IsActiveSelf()) table.cells.push_back(rect);
    }
    // With no cells a row would have 0 columns, and the divisions below would fail.
    if (table.cells.empty()) return table;

    const size_t columns = Columns(table.cells.size());
    table.widths.resize(columns);
    // Rounds up, so that a last, partly filled row counts: 7 cells in 3 columns make (7 + 2) / 3 =
    // 3 rows.
    table.heights.resize((table.cells.size() + columns - 1) / columns);
    for (size_t i = 0; i < table.cells.size(); ++i) {
        const Vec2 size = table.cells[i]->Size();
        table.widths[i % columns] = std::max(table.widths[i % columns], size.x);
        table.heights[i / columns] = std::max(table.heights[i / columns], size.y);
    }
    table.size = {Total(table.widths, m_spacing.x), Total(table.heights, m_spacing.y)};
    return table;
}

void LayoutGroup::FitToContent() {
    if (m_fit != Fit::None) Resize(Object(), m_fit, Measure().size + Vec2(m_padding) + Vec2(m_padding.z, m_padding.w));
}

void LayoutGroup::PlaceChildren() {
    const Table table = Measure();
    const Rect rect = RectTransform::RectOf(Object());
    const Vec2 alignment = FractionOf(m_alignment);
    // Mixes between the table's lowest left and highest right positions inside the padding. A
    // centred table that is too large sticks out equally on both sides.
    const Vec2 origin =
        glm::mix(rect.Min() + Vec2(m_padding), rect.Max() - Vec2(m_padding.z, m_padding.w) - table.size, alignment);

    Vec2 cursor(origin.x, origin.y + table.size.y);  // the top left of the next cell
    for (size_t i = 0; i < table.cells.size(); ++i) {
        const size_t column = i % table.widths.size();
        const Vec2 cell(table.widths[column], table.heights[i / table.widths.size()]);
        RectTransform& child = *table.cells[i];
        const Rect own = child.LocalRect();
        // The same alignment places the child within its cell: a child 20 wide in a cell 50 wide
        // moves right by 30 * 0.5 = 15 when centred.
        const Vec2 corner = cursor - Vec2(0, cell.y) + (cell - own.Size()) * alignment;
        child.SetAnchoredPosition(corner - own.Min() - child.AnchorPoint());

        cursor.x += cell.x + m_spacing.x;
        if (column + 1 == table.widths.size()) cursor = {origin.x, cursor.y - cell.y - m_spacing.y};
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>().Field("columns", &GridLayout::m_columns);
}

size_t GridLayout::Columns(size_t count) const {
    return std::min(count, static_cast<size_t>(std::max(m_columns, 1)));
}

}  // namespace Engine
