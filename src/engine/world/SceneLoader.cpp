/*
 * Carries a scene request through three stages, reading, expanding and switching, with its
 * progress kept in a status shared with the caller. Request only notes the load; Advance does the
 * work when the frame settles. The running scene is untouched until the new one has been built and
 * checked. The functions in Scene are a front for this loader and the world.
 */
#include "engine/world/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/world/World.h"

namespace hop {

std::shared_ptr<const Scene::Loading> SceneLoader::Request(std::string_view name, bool isGradual) {
    Pending load{std::string(name), isGradual};
    CheckSceneExists(name);
    if (PerRun<Content>().HasFile("scenes/" + load.Name)) {
        _pending = load;
    } else {
        Log::Error("There is no scene named \"{}\".", name);
        // Marked done although nothing loads, so that a caller waiting on the status does not wait
        // forever.
        load.Status->IsDone = true;
    }
    return load.Status;
}

// Reading, expanding and building: a gradual load does one of them a frame.
void SceneLoader::Advance() {
    while (_pending) {
        // Taken out before the work, so a load that throws is not tried again, and one requested
        // during the switch is kept for the next Advance.
        Pending load = *std::exchange(_pending, std::nullopt);
        if (load.Blueprints) return Switch(load);

        if (load.File) {
            load.Blueprints = ExpandScene(load.File);
        } else {
            load.File = PerRun<Content>().File("scenes/" + load.Name);
        }
        load.Status->Progress += 1.f / 3;
        _pending = std::move(load);
        // A gradual load shows 1/3 after the first call and 2/3 after the second, and switches in
        // the third. Any other loops through all three stages in one call.
        if (_pending->IsGradual) return;
    }
}

void SceneLoader::Switch(const Pending& load) {
    const std::vector<SceneObject*> roots = ObjectBuilder(ObjectBuilder::Purpose::Scene).Build(*load.Blueprints);
    try {
        CheckSceneStarts(load.Name, roots);
    } catch (const ContentError&) {
        for (SceneObject* root : roots) root->Destroy();
        throw;
    }

    World& world = PerRun<World>();
    // Listeners still find the old objects, and Name still gives the old scene.
    Unloading.Invoke();
    world.Clear(/*keepPersistent=*/true);

    // Set before the new objects join, so that their first steps already see the new name.
    CurrentName = load.Name;
    ++Switches;
    *load.Status = {.Progress = 1, .IsDone = true};
    world.AddToScene(roots);
    world.RunStarts();
    // Settle freed destroyed objects before this load began, so those destroyed during the switch
    // are freed here.
    world.FreeDestroyed();
}

namespace Scene {

const std::string& Name() {
    return PerRun<SceneLoader>().CurrentName;
}

void Load(std::string_view name) {
    PerRun<SceneLoader>().Request(name, /*isGradual=*/false);
}

std::shared_ptr<const Loading> LoadWithProgress(std::string_view name) {
    return PerRun<SceneLoader>().Request(name, /*isGradual=*/true);
}

CallbackList<>& Unloading() {
    return PerRun<SceneLoader>().Unloading;
}

const std::vector<SceneObject*>& Roots() {
    return PerRun<World>().Roots();
}

SceneObject* FindAnywhere(std::string_view path) {
    const std::string_view name = CutAt(path, '/');
    // Reversed, because the search pops from the back. With roots A and B, and A1 and A2 below A,
    // it visits A, A1, A2, B.
    std::vector<SceneObject*> open(Roots().rbegin(), Roots().rend());
    while (!open.empty()) {
        SceneObject* object = open.back();
        open.pop_back();
        // If the rest of the path fails below this object, the search goes on, also among its own
        // descendants.
        if (SceneObject* found = object->Name() == name ? object->Find(path) : nullptr) return found;
        open.insert(open.end(), object->Children().rbegin(), object->Children().rend());
    }
    return nullptr;
}

}  // namespace Scene
}  // namespace hop
