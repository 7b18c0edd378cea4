#pragma once

#include "engine/Core.h"

namespace hop {

class LineRenderer;
struct EventLineTutorial;

/// The guide line from the player to whatever a tutorial points at. The renderer stands on an object of its own, since
/// that object is hidden between targets; how the line lies on the way there is its renderer's to draw.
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
};

}  // namespace hop
