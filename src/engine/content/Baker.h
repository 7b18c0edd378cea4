#pragma once

#include <span>

namespace hop {

class SceneObject;

/// A second base for components that work something out from their whole scene as it is authored.
class Baker {
public:
    virtual ~Baker() = default;

    /// Runs once the scene is built and before any of it is created, also when content is only being checked.
    /// It may throw `ContentError`.
    virtual void Bake(std::span<SceneObject* const> roots) = 0;
};

}  // namespace hop
