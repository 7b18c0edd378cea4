/*
 * Makes live objects from blueprints in stages: all objects and components first, then all fields,
 * then the checks, then the search for events that set one another off without end, and last the
 * baking. `_fields` pairs each component with its blueprint part in document order, and every
 * later stage goes through it. It points into the blueprints, so they must stay in place until
 * `Build` returns. Faults pass through `Trace`, which finds the component's part there and adds
 * the line and uses. A builder serves one `Build`, since its lists are never cleared.
 */
#include "engine/content/ObjectBuilder.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/content/Baker.h"
#include "engine/content/ComponentType.h"
#include "engine/world/World.h"

namespace hop {
namespace {

/// One of these objects or of their descendants, leaving out a subtree that has been searched already.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name, const SceneObject* searched) {
    // A direct match wins over one deeper down, even below an earlier object.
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
        // The pass is the outer loop, so every component has its fields before the first check
        // runs, and a check may look at other components.
        for (const auto pass : {&RecordInfo::ReadFields, &RecordInfo::RunChecks}) {
            for (const auto& [component, part] : _fields) {
                // The record's functions take a plain `void*`. The `dynamic_cast` to it gives the
                // address of the whole object, which can differ from that of its `Component` part.
                const RecordInfo& record = component->Type().Record();
                try {
                    (record.*pass)(dynamic_cast<void*>(component), Value(part->Fields, this, &component->Object()));
                } catch (ContentError& fault) {
                    Trace(fault, *component);
                    throw;
                }
            }
        }
        // A template checked on its own may have references that lead nowhere yet, so its events
        // cannot be followed.
        if (_purpose != Purpose::Checking) {
            try {
                CheckCircles();
            } catch (ContentError& fault) {
                Trace(fault, *fault.About());
                throw;
            }
        }
        if (_purpose == Purpose::Scene) Bake();
    } catch (const ContentError&) {
        // Destroys what was made, since the caller gets no roots to clean up when this throws.
        for (SceneObject* root : _roots) root->Destroy();
        throw;
    }
    return _roots;
}

void ObjectBuilder::Bake() const {
    for (const auto& [component, part] : _fields) {
        // A cast across to another base: null for a component that does not bake.
        auto* baker = dynamic_cast<Baker*>(component);
        if (!baker) continue;
        try {
            baker->Bake(_roots);
        } catch (ContentError& fault) {
            // A baker may find fault with another component; the line and uses are then those of
            // that one.
            Trace(fault, fault.About() ? *fault.About() : *component);
            throw;
        }
    }
}

void ObjectBuilder::CheckCircles() const {
    // Looked up by address, but gone through in document order, so that the same content tells the same circle.
    std::map<SetOff, const std::vector<AuthoredCall>*> events;
    // Holds the events in document order, for the outer loop to start from.
    std::vector<SetOff> order;
    for (const auto& [component, part] : _fields) {
        for (const FieldInfo& field : component->Type().Record().Fields) {
            if (!field.Calls) continue;
            events[{component, field.Name}] = field.Calls(dynamic_cast<void*>(component));
            order.emplace_back(component, field.Name);
        }
    }
    const auto stepFrom = [&](SetOff event) {
        EventStep step{event};
        const auto known = events.find(event);
        // An event without an entry here has no authored calls and so leads nowhere.
        if (known == events.end()) return step;
        for (const AuthoredCall& call : *known->second) {
            // An operation without this function sets off no events, so the search need not follow
            // it.
            if (!call.Operation().SetsOff) continue;
            // One call can have several possible targets, and each can set off several events.
            // Every pair becomes a step of its own, with the call and target kept for the fault's
            // text.
            for (Component* target : call.PossibleTargets(_roots)) {
                std::vector<SetOff> setOff;
                call.Operation().SetsOff(*target, call.Argument(), _roots, setOff);
                for (const SetOff& next : setOff) step.Next.push_back({next, &call, target});
            }
        }
        return step;
    };

    // Depth first, without recursion, since content may chain any number of events.
    enum class Mark { UnderWay, Done };
    // No mark means not met yet, `UnderWay` means on the current path, and `Done` means that all
    // it leads to has been gone through without finding a circle. Only meeting an `UnderWay` event
    // closes a circle. If A sets off B and C, and both set off D, the second way to D finds it
    // `Done`, and that is no fault.
    std::map<SetOff, Mark> marks;
    for (const SetOff& start : order) {
        if (marks.contains(start)) continue;
        std::vector<EventStep> path{stepFrom(start)};
        marks[start] = Mark::UnderWay;
        while (!path.empty()) {
            EventStep& step = path.back();
            if (step.Taken == step.Next.size()) {
                marks[step.Event] = Mark::Done;
                path.pop_back();
                continue;
            }
            // Copied, and counted as taken, before anything is pushed: `push_back` may move the
            // path's steps, and `step` would then dangle. `FailCircle` also relies on the count
            // being one past the call being followed.
            const SetOff next = step.Next[step.Taken++].Next;
            const auto mark = marks.find(next);
            if (mark == marks.end()) {
                marks[next] = Mark::UnderWay;
                path.push_back(stepFrom(next));
            } else if (mark->second == Mark::UnderWay) {
                FailCircle(path, next);
            }
        }
    }
}

