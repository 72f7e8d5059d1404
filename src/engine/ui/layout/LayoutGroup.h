#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {

class RectTransform;

/// Places its active children in order. A child without a RectTransform, such as a background, is left alone.
class LayoutGroup : public Component, public ILayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void FitToContent() override;
    void PlaceChildren() override;

protected:
    /// How many of `count` children stand side by side.
    virtual size_t Columns(size_t count) const = 0;

private:
    struct Table;

    Table Measure() const;

    Vec2 m_spacing{0};
    Vec4 m_padding{0};  // left, bottom, right, top
    Alignment m_alignment = Alignment::Center;
    Fit m_fit = Fit::None;
};

class RowLayout final : public LayoutGroup {
    size_t Columns(size_t count) const override { return count; }
};

class ColumnLayout final : public LayoutGroup {
    size_t Columns(size_t /*count*/) const override { return 1; }
};

/// Rows from the top. Each column is as wide as its widest child, and each row as high as its highest.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    size_t Columns(size_t count) const override;

    int m_columns = 3;
};

}  // namespace Engine
