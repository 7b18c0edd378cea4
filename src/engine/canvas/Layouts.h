#pragma once

#include "engine/canvas/Widget.h"

// Widgets that give each active child a cell to anchor itself in.

namespace hop {

/// Children one after another along an axis, each as long as its own rectangle.
class Stack : public Widget {
public:
    enum class Align { Start, Center, End };

    static void Describe(Schema<Stack>& schema);

    Vector2 NaturalSize(float width) const override;
    void Adjust(Placement& placement) const override;
    void Arrange(const SceneObject& child, int index, Rect& area) const override;

protected:
    explicit Stack(int axis) : _axis(axis) {}

private:
    int _axis;
    float _spacing = 0;
    Vector2 _padding;
    Align _align = Align::Center;
    bool _shrinks = false;  ///< Children that need more room than there is are scaled down together.
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From the top down.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

/// Equal cells, row by row from the top, as a block that is centred from side to side.
class Grid : public Widget {
public:
    static void Describe(Schema<Grid>& schema);

    Vector2 NaturalSize(float width) const override;
    void Arrange(const SceneObject& child, int index, Rect& area) const override;

private:
    int ColumnsIn(float width) const;

    Vector2 _cell{100, 100};
    Vector2 _spacing;
    Vector2 _padding;
    int _columns = 0;  ///< 0 for as many as fit.
};

}  // namespace hop
