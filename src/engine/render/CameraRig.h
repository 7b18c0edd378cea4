#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/View.h"

namespace hop {

class Camera;
class VirtualCamera;

/// Steers the main camera to the virtual camera that shows. One per run.
class CameraRig : public Referable {
public:
    CameraRig();

    void Add(VirtualCamera& shot) { _shots.push_back(&shot); }
    void Remove(VirtualCamera& shot) { std::erase(_shots, &shot); }
    /// The next frame cuts to the shot that shows, as when the one it follows has come back elsewhere.
    void Cut() { _isCutting = true; }

private:
    void Steer();
    VirtualCamera* Showing() const;

    std::vector<VirtualCamera*> _shots;
    Ref<Camera> _steered;
    Ref<VirtualCamera> _shown;
    Viewpoint _blendStart;
    float _blend = 1;  ///< 0..1
    bool _isCutting = false;
};

}  // namespace hop
