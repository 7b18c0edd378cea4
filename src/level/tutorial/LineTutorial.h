#pragma once

#include "engine/Core.h"

namespace hop {

class LineRenderer;
struct EventLineTutorial;

/// Lays the guide line the way a player goes from one point of the ground to another: on the ground, and over a gap or
/// up a step in an arc like a jump's. Whatever is on the `ground` layers and not narrower than a post counts as ground.
void LayGuideLine(Vector3 from, Vector3 to, LayerMask ground, std::vector<Vector3>& points);

/// The guide line from the player to whatever a tutorial points at. The renderer stands on an object of its own, since
/// that object is hidden between targets.
class LineTutorial : public Component {
public:
    static void Describe(Schema<LineTutorial>& schema);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTarget(const EventLineTutorial& event);

    Ref<LineRenderer> _lineRenderer;
    Ref<SceneObject> _player;
    Ref<SceneObject> _target;
    std::vector<Vector3> _points;
    Vector3 _laidFrom;
    Vector3 _laidTo;
};

}  // namespace hop
