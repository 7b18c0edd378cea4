#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Widget.h"

namespace hop {

struct View;

/// The root of a piece of interface: over the screen, or standing in the world. A canvas below another is a root too.
class Canvas : public Component {
public:
    enum class Space { Screen, World };

    /// Screen canvases are scaled so that this many units always fit.
    static inline const Vector2 kReferenceSize{1280, 720};

    static void Describe(Schema<Canvas>& schema);

    /// The live ones, lowest sort order first, and otherwise in the order in which they came on.
    static const std::vector<const Canvas*>& All();

    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();
    static Placement WholeScreen();
    /// Keeps the canvases that respect the safe area this many pixels off the left, bottom, right and top edges.
    static void SetSafeInsets(Vector4 insets);

    bool IsOverlay() const { return _space == Space::Screen; }
    /// A screen position in this canvas's units, from its middle: the anchored position that puts a centred child
    /// there.
    Vector2 ScreenToLocal(Vector2 screenPosition) const;

    Placement RootPlacement() const;
    /// From a world canvas's units to the world, for a viewer turned so.
    Matrix4 ToWorld(Quaternion viewRotation) const;
    /// It stands in the world, before the viewer and within its range.
    bool IsSeenFrom(const View& view) const;
    /// A world canvas turned to the viewer, as a label floating over something.
    bool FacesCamera() const { return _facesCamera && !IsOverlay(); }
    /// A world canvas that faces the camera, and rises above others like it rather than covering them.
    bool KeepsClear() const { return _keepsClear && _facesCamera && !IsOverlay(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Space _space = Space::Screen;
    int _sortOrder = 0;
    bool _keepsToSafeArea = true;
    bool _facesCamera = false;
    float _range = 60;
    float _nearest = 0;  ///< Closer than this it would fill the view, and is left out.
    bool _keepsClear = false;
};

/// Keeps the world canvases that keep clear off one another, as a viewer sees them: each rises along the viewer's up
/// until it covers none of them that stands nearer. It keeps its buffers, and which rose, from one frame to the next.
class CanvasClearance {
public:
    /// How far each of these canvases rises, in world units, in the same order.
    std::span<const float> Lifts(const View& view, std::span<const Canvas* const> canvases);

private:
    struct Seen {
        size_t Index;
        float Depth;
        float Rank;  ///< Those of lower rank are placed first.
        Rect Area;   ///< Across the view, at a depth of 1.
    };

    std::vector<Seen> _seen;
    std::vector<float> _lifts;
    std::vector<const Canvas*> _risen;  ///< Last time.
};

}  // namespace hop
