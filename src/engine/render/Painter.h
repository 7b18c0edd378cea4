#pragma once

#include <vector>

#include "engine/base/Worker.h"
#include "engine/render/Batch.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/render/SurfaceShading.h"
#include "engine/render/View.h"

namespace hop {

class Sight;

/// Draws meshes and effects. One per run, made by the first frame that shows a world.
class Painter {
public:
    Painter();

    /// Makes all that is otherwise made when first needed: meshes, patterns and shaders. Leaves the window bound.
    void WarmUp();

    /// Everything that the view sees, under the sky, into the window.
    void PaintWorld(const View& view, const Lighting& light);
    /// Call it when all else of the frame has been drawn. A software driver's threads are still busy then, which leaves
    /// time to cast the shadows of the next frames; nobody sees that they are up to three frames old.
    void PrepareNextFrame(const View& view, const Lighting& light);

    // What the last `PaintWorld` handed to the driver, for another look at the same frame. A picture painted since
    // has taken its place when `HoldsWorld` is false.
    bool HoldsWorld() const { return _holdsWorld; }
    std::array<const Batch*, 3> Solids() const { return {&_broad, &_solids[0], &_solids[1]}; }
    /// Paints what is see-through once more, shaded as it was, as seen in another view, in the blending that is set.
    void RepaintSeeThrough(const View& view);
    /// Calls `visit(const MeshRenderer&, const Mesh&)` for each mesh drawn, with the detail at which it was drawn.
    template <class F>
    void ForEachDrawn(F visit) {
        for (const auto* items : {&_broadItems, &_solidItems, &_seeThroughItems, &_fadedItems}) {
            for (const Item& item : *items) visit(*item.Renderer, MeshOf(item));
        }
    }

    /// Binds a corner of the target on which all pictures are drawn in turn, with smooth edges.
    const Gpu::Target& UseEasel(Vector2 size);
    // These two draw in studio light, on nothing, into the target that is bound.
    void PaintStudio(const View& view);
    void PaintModel(const View& view, std::span<MeshRenderer* const> model);

private:
    /// A mesh that is in sight.
    struct Item {
        const MeshRenderer* Renderer;
        Batch::State State;
        float PixelsPerUnit;
        float Distance;
        float Opacity = 1;  ///< Less while it stands between the eye and whom the camera keeps in sight.
        int Group = 0;      ///< Groups are drawn in order, and each by rising `Order`.
        float Order = 0;
    };

    void Gather(const View& view, const Lighting& light, bool hasShadows, Sight* sight = nullptr);
    void Consider(const MeshRenderer& renderer, Vector4 bounds, const View& view, bool isShadowed, float opacity = 1);
    float FinenessOf(const Item& item) const;
    const Mesh& MeshOf(const Item& item);
    void FitBudget();
    static void SortForPainting(std::span<Item> items);
    size_t Middle(std::span<const Item> items);
    /// Adds the items to the batch in the order given, and the fringes of their outlines to `fringes` if there is one.
    void Fill(Batch& batch, std::span<const Item> items, const View& view, Batch* fringes = nullptr);
    void FillWorld(Worker& worker);
    void Begin(const View& view, const Lighting& light, Color background);
    void PaintWithoutSky(const View& view);
    void PaintSky(const View& view, const Lighting& light);
    void Paint(Batch& batch, bool isBlended, bool writesDepth = false);
    void HandOver() const;
    void Rehearse(std::initializer_list<Batch::State> states, bool isBlended);

    SurfaceShading _shading;
    Gpu::Program _skyProgram;
    ShadowMap _shadows;
    std::optional<Gpu::Target> _easel;

    bool _isSoftware = Gpu::IsSoftware();
    float _fineness = 1;  ///< Below 1 when the view is so crowded that its meshes must be coarser.
    bool _holdsWorld = false;
    Lighting _worldLight;

    std::vector<Item> _broadItems;  ///< Solids that cover much of the screen.
    std::vector<Item> _solidItems;  ///< The other solids.
    std::vector<Item> _seeThroughItems;
    /// Solids that stand in the way of whom the camera keeps in sight. Drawn last, near before far, each hides what of
    /// the others lies behind it, so that they make one layer of glass.
    std::vector<Item> _fadedItems;

    Batch _broad;
    /// The other solids, in two halves of about as many triangles: the first is painted while the second is filled.
    std::array<Batch, 2> _solids;
    Batch _sky;
    Batch _broadFringes;  ///< Filled on this thread, with the broad meshes.
    Batch _fringes;
    Batch _seeThrough;
    Batch _faded;

    std::optional<View> _filledView;
    Worker _filler;  ///< Last, so that it stops before what it fills goes.
};

}  // namespace hop
