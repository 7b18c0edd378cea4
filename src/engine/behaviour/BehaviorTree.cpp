/*
 * Ticks a tree of tasks from its root and keeps the variables they share. A read tries the
 * bindings first, then the tree's own values, and gives an empty variable when neither has the
 * name. A write changes only the own values, so a binding goes on hiding them.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/Task.h"

namespace hop {

bool TreeVariable::IsSet() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, Objects>) {
                // A span has no equality operator, so a list is judged by whether it is empty.
                return !held.empty();
            } else {
                return held != T{};
            }
        },
        Held);
}

// The order of the tests decides the kind: 1.5 becomes a float, and only text that is neither a
// truth value nor a number is taken as an object's path.
void ReadValue(const Value& value, TreeVariable& out) {
    if (value.IsList()) {
        out.Held = value.As<Vector3>();
    } else if (value.Text() == "true" || value.Text() == "false") {
        out.Held = value.As<bool>();
    } else if (ParseFloat(value.Text())) {
        out.Held = value.As<float>();
    } else {
        out.Held = value.As<Ref<SceneObject>>();
    }
}

void BehaviorTree::Describe(Schema<BehaviorTree>& schema) {
    schema.Field("root", &BehaviorTree::_root).Required();
    schema.Field("variables", &BehaviorTree::_variables);
}

void BehaviorTree::Tick() {
    if (IsLive() && _root) _root->Run();
}

void BehaviorTree::Restart() {
    if (_root) _root->Abort();
}

TreeVariable BehaviorTree::Variable(std::string_view name) const {
    if (const auto bound = _bindings.find(name); bound != _bindings.end()) return bound->second();
    const auto own = _variables.find(name);
    return own == _variables.end() ? TreeVariable{} : own->second;
}

void BehaviorTree::SetVariable(std::string_view name, const TreeVariable& value) {
    auto own = _variables.find(name);
    // A string is made only for a name that is new.
    if (own == _variables.end()) own = _variables.try_emplace(std::string(name)).first;
    own->second = value;
}

}  // namespace hop
