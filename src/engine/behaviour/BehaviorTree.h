#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "engine/content/Schema.h"

namespace hop {

class Task;

/// What a tree's tasks and the game tell each other through.
struct TreeVariable {
    using Objects = std::span<const Ref<SceneObject>>;

    /// Anything but false, zero, none or an empty list.
    bool IsSet() const;

    std::variant<std::monostate, bool, float, Vector3, Ref<SceneObject>, Objects> Held;
};

/// Content writes true or false, a number, a vector, or the path of an object.
void ReadValue(const Value& value, TreeVariable& out);

/// Decides for its object. The tree's tasks are components on objects below it, nested as the tree branches
/// (docs/enemies.md). It moves on only when it is ticked, and starts over whenever its root has finished.
class BehaviorTree : public Component {
public:
    static void Describe(Schema<BehaviorTree>& schema);

    /// Does nothing while the component is disabled.
    void Tick();
    /// Ends the tasks that are running, so that the next tick starts from the top.
    void Restart();

    /// A variable that is missing, or of another kind, reads as zero.
    TreeVariable Variable(std::string_view name) const;
    template <class T>
    T Variable(std::string_view name) const {
        const TreeVariable variable = Variable(name);
        const T* held = std::get_if<T>(&variable.Held);
        return held ? *held : T{};
    }
    /// Has no effect on a bound variable.
    void SetVariable(std::string_view name, const TreeVariable& value);

    /// Makes a variable read a property of one of the object's components.
    void Bind(std::string name, std::function<TreeVariable()> read) { _bindings[std::move(name)] = std::move(read); }

private:
    void OnDisable() override { Restart(); }

    Ref<Task> _root;
    std::map<std::string, TreeVariable, std::less<>> _variables;
    std::map<std::string, std::function<TreeVariable()>, std::less<>> _bindings;
};

/// A task's field that is either a value of its own or, written `{shared: Name}`, one of the tree's variables.
template <class T>
class Shared {
public:
    T Get(const BehaviorTree& tree) const { return _name.empty() ? _own : tree.Variable<T>(_name); }

    void Set(BehaviorTree& tree, const T& value) {
        _own = value;
        if (!_name.empty()) tree.SetVariable(_name, {value});
    }

    friend void ReadValue(const Value& value, Shared& out) {
        if (!value.IsMap()) return ReadValue(value, out._own);
        const auto entries = value.Entries();
        if (entries.size() != 1 || entries[0].first != "shared") value.Fail("expected a value or {shared: Name}");
        out._name = entries[0].second.Text();
    }

private:
    std::string _name;
    T _own{};
};

}  // namespace hop
