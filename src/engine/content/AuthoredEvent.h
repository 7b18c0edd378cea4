#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/CallbackList.h"
#include "engine/content/ComponentType.h"

namespace hop {

/// One line of an authored event: an operation, whom to call it on, and at most one argument.
class AuthoredCall {
public:
    /// `passed` is the type of the value that the event hands on, if it has one.
    static std::vector<AuthoredCall> ReadAll(const Value& value, const std::type_info* passed);

    /// "Component.Operation", as content wrote it.
    const std::string& Name() const { return _name; }

    /// Does nothing when its target is gone, nor when calls are nested so deeply, or one call has led to so many, that
    /// they must be going round in a circle: that is told once, with the objects in the circle.
    void Invoke(const void* passed) const;

    /// Every component among these objects that it may call: the one found as the content was read, or each that a
    /// lookup as it fires could find.
    std::vector<Component*> PossibleTargets(std::span<SceneObject* const> roots) const;
    const OperationInfo& Operation() const { return *_operation; }
    /// Its own argument, or null when it passes on the event's.
    const void* Argument() const { return _argument.get(); }

private:
    AuthoredCall(const Value& value, const std::type_info* passed);
    void ReadOperation(const Value& call);
    void ReadTarget(const Value& value, const NodePtr& on, const NodePtr& below);
    Component* FindComponent() const;

    enum class Lookup { Fixed, BelowObject, InScene };

    std::string _name;
    const ComponentType* _type = nullptr;  ///< Null for an operation of the object itself.
    const OperationInfo* _operation = nullptr;
    Lookup _lookup = Lookup::Fixed;
    Ref<SceneObject> _object;
    Ref<Component> _component;
    std::shared_ptr<void> _argument;
};

/// An event that content wires up, with no argument or one. Code may listen too, after content's calls.
template <class... Argument>
class AuthoredEvent : public CallbackList<Argument...> {
    static_assert(sizeof...(Argument) <= 1);

public:
    void Invoke(Argument... argument) {
        const void* passed = nullptr;
        ((passed = &argument), ...);
        for (const AuthoredCall& call : _calls) call.Invoke(passed);
        CallbackList<Argument...>::Invoke(argument...);
    }

    const std::vector<AuthoredCall>& Calls() const { return _calls; }

    friend void ReadValue(const Value& value, AuthoredEvent& out) {
        const std::type_info* passed = nullptr;
        ((passed = &typeid(Argument)), ...);
        out._calls = AuthoredCall::ReadAll(value, passed);
    }

private:
    std::vector<AuthoredCall> _calls;
};

}  // namespace hop
