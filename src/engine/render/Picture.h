#pragma once

#include <optional>

#include "engine/canvas/Fonts.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/render/Gpu.h"

namespace hop {

class Camera;
class MeshRenderer;
struct View;

/// What an image on the canvas shows: the portrait of a template, or whatever the camera sees that names this picture
/// as its own. Fields hold it as an `Asset<Picture>`.
class Picture {
public:
    static void Describe(Schema<Picture>& schema);

    /// In pixels.
    Vector2 Size() const { return _size; }

    /// A picture may be no more than a symbol of the icon font, or than a colour for the panel that shows it.
    IconName Icon() const { return _icon; }
    Color Tint() const { return _tint.value_or(Color{}); }
    bool IsFlat() const { return !_model && (_icon.Glyph != 0 || _tint); }

    /// Its pixels, with premultiplied alpha; null when there is nothing to show yet. Only for use while drawing. It
    /// draws them first if need be, which changes all GL state and leaves the window bound: ask before setting up a
    /// pass.
    const Gpu::Texture* Pixels();
    /// The frame in which `Pixels` last drew them.
    int64_t DrawnInFrame() const { return _drawnInFrame; }

private:
    friend class Camera;

    /// The view that shows the model as the fields ask.
    View Frame(std::span<MeshRenderer* const> model) const;

    Template<> _model;
    Vector2 _size{256};
    Vector3 _turn{12, -20, 0};  ///< Pitch, yaw and roll of the view, from straight before the model's face.
    float _zoom = 1;            ///< At 1 the whole model just fits.
    float _focus = 0.5f;        ///< The height in the middle of the picture: 0 its feet, 1 its top.

    IconName _icon;
    std::optional<Color> _tint;

    Ref<Camera> _camera;
    std::optional<Gpu::Texture> _pixels;
    int64_t _drawnInFrame = -1;
};

}  // namespace hop