void ObjectBuilder::FailCircle(std::span<const EventStep> path, SetOff closing) const {
    // The steps before this one lead to the circle but are not part of it. With a path of A, B, C
    // that closes at B, the text tells of B and C only. The event is found because `UnderWay`
    // events are on the path.
    const auto first = std::ranges::find(path, closing, &EventStep::Event);
    std::string circle;
    for (auto step = first; step != path.end(); ++step) {
        const EventStep::Call& call = step->Next[step->Taken - 1];
        circle += Format("{}{}'s {} calls {} on {}", step == first ? "" : ", then ", step->Event.first->Object().Path(),
                         step->Event.second, call.By->Name(), call.On->Object().Path());
    }
    // At the line of the first event, in the object that it belongs to.
    const auto made = std::ranges::find(_fields, closing.first, &std::pair<Component*, const Blueprint::Part*>::first);
    const NodePtr event = made->second->Fields ? made->second->Fields->Find(closing.second) : nullptr;
    throw ContentError(event ? event->Where : made->second->Layers.back().Where,
                       Format("these events set one another off without end: {}", circle))
        .SetAbout(closing.first);
}

void ObjectBuilder::Trace(ContentError& fault, const Component& component) const {
    const auto made = std::ranges::find(_fields, &component, &std::pair<Component*, const Blueprint::Part*>::first);
    // A component that this builder did not make has no part to take a line from, so the fault
    // stays as it is.
    if (made == _fields.end()) return;
    const Blueprint::Part& part = *made->second;
    // Comes first, since the uses are looked up for the line that the fault names; a line that is
    // already known stays.
    fault.SetLine(part.Layers.back().Where);
    fault.UsedFrom(part.UsesOf(fault.Outermost()));
}

// Adds a parent's components before those of its children, which gives `_fields` its document
// order.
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
    // "/Door/Handle" starts at the root Door, "~Door/Handle" at the nearest Door, and
    // "Door/Handle" among what stands below `from`.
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

// Widens the search step by step: below `from`, then `from` itself, then below its parent, and so
// on up, with the other roots last. For a Handle in a Door, something below the Handle wins over
// the Handle's siblings, and those win over the Door. `searched` is the subtree just left, so that
// it is not gone through again.
SceneObject* ObjectBuilder::FindNearest(SceneObject& from, std::string_view name) const {
    const SceneObject* searched = nullptr;
    for (SceneObject* at = &from; at; searched = at, at = at->Parent()) {
        if (SceneObject* found = FindAmong(at->Children(), name, searched)) return found;
        if (at->Name() == name) return at;
    }
    return FindAmong(_roots, name, searched);
}

}  // namespace hop
