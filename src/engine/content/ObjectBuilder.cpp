#include "engine/content/ObjectBuilder.h"

#include "engine/base/PerRun.h"
#include "engine/content/Baker.h"
#include "engine/content/ComponentType.h"
#include "engine/world/World.h"

namespace hop {
namespace {

/// One of these objects or of their descendants, leaving out a subtree that has been searched already.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name, const SceneObject* searched) {
    const auto direct = std::ranges::find(objects, name, &SceneObject::Name);
    if (direct != objects.end()) return *direct;
    for (SceneObject* object : objects) {
        if (SceneObject* found = object == searched ? nullptr : object->FindBelow(name)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> ObjectBuilder::Build(std::span<const Blueprint> blueprints) {
    for (const Blueprint& blueprint : blueprints) _roots.push_back(&Make(blueprint, nullptr));
    try {
        for (const auto pass : {&RecordInfo::ReadFields, &RecordInfo::RunChecks}) {
            for (const auto& [component, part] : _fields) {
                const RecordInfo& record = component->Type().Record();
                try {
                    (record.*pass)(dynamic_cast<void*>(component), Value(part->Fields, this, &component->Object()));
                } catch (ContentError& fault) {
                    Trace(fault, *component);
                    throw;
                }
            }
        }
        if (_purpose == Purpose::Scene) Bake();
    } catch (const ContentError&) {
        for (SceneObject* root : _roots) root->Destroy();
        throw;
    }
    return _roots;
}

void ObjectBuilder::Bake() const {
    for (const auto& [component, part] : _fields) {
        auto* baker = dynamic_cast<Baker*>(component);
        if (!baker) continue;
        try {
            baker->Bake(_roots);
        } catch (ContentError& fault) {
            Trace(fault, fault.About() ? *fault.About() : *component);
            throw;
        }
    }
}

void ObjectBuilder::Trace(ContentError& fault, const Component& component) const {
    const auto made = std::ranges::find(_fields, &component, &std::pair<Component*, const Blueprint::Part*>::first);
    if (made == _fields.end()) return;
    const Blueprint::Part& part = *made->second;
    fault.SetLine(part.Layers.back().Where);
    fault.UsedFrom(part.UsesOf(fault.Outermost()));
}

SceneObject& ObjectBuilder::Make(const Blueprint& blueprint, SceneObject* parent) {
    SceneObject& object = PerRun<World>().NewObject(blueprint.Name, parent);
    object.SetTag(blueprint.Tag);
    object.SetLayer(blueprint.Layer);
    object.SetActive(blueprint.IsActive);
    object.SetLocalPosition(blueprint.Position);
    object.SetLocalRotation(Euler(blueprint.EulerAngles));
    object.SetLocalScale(blueprint.Scale);
    for (const Blueprint::Part& part : blueprint.Parts) {
        Component& component = World::NewComponent(object, *part.Type);
        component.SetEnabled(part.IsEnabled);
        _fields.emplace_back(&component, &part);
    }
    for (const Blueprint& child : blueprint.Children) Make(child, &object);
    return object;
}

SceneObject* ObjectBuilder::Follow(SceneObject& from, std::string_view path) const {
    if (path.empty()) return nullptr;
    const char first = path.front();
    if (first == '/' || first == '~') path.remove_prefix(1);

    SceneObject* at = &from;
    if (first == '~') at = FindNearest(from, CutAt(path, '/'));
    if (first == '/') at = FindRoot(CutAt(path, '/'));
    while (at && !path.empty()) {
        const std::string_view name = CutAt(path, '/');
        // The roots of a scene are siblings, although they have no parent.
        at = name == ".." && !at->Parent() ? FindRoot(CutAt(path, '/')) : at->Find(name);
    }
    return at;
}

SceneObject* ObjectBuilder::FindRoot(std::string_view name) const {
    const auto root = std::ranges::find(_roots, name, &SceneObject::Name);
    return _purpose == Purpose::Scene && root != _roots.end() ? *root : nullptr;
}

SceneObject* ObjectBuilder::FindNearest(SceneObject& from, std::string_view name) const {
    const SceneObject* searched = nullptr;
    for (SceneObject* at = &from; at; searched = at, at = at->Parent()) {
        if (SceneObject* found = FindAmong(at->Children(), name, searched)) return found;
        if (at->Name() == name) return at;
    }
    return FindAmong(_roots, name, searched);
}

}  // namespace hop
