#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/world/Component.h"
#include "engine/world/Layers.h"

namespace hop {

class ObjectBuilder;

/// A node being read into a field. Every accessor throws `ContentError` when the node is of another kind.
///
/// A type becomes readable by having a `Describe` (see `Schema`), or by an overload of
/// `void ReadValue(const Value&, T&)` beside it.
class Value {
public:
    explicit Value(NodePtr node, const ObjectBuilder* builder = nullptr, SceneObject* object = nullptr)
        : _node(std::move(node)), _builder(builder), _object(object) {}

    bool IsNull() const { return _node->Is == Node::Kind::Null; }
    bool IsScalar() const { return _node->Is == Node::Kind::Scalar; }
    bool IsList() const { return _node->Is == Node::Kind::List; }
    bool IsMap() const { return _node->Is == Node::Kind::Map; }

    const std::string& Text() const;
    /// An empty value counts as an empty list, or map.
    std::vector<Value> Items() const;
    std::vector<std::pair<std::string_view, Value>> Entries() const;

    template <class T>
    T As() const {
        T result{};
        ReadValue(*this, result);
        return result;
    }

    SourceLine Where() const { return _node->Where; }
    [[noreturn]] void Fail(std::string_view what) const;

    /// The object whose component is being read; null inside an asset. Its whole tree stands, but other components'
    /// fields may not have been read yet.
    SceneObject* Object() const { return _object; }
    /// A template is being checked on its own, so what it expects from its surroundings is missing without fault.
    bool IsOutOfContext() const;

    /// Reads the value as a path. Null for an empty value.
    SceneObject* FindObject() const;
    /// Reads the value as a path with an optional "@Type", and takes the first component there that is accepted.
    Component* FindComponent(bool (*accepts)(const Component&), std::string_view wanted) const;
    /// Reads the value as one of these names, or as its index.
    int Choice(std::span<const std::string_view> names) const;

    const NodePtr& Source() const { return _node; }
    /// Another node, read in the same surroundings.
    Value With(NodePtr node) const { return Value(std::move(node), _builder, _object); }

private:
    NodePtr _node;
    const ObjectBuilder* _builder;
    SceneObject* _object;
};

void ReadValue(const Value& value, bool& out);
void ReadValue(const Value& value, int& out);
void ReadValue(const Value& value, float& out);
void ReadValue(const Value& value, std::string& out);
void ReadValue(const Value& value, Vector2& out);
void ReadValue(const Value& value, Vector3& out);
void ReadValue(const Value& value, Vector4& out);
void ReadValue(const Value& value, Color& out);
void ReadValue(const Value& value, LayerMask& out);
void ReadValue(const Value& value, Ref<SceneObject>& out);

template <class T>
bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
void ReadValue(const Value& value, Ref<T>& out) {
    out = static_cast<T*>(value.FindComponent(&IsA<T>, TypeName<T>()));
}

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Value& value, E& out) {
    out = static_cast<E>(value.Choice(EnumNames<E>()));
}

template <class T>
void ReadValue(const Value& value, std::optional<T>& out) {
    out.reset();
    if (!value.IsNull()) ReadValue(value, out.emplace());
}

template <class T>
void ReadValue(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : value.Items()) out.push_back(item.As<T>());
}

template <class T, size_t N>
void ReadValue(const Value& value, std::array<T, N>& out) {
    const std::vector<Value> items = value.Items();
    if (items.size() != N) value.Fail(Format("expected a list of {}", N));
    for (size_t i = 0; i < N; ++i) ReadValue(items[i], out[i]);
}

template <class T, class Order>
void ReadValue(const Value& value, std::map<std::string, T, Order>& out) {
    out.clear();
    for (const auto& [key, item] : value.Entries()) ReadValue(item, out[std::string(key)]);
}

}  // namespace hop
