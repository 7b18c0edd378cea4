#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

/// A flood that rises from level to level as the player climbs.
class WaterAttack : public Component {
public:
    static void Describe(Schema<WaterAttack>& schema);

    /// Hides it, at its lowest level.
    void StartWater();
    /// Lets it rise to a level. It never sinks this way.
    void UpWater(int index);
    void PauseWater() { _isStart = false; }
    /// Shows it at a level at once.
    void ForceIndex(int index);

private:
    void OnFrame() override;
    int LastIndex() const { return static_cast<int>(_pointStart.size()) - 1; }
    /// Where it is heading; where it is, if that point is gone.
    Vector3 Level() const;

    std::vector<Ref<SceneObject>> _pointStart;  ///< Its levels, lowest first.
    float _speed = 0;
    int _index = 0;
    bool _isStart = false;
};

}  // namespace hop
