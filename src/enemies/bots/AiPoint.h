#pragma once

#include "engine/Core.h"

namespace hop {

/// A point of the bots' route. The points on its object's children are those that can follow it.
class AiPoint : public Component {
public:
    static void Describe(Schema<AiPoint>& schema);

    /// Bots go no further than this.
    bool IsEnd() const { return _isEnd; }
    /// Drawn anew each time.
    float TimeRest() const { return _isRest ? Random::Game().Range(_timeRestMin, _timeRestMax) : 0; }
    /// One at random. Null at a leaf.
    AiPoint* GetNextPoint() const;

private:
    void OnCreate() override;

    float _timeRestMin = 0;
    float _timeRestMax = 2;
    bool _isRest = false;
    bool _isEnd = false;
    std::vector<Ref<AiPoint>> _nextPoints;
};

/// The bots' route from one checkpoint, and the places where they appear there.
class AIPointManager : public Component {
public:
    static void Describe(Schema<AIPointManager>& schema);

    /// The route's root, which bots coming from the checkpoint before head for.
    AiPoint* CheckPoint() const { return _aiPointMoveParent ? _aiPointMoveParent->Get<AiPoint>() : nullptr; }
    /// One of the route's first points, at random.
    AiPoint* PointMove() const { return CheckPoint() ? CheckPoint()->GetNextPoint() : nullptr; }
    /// One at random.
    SceneObject& PointSpawn() const;

    /// An aid for authors: finds the two children by their names again.
    void Set();

private:
    void OnCreate() override;

    Ref<SceneObject> _aiPointMoveParent;
    Ref<SceneObject> _aiPointSpawnParent;
    std::vector<Ref<SceneObject>> _listPointSpawns;
};

}  // namespace hop
