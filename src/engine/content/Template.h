#pragma once

#include <string_view>
#include <type_traits>

#include "engine/content/Value.h"

namespace hop {

/// A template, built once so that its faults show at load and its authored values can be read.
struct Prototype;

namespace detail {

const Prototype* LoadPrototype(std::string_view name);
const Prototype* LoadPrototype(const Value& value);
SceneObject& RootOf(const Prototype& prototype);
SceneObject& Instantiate(const Prototype& prototype, SceneObject* parent, const Vector3* position,
                         const Quaternion* rotation);

}  // namespace detail

/// An object to make copies of, seen through the `T` on its root. Content gives a template's name or writes an object
/// in place; its references must stay inside it. It may be empty. `->` reads the template itself, which never runs.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    /// The same template seen through a base class of `T`, or as a plain object.
    template <class Other>
    requires std::is_same_v<T, SceneObject> || std::is_convertible_v<Other*, T*> Template(const Template<Other>& other)
        : _prototype(other._prototype) {}

    /// Throws `ContentError`.
    static Template Load(std::string_view name) { return Template(detail::LoadPrototype(name)); }

    explicit operator bool() const { return _prototype != nullptr; }
    bool operator==(const Template&) const = default;
    const SceneObject& Object() const { return detail::RootOf(*_prototype); }
    const T* operator->() const { return View(detail::RootOf(*_prototype)); }

    /// A copy as authored, the last child of `parent` or a root. Its `OnCreate` and `OnEnable` run inside the call.
    T& Instantiate(SceneObject* parent = nullptr) const {
        return *View(detail::Instantiate(*_prototype, parent, nullptr, nullptr));
    }
    /// The same, placed in the world before it wakes.
    T& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const {
        return *View(detail::Instantiate(*_prototype, parent, &position, &rotation));
    }

    friend void ReadValue(const Value& value, Template& out) {
        out = Template(detail::LoadPrototype(value));
        if (out && !out.operator->()) value.Fail(Format("this template has no {} on its root", TypeName<T>()));
    }

private:
    template <class>
    friend class Template;

    explicit Template(const Prototype* prototype) : _prototype(prototype) {}

    static T* View(SceneObject& root) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &root;
        } else {
            return root.Get<T>();
        }
    }

    const Prototype* _prototype = nullptr;
};

}  // namespace hop
