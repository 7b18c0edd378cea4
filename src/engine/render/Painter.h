#pragma once

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Sky.h"
#include "engine/render/View.h"

namespace hop {

/// Draws meshes and effects into the target that is bound. One per run, made by the first frame that shows a world.
class Painter {
public:
    Painter();

    /// Draws the sun's shadows round a view for the next `PaintWorld`. It leaves its own target bound.
    void CastShadows(const View& view, const Lighting& light);
    /// Everything that the view sees, under the sky.
    void PaintWorld(const View& view, const Lighting& light);

    // These two draw in studio light, on nothing.
    void PaintStudio(const View& view);
    void PaintModel(const View& view, std::span<MeshRenderer* const> model);

    const Mesh& MeshOf(Shape shape, int detail);

private:
    /// A mesh that is in sight.
    struct Item {
        const MeshRenderer* Renderer;
        Batch::State State;
        float PixelsPerUnit;
        int Group;    ///< Groups are drawn in order, and each by rising `Order`.
        float Order;  ///< Its distance; negative where the farthest must come first.
    };

    enum Variant { kPatterned = 1, kShadowed = 2, kBlended = 4 };

    void Gather(const View& view, const Lighting& light, bool hasShadows);
    void Consider(const MeshRenderer& renderer, Vector4 bounds, const View& view, bool isShadowed);
    float FinenessOf(const Item& item) const;
    const Mesh& MeshOf(const Item& item);
    void FitBudget();
    void Fill(Batch& batch, std::vector<Item>& items, const View& view, bool addsFringes = false);
    void Begin(const View& view, const Lighting& light);
    void PaintWithoutSky(const View& view);
    void PaintSky(const View& view, const Lighting& light);
    void Paint(Batch& batch, bool isBlended);
    void WarmUp();

    std::vector<Mesh> _meshes;
    std::vector<Gpu::Texture> _sheets;
    std::vector<Gpu::Program> _surfacePrograms;  ///< By variant.
    Gpu::Program _skyProgram;
    Gpu::Program _depthProgram;

    Gpu::Texture _shadowMap;
    Gpu::Target _shadowTarget;
    Matrix4 _worldToSun;

    bool _isSoftware = Gpu::IsSoftware();
    float _fineness = 1;  ///< Below 1 when the view is so crowded that its meshes must be coarser.

    std::vector<Item> _solidItems;
    std::vector<Item> _seeThroughItems;
    Batch _casters;
    Batch _solids;
    Batch _sky;
    Batch _fringes;
    Batch _seeThrough;
};

}  // namespace hop
