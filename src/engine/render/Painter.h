#pragma once

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/render/View.h"

namespace hop {

/// Draws meshes and effects. One per run, made by the first frame that shows a world.
class Painter {
public:
    Painter();

    /// Everything that the view sees, under the sky, into the window.
    void PaintWorld(const View& view, const Lighting& light);

    // These two draw in studio light, on nothing, into the target that is bound.
    void PaintStudio(const View& view);
    void PaintModel(const View& view, std::span<MeshRenderer* const> model);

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

    std::vector<Gpu::Texture> _sheets;
    std::vector<Gpu::Program> _surfacePrograms;  ///< By variant.
    Gpu::Program _skyProgram;
    ShadowMap _shadows;

    bool _isSoftware = Gpu::IsSoftware();
    float _fineness = 1;  ///< Below 1 when the view is so crowded that its meshes must be coarser.

    std::vector<Item> _solidItems;
    std::vector<Item> _seeThroughItems;

    Batch _solids;
    Batch _sky;
    Batch _fringes;
    Batch _seeThrough;
};

}  // namespace hop
