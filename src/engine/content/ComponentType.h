#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string_view>

#include "engine/content/Schema.h"

namespace hop {

/// What the engine knows of a component class.
struct ComponentType {
    std::string_view Name;
    StepSet Steps = 0;
    std::unique_ptr<Component> (*Make)() = nullptr;  ///< Null for an abstract class.
    bool (*Accepts)(const Component&) = nullptr;     ///< The component is of this class or a subclass.
    const RecordInfo& (*Record)() = nullptr;
};

namespace detail {

template <class Owner, class... Args>
Owner DeclaringClass(void (Owner::*)(Args...));

// Component's steps are public, so one that cannot even be named through T has been overridden too.
#define HOP_STEP_IF_OVERRIDDEN(step, method)                       \
    (requires {                                                    \
        { DeclaringClass(&T::method) } -> std::same_as<Component>; \
    }                                                              \
         ? 0                                                       \
         : StepBit(Step::step))

template <class T>
constexpr StepSet OverriddenSteps() {
    return HOP_STEP_IF_OVERRIDDEN(PhysicsStep, OnPhysicsStep) | HOP_STEP_IF_OVERRIDDEN(Frame, OnFrame) |
           HOP_STEP_IF_OVERRIDDEN(AfterFrame, OnAfterFrame) | HOP_STEP_IF_OVERRIDDEN(TriggerEnter, OnTriggerEnter) |
           HOP_STEP_IF_OVERRIDDEN(TriggerStay, OnTriggerStay) | HOP_STEP_IF_OVERRIDDEN(TriggerExit, OnTriggerExit) |
           HOP_STEP_IF_OVERRIDDEN(Collision, OnCollisionEnter) | HOP_STEP_IF_OVERRIDDEN(Press, OnPress) |
           HOP_STEP_IF_OVERRIDDEN(Moved, OnMoved);
}

#undef HOP_STEP_IF_OVERRIDDEN

}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType kType = [] {
        ComponentType type{TypeName<T>(), detail::OverriddenSteps<T>(), nullptr, &IsA<T>, &RecordOf<T>};
        if constexpr (std::is_default_constructible_v<T>) {
            type.Make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return type;
    }();
    return kType;
}

/// The component classes that content may name.
class TypeRegistry {
public:
    template <class... T>
    void Add() {
        (Add(TypeOf<T>()), ...);
    }
    void Add(const ComponentType& type);

    /// Null for an unknown name.
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (const auto& entry : _types) names.push_back(entry.first);
        return names;
    }

    /// Names a file that code, not other content, loads: checking the content then reads it as a `T`.
    template <class T>
    void AddSettings(std::string_view name) {
        _settings[name] = [](const Value& value) { value.As<T>(); };
    }
    const auto& Settings() const { return _settings; }

    /// Names a scene that code loads. Checking the content, and loading the scene, then require it to hold a `T`
    /// that is switched on, without which it could never start.
    template <class T>
    void AddScene(std::string_view name) {
        _scenes[name] = &TypeOf<T>();
    }
    const auto& Scenes() const { return _scenes; }

private:
    std::map<std::string_view, const ComponentType*> _types;
    std::map<std::string_view, const ComponentType*> _scenes;
    std::map<std::string_view, void (*)(const Value&)> _settings;
};

}  // namespace hop
