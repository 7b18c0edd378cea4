#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

/// `OnePath` ends at its last point; the other two go on with the first.
enum class PathType { OnePath, Linear, Loop };

/// The way-points of a path, in order.
class PathMove : public Component {
public:
    static void Describe(Schema<PathMove>& schema) {
        schema.Field("_pathPoint", &PathMove::_pathPoint);
        schema.Field("_pathType", &PathMove::_pathType);
    }

    /// Null for an empty path.
    SceneObject* GetStartPoint() const { return GetNextPoint(0); }

    /// Null once the path has ended.
    SceneObject* GetNextPoint(int currentIndex) const {
        const int count = static_cast<int>(_pathPoint.size());
        if (count == 0 || currentIndex < 0) return nullptr;
        if (_pathType == PathType::OnePath && currentIndex >= count) return nullptr;
        return _pathPoint[currentIndex % count];
    }

private:
    std::vector<Ref<SceneObject>> _pathPoint;
    PathType _pathType = PathType::OnePath;
};

}  // namespace hop
