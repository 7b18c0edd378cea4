#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Value.h"

namespace hop {

class AuthoredCall;

struct FieldInfo {
    /// Content must give it a value.
    FieldInfo& Required() {
        IsRequired = true;
        return *this;
    }
    /// Lets a subclass do without a field that its base requires.
    FieldInfo& Optional() {
        IsRequired = false;
        return *this;
    }
    /// Content must keep the number, or each number of a list, within these bounds.
    FieldInfo& Within(float lowest, float highest = std::numeric_limits<float>::max()) {
        Range = {lowest, highest};
        return *this;
    }
    /// `Fail`s on a number that is out of range.
    void CheckRange(const Value& value) const;

    std::string_view Name;
    std::function<void(void* record, const Value&)> Read;
    bool IsRequired = false;
    std::optional<std::pair<float, float>> Range;
    /// Of an authored event: the calls that content wired to it. Null for other fields.
    std::function<const std::vector<AuthoredCall>*(void* record)> Calls;
};

/// An authored event that a call sets off: the component, and the name of its field.
using SetOff = std::pair<Component*, std::string_view>;

/// A member function that content can call by name.
struct OperationInfo {
    /// It invokes this authored event of its own component, so that content whose events call one another in a
    /// circle is found when it is read.
    OperationInfo& Fires(std::string_view event) {
        SetsOff = [event](Component& target, const void*, std::span<SceneObject* const>, std::vector<SetOff>& out) {
            out.emplace_back(&target, event);
        };
        return *this;
    }

    std::string_view Name;
    std::function<void(Component&, const void* argument)> Invoke;
    const std::type_info* ArgumentType = nullptr;  ///< Null when it takes none.
    std::shared_ptr<void> (*ReadArgument)(const Value&) = nullptr;
    /// Adds the authored events that calling it on `target` with `argument` sets off among the objects built with it.
    std::function<void(Component& target, const void* argument, std::span<SceneObject* const> roots,
                       std::vector<SetOff>& out)>
        SetsOff;
};

/// What a `Describe` declared, without its types.
struct RecordInfo {
    void Read(void* record, const Value& value) const;
    void ReadFields(void* record, const Value& value) const;
    void RunChecks(void* record, const Value& value) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// Takes over what a base class declared.
    void Inherit(const RecordInfo& base, void* (*toBase)(void*));

    std::string_view Name;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    std::vector<std::function<void(void* record, const Value&)>> Checks;
};

template <class T>
const RecordInfo& RecordOf();

/// Declares what content may set and call on a component, or set on a plain record. A field's default stands at
/// its member. A subclass that adds nothing needs no `Describe` of its own.
template <class T>
class Schema {
public:
    explicit Schema(RecordInfo& info) : _info(info) {}

    /// Brings in the fields, operations and checks of a base class.
    template <class Base>
    void Extends() {
        _info.Inherit(RecordOf<Base>(), [](void* record) -> void* { return static_cast<Base*>(Self(record)); });
    }

    /// Brings in the fields of a member that is a record, as if they were this class's own.
    template <auto Member>
    void Embeds() {
        using Record = std::remove_reference_t<decltype(Self(nullptr)->*Member)>;
        _info.Inherit(RecordOf<Record>(), [](void* record) -> void* { return &(Self(record)->*Member); });
    }

    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::*member) {
        FieldInfo& field = _info.Fields.emplace_back(
            FieldInfo{name, [member](void* record, const Value& value) { ReadValue(value, Self(record)->*member); }});
        if constexpr (requires(const V& event) {
                          { event.Calls() } -> std::same_as<const std::vector<AuthoredCall>&>;
                      }) {
            field.Calls = [member](void* record) { return &(Self(record)->*member).Calls(); };
        }
        return field;
    }

    /// A field declared before, by this class or a base, to change what it demands.
    FieldInfo& Field(std::string_view name) {
        const auto found = std::ranges::find(_info.Fields, name, &FieldInfo::Name);
        if (found == _info.Fields.end()) Log::Fatal(Format("{} has no field {} to change", _info.Name, name));
        return *found;
    }

    template <class Result, class Owner>
    OperationInfo& Operation(std::string_view name, Result (Owner::*method)()) {
        return _info.Operations.emplace_back(
            OperationInfo{name, [method](Component& self, const void*) { (static_cast<T&>(self).*method)(); }});
    }

    /// The argument is anything that content can write; an object or a component is taken as a pointer.
    template <class Result, class Owner, class Parameter>
    OperationInfo& Operation(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        using Stored = std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>, Plain>;
        return _info.Operations.emplace_back(OperationInfo{
            name,
            [method](Component& self, const void* argument) {
                (static_cast<T&>(self).*method)(*static_cast<const Stored*>(argument));
            },
            &typeid(Stored),
            [](const Value& value) -> std::shared_ptr<void> { return std::make_shared<Stored>(value.As<Stored>()); }});
    }

    /// The component does not work without a `Sibling` on its own object.
    template <class Sibling>
    void Needs() {
        _info.Checks.emplace_back([](void*, const Value& value) {
            if (value.IsOutOfContext() || value.Object()->Get<Sibling>()) return;
            value.Fail(Format("{} needs a {} on its object", TypeName<T>(), TypeName<Sibling>()));
        });
    }

    /// Runs once the fields are read (a component's: those of its whole scene), to `Fail` on what makes no sense or
    /// to work out what follows from them.
    template <class F>
    void Check(F check) {
        _info.Checks.emplace_back(
            [check](void* record, const Value& value) { std::invoke(check, *Self(record), value); });
    }

private:
    static T* Self(void* record) { return static_cast<T*>(record); }

    RecordInfo& _info;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace detail {

template <class T, class Describer>
void DescribeAs(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(schema);
    } else {
        schema.template Extends<Describer>();
    }
}

}  // namespace detail

template <class T>
const RecordInfo& RecordOf() {
    static const RecordInfo kInfo = [] {
        RecordInfo info{.Name = TypeName<T>()};
        if constexpr (Described<T>) {
            Schema<T> schema(info);
            detail::DescribeAs(schema, &T::Describe);
        }
        return info;
    }();
    return kInfo;
}

template <Described T>
void ReadValue(const Value& value, T& out) {
    RecordOf<T>().Read(&out, value);
}

}  // namespace hop
