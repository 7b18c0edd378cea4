#pragma once

#include <string>

#include "engine/Core.h"

namespace hop {

/// The game's one way of switching scenes. It remembers the scene last asked for.
class LoadSceneStatic {
public:
    static std::string& NameScene() { return PerRun<LoadSceneStatic>()._nameScene; }

    static void Load(std::string_view scene) {
        NameScene() = scene;
        Scene::Load(NameScene());
    }

private:
    std::string _nameScene = "DefaultScene";
};

}  // namespace hop
