#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Component.h"

/// The running scene: finding things in it, and replacing it.
namespace hop::Scene {

/// A load that is spread over several frames.
struct Loading {
    float Progress = 0;  ///< 0..1
    bool IsDone = false;
};

/// Empty until the first scene has loaded.
const std::string& Name();

/// Replaces the scene with `content/scenes/NAME.yaml` when the frame ends. An unknown name is logged and ignored.
void Load(std::string_view name);

/// The same, but the running scene goes on while the new one is prepared.
std::shared_ptr<const Loading> LoadWithProgress(std::string_view name);

/// Runs just before a scene's objects are destroyed for the next scene.
CallbackList<>& Unloading();

/// The objects without a parent, persistent ones included, oldest first.
const std::vector<SceneObject*>& Roots();

/// Follows a path of names, as "Level/Bridge", that may start at any depth: the first such object in document order.
SceneObject* FindAnywhere(std::string_view path);

/// These two walk the whole scene: keep what they find.
template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    for (const SceneObject* root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        if (T* found = root->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (search == Search::All || root->IsActive()) root->CollectInChildren(search, found);
    }
    return found;
}

}  // namespace hop::Scene
