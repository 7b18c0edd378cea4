/*
 * Checks the game's content by really expanding, building and destroying it, and collects the text
 * of each fault. Every check runs by itself in `Try`, so a fault in one file does not hide those
 * in others. The search for unused files must come last, as it goes by what the earlier checks
 * have read. The two functions at the end check one scene each and report by throwing.
 */
#include "engine/base/PerRun.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Scope.h"
#include "engine/world/Engine.h"
#include "engine/world/World.h"

namespace hop {
namespace {

class Checker {
public:
    std::vector<std::string> Run() {
        for (const std::string& name : _content.List("templates")) Try([&] { CheckTemplateFile(name); });
        // A scene that code needs but that has no file would not turn up in the list of scenes
        // below.
        for (const auto& scene : Engine::Types().Scenes()) Try([&] { CheckSceneExists(scene.first); });
        for (const std::string& name : _content.List("scenes")) Try([&] { CheckScene(name); });
        for (const auto& settings : Engine::Types().Settings())
            Try([&] { CheckSettings(settings.first, settings.second); });
        for (const std::string& name : _content.List("constants")) Try([&] { Scope().Resolve(_content.File(name)); });
        Try([] { Layers::Meeting(0); });

        // A fault may have kept other files from being reached.
        if (_faults.empty()) ReportUnusedFiles();
        return _faults;
    }

private:
    void CheckTemplateFile(const std::string& fileName) {
        const NodePtr file = _content.File(fileName);
        if (!file) return;
        const std::string name = fileName.substr(fileName.find('/') + 1);
        if (!IsTemplateFamily(*file)) return CheckTemplate(name, file->Where);
        // Each entry is tried separately, under the name that `use` would give it: entry "bat" of
        // file "enemies" is "enemies/bat".
        for (const Node::Entry& entry : file->Entries) Try([&] { CheckTemplate(name + "/" + entry.Key, entry.Where); });
    }

    static void CheckTemplate(const std::string& name, SourceLine where) {
        // Expanded without arguments, so the standard values of the parameters must make a
        // template that can be built.
        Build({ExpandTemplate(MakeScalar(name, where))}, ObjectBuilder::Purpose::Checking);
    }

    void CheckSettings(std::string_view name, void (*read)(const Value&)) {
        const NodePtr node = _content.Find(name);
        if (!node) throw ContentError({Format("content/{}.yaml", name)}, "the game needs this file");
        // `read` converts the node to the registered settings type and drops the result: only the
        // faults matter.
        read(Value(Scope().Resolve(node)));
    }

    void CheckScene(const std::string& fileName) {
        const std::vector<SceneObject*> roots =
            ObjectBuilder(ObjectBuilder::Purpose::Scene).Build(ExpandScene(_content.File(fileName)));
        // The roots must be destroyed on both ways out, and only exist once `Build` has returned,
        // so the `try` starts here.
        try {
            // Scenes are registered without their folder: "scenes/title" is looked up as "title".
            CheckSceneStarts(std::string_view(fileName).substr(fileName.find('/') + 1), roots);
        } catch (const ContentError&) {
            for (SceneObject* root : roots) root->Destroy();
            throw;
        }
        for (SceneObject* root : roots) root->Destroy();
    }

    static void Build(const std::vector<Blueprint>& blueprints, ObjectBuilder::Purpose purpose) {
        for (SceneObject* root : ObjectBuilder(purpose).Build(blueprints)) root->Destroy();
    }

    void ReportUnusedFiles() {
        for (const std::string& name : _content.List("")) {
            if (!_content.HasRead(name)) _faults.push_back(Format("content/{}.yaml:1: nothing uses this file", name));
        }
    }

    /// A template checked on its own names fewer of the uses that lead to a fault than a scene that uses it: each
    /// fault is told once, by its longest way.
    void Add(std::string_view fault) {
        // If "a: bad, used from b" is known, "a: bad" adds nothing and is dropped. In the other
        // order, the line below removes the shorter one.
        const auto longer = [&](const std::string& known) { return known.starts_with(Format("{}, used from", fault)); };
        if (std::ranges::any_of(_faults, longer)) return;
        std::erase_if(_faults, [&](const std::string& known) { return fault.starts_with(known + ", used from"); });
        _faults.emplace_back(fault);
    }

    template <class F>
    void Try(F check) {
        try {
            check();
        } catch (const ContentError& fault) {
            Add(fault.what());
        }
        // Runs after a fault too, so that objects destroyed by one check don't pile up during the
        // next.
        PerRun<World>().FreeDestroyed();
    }

    Content& _content = PerRun<Content>();
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> CheckContent() {
    return Checker().Run();
}

void CheckSceneExists(std::string_view scene) {
    const std::string name = Format("scenes/{}", scene);
    // Faults only a scene that code has registered; an unknown name passes without complaint.
    if (PerRun<Content>().HasFile(name) || !Engine::Types().Scenes().contains(scene)) return;
    throw ContentError({Format("content/{}.yaml", name)}, "the game needs this scene");
}

void CheckSceneStarts(std::string_view scene, std::span<SceneObject* const> roots) {
    const auto needed = Engine::Types().Scenes().find(scene);
    // A scene that code has not registered may hold anything.
    if (needed == Engine::Types().Scenes().end()) return;
    const ComponentType& type = *needed->second;
    std::vector<Component*> components;
    for (const SceneObject* root : roots) {
        // A root that is switched off is skipped with all below it, since nothing there would
        // start.
        if (root->IsActiveSelf()) root->CollectInChildren(Search::ActiveOnly, components);
    }
    // A subclass of the needed type will do, but the component itself must be enabled as well as
    // its object active.
    const auto starts = [&](const Component* component) { return component->IsEnabled() && type.Accepts(*component); };
    if (std::ranges::any_of(components, starts)) return;
    // Reads the place from the scene's file, so a registered scene must have one by the time this
    // is called.
    throw ContentError(PerRun<Content>().File(Format("scenes/{}", scene))->Where,
                       Format("this scene cannot start: it holds no {} that is switched on", type.Name));
}

}  // namespace hop
