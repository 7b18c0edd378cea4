#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/world/Component.h"

namespace hop {

/// Turns blueprints into objects that stand outside the scene: first every object and component, then their
/// fields, so that a reference can point anywhere among them.
class ObjectBuilder {
public:
    enum class Purpose {
        Scene,
        Template,  ///< Its references must stay inside it.
        Checking,  ///< A template that may expect things of the place where it is used.
    };

    explicit ObjectBuilder(Purpose purpose) : _purpose(purpose) {}

    /// Throws `ContentError`, and then leaves nothing behind.
    std::vector<SceneObject*> Build(std::span<const Blueprint> blueprints);

    bool IsOutOfContext() const { return _purpose == Purpose::Checking; }

    /// Null when the path leads nowhere.
    SceneObject* Follow(SceneObject& from, std::string_view path) const;

private:
    void Bake() const;
    /// An authored event on the way through those that set one another off, and those that it sets off in turn.
    struct EventStep {
        struct Call {
            SetOff Next;
            const AuthoredCall* By;
            const Component* On;
        };
        SetOff Event;
        std::vector<Call> Next;
        size_t Taken = 0;
    };

    /// Throws `ContentError` for authored events that would set one another off without end.
    void CheckCircles() const;
    [[noreturn]] void FailCircle(std::span<const EventStep> path, SetOff closing) const;
    /// Names the uses that led to the component's line at fault.
    void Trace(ContentError& fault, const Component& component) const;
    SceneObject& Make(const Blueprint& blueprint, SceneObject* parent);
    SceneObject* FindRoot(std::string_view name) const;
    SceneObject* FindNearest(SceneObject& from, std::string_view name) const;

    Purpose _purpose;
    std::vector<SceneObject*> _roots;
    std::vector<std::pair<Component*, const Blueprint::Part*>> _fields;
};

}  // namespace hop
