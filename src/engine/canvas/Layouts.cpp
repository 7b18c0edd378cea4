/*
 * Computes where children go in rows, columns and grids. NaturalSize measures the content with its
 * padding, Adjust may shrink a stack to fit, and Arrange narrows the area it is given to one
 * child's cell. Stack serves both directions with the same code by indexing vectors with its axis,
 * 0 for x and 1 for y.
 */
#include "engine/canvas/Layouts.h"

#include "engine/canvas/RectTransform.h"

namespace hop {
namespace {

Vector2 SizeOf(const SceneObject& child, Vector2 areaSize) {
    const auto* rect = child.Get<RectTransform>();
    return rect ? rect->SizeIn(areaSize) : Vector2();
}

int CountActive(const SceneObject& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), std::mem_fn(&SceneObject::IsActiveSelf)));
}

}  // namespace

void Stack::Describe(Schema<Stack>& schema) {
    schema.Field("spacing", &Stack::_spacing);
    schema.Field("padding", &Stack::_padding);
    schema.Field("align", &Stack::_align);
    schema.Field("shrink", &Stack::_shrinks);
}

Vector2 Stack::NaturalSize(float width) const {
    const int across = 1 - _axis;
    Vector2 size;
    float gap = 0;
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        const Vector2 childSize = SizeOf(*child, {width - 2 * _padding.x, 0});
        // The first child adds no gap, since the gap starts at 0 and becomes the spacing only
        // afterwards: lengths 50 and 70 with spacing 10 make 130.
        size[_axis] += std::exchange(gap, _spacing) + childSize[_axis];
        size[across] = std::max(size[across], childSize[across]);
    }
    return size + 2.f * _padding;
}

void Stack::Adjust(Placement& placement) const {
    const float excess = _shrinks ? Ratio(NaturalSize(placement.Size.x)[_axis], placement.Size[_axis]) : 0;
    if (excess <= 1) return;
    // The axes shrink as the size grows, so the outer extent stays the same: content of 300 in 200
    // becomes a size of 300 drawn at two thirds.
    placement.Scale(Vector2(1 / excess));
    placement.Size *= excess;
}

void Stack::Arrange(const SceneObject& child, int /*index*/, Rect& area) const {
    area = {area.Min + _padding, area.Max - _padding};
    // Starting one spacing short leaves n children with n - 1 gaps.
    float total = -_spacing;
    float start = 0;
    float length = 0;
    for (const SceneObject* sibling : Object().Children()) {
        if (!sibling->IsActiveSelf()) continue;
        const float siblingLength = SizeOf(*sibling, area.Size())[_axis];
        if (sibling == &child) {
            start = total + _spacing;
            length = siblingLength;
        }
        total += _spacing + siblingLength;
    }

    // Align counts 0, 1, 2, so half of it is the share of the free room that goes before the
    // children.
    start += (area.Size()[_axis] - total) * static_cast<float>(_align) / 2;
    area.Min[_axis] = _axis == 0 ? area.Min.x + start : area.Max.y - start - length;
    area.Max[_axis] = area.Min[_axis] + length;
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Field("cell", &Grid::_cell);
    schema.Field("spacing", &Grid::_spacing);
    schema.Field("padding", &Grid::_padding);
    schema.Field("columns", &Grid::_columns);
}

int Grid::ColumnsIn(float width) const {
    if (_columns > 0) return _columns;
    // The last column needs no spacing after it, hence the extra one: a width of 320 without
    // padding, cells of 100 and spacing of 10 give 330 / 110 = 3.
    return std::max(1, ToInt(Ratio(width - 2 * _padding.x + _spacing.x, _cell.x + _spacing.x)));
}

Vector2 Grid::NaturalSize(float width) const {
    const int columns = ColumnsIn(width);
    const int rows = (CountActive(Object()) + columns - 1) / columns;
    return Vector2(columns, rows) * (_cell + _spacing) - _spacing + 2.f * _padding;
}

void Grid::Arrange(const SceneObject& /*child*/, int index, Rect& area) const {
    const int columns = ColumnsIn(area.Size().x);
    const Vector2 step = _cell + _spacing;
    const Vector2 first(area.Centre().x - step.x * static_cast<float>(columns - 1) / 2,
                        area.Max.y - _padding.y - _cell.y / 2);
    // y points up, so rows count downwards: index 5 in 3 columns is column 2, one row down.
    area = Rect::Around(first + step * Vector2(index % columns, -(index / columns)), _cell);
}

}  // namespace hop
