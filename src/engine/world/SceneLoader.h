#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/world/Scene.h"

namespace hop {

/// Carries out scene loads at the end of a frame. One per run.
class SceneLoader {
public:
    /// Throws `ContentError` for a scene that the game needs and does not have.
    std::shared_ptr<const Scene::Loading> Request(std::string_view name, bool isGradual);

    /// Takes a pending load further. Throws `ContentError`, also for a scene that could never start, and then leaves
    /// the running scene as it was.
    void Advance();

    std::string CurrentName;
    /// How many scenes have been switched to in this run.
    int Switches = 0;
    CallbackList<> Unloading;

private:
    struct Pending {
        std::string Name;
        bool IsGradual = false;
        std::shared_ptr<Scene::Loading> Status = std::make_shared<Scene::Loading>();
        NodePtr File;
        std::optional<std::vector<Blueprint>> Blueprints;
    };

    void Switch(const Pending& load);

    std::optional<Pending> _pending;
};

}  // namespace hop
