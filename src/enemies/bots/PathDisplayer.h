#pragma once

#include <optional>

#include "engine/Core.h"
#include "engine/navigation/Navigation.h"

namespace hop {

/// A developer's view of an agent's path, with its links drawn as the curve that the link mover would follow.
class PathDisplayer : public Component {
public:
    struct LinkPosition {
        Vector3 StartPosition;
        Vector3 EndPosition;

        bool operator==(const LinkPosition&) const = default;
    };

    static void Describe(Schema<PathDisplayer>& schema);

    void SetPath(const NavPath& path);
    void ClearPath();

    float Resolution = 25;  ///< Points per link.

private:
    void OnFrame() override;
    void AddLink(const LinkPosition& link);

    std::optional<NavPath> Path;
    std::vector<LinkPosition> CornersThatAreLinks;
    std::vector<Vector3> _points;
};

}  // namespace hop
