/*
 * Builds each template once per run, as a prototype to read from, and makes copies by building its
 * plan anew. `Load` finds or creates the prototype under the spelling of its content, and
 * `Instantiate` builds from the stored plan and adds the result to the scene. Prototypes are
 * handed out as plain pointers, which stay valid because a `std::map` does not move its entries.
 */
#include "engine/content/Template.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Scope.h"
#include "engine/world/World.h"

namespace hop {

struct Prototype {
    Blueprint Plan;
    Ref<SceneObject> Root;  ///< Null while it is being built.
};

namespace detail {
namespace {

/// By name, or by the spelling of an object written in place.
struct Prototypes : std::map<std::string, Prototype> {};

// The length keeps a text that holds brackets from reading as structure. Lines are left out, so
// the same object written in two places shares a prototype.
void Spell(const Node& node, std::string& text) {
    text += Format("{}:{}:{}[", static_cast<int>(node.Is), node.Text.size(), node.Text);
    for (const NodePtr& item : node.Items) Spell(*item, text);
    for (const Node::Entry& entry : node.Entries) {
        text += entry.Key + "=";
        Spell(*entry.Value, text);
    }
    text += ']';
}

SceneObject& Build(const Blueprint& plan) {
    return *ObjectBuilder(ObjectBuilder::Purpose::Template).Build({&plan, 1}).front();
}

/// The uses that led to a fault in it are named by whoever loads it.
const Prototype* Load(const Value& value) {
    if (value.IsNull()) return nullptr;
    std::string key;
    Spell(*value.Source(), key);

    Prototypes& prototypes = PerRun<Prototypes>();
    // Entered before it is built, so that a template met again inside itself finds a null `Root`
    // and fails instead of recursing.
    const auto [entry, isNew] = prototypes.try_emplace(key);
    Prototype& prototype = entry->second;
    if (!isNew) {
        if (!prototype.Root) value.Fail("this template refers to itself");
        return &prototype;
    }
    try {
        prototype.Plan = ExpandTemplate(value.Source());
        prototype.Root = &Build(prototype.Plan);
    } catch (const ContentError&) {
        // A leftover entry would make the next load report a self-reference instead of the real
        // fault.
        prototypes.erase(entry);
        throw;
    }
    return &prototype;
}

}  // namespace

const Prototype* LoadPrototype(std::string_view name) {
    return Load(Value(MakeScalar(std::string(name), {"(code)"})));
}

const Prototype* LoadPrototype(const Value& value) {
    try {
        return Load(value);
    } catch (ContentError& fault) {
        if (value.IsScalar()) fault.UsedFrom(value.Where());
        throw;
    }
}

SceneObject& RootOf(const Prototype& prototype) {
    return *prototype.Root;
}

SceneObject& Instantiate(const Prototype& prototype, SceneObject* parent, const Vector3* position,
                         const Quaternion* rotation) {
    SceneObject* copy = &Build(prototype.Plan);
    if (position) copy->SetLocalPosition(parent ? parent->ToLocal(*position) : *position);
    // Taking the parent's rotation off first makes the two together give the world rotation asked
    // for.
    if (rotation) copy->SetLocalRotation(parent ? Inverse(parent->Rotation()) * *rotation : *rotation);
    PerRun<World>().AddToScene({&copy, 1}, parent);
    return *copy;
}

}  // namespace detail
}  // namespace hop
