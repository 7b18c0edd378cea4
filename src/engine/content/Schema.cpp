/*
 * Fills a record from the fields of a YAML map and checks it, guided by a table of the fields,
 * checks and operations that its type has. Records are handled as `void*`, so the functions in the
 * table must be given the address of the very type they were made for. `Inherit` keeps to this by
 * wrapping a base's functions, and the registry finds component types by name.
 */
#include "engine/content/Schema.h"

#include "engine/base/Log.h"
#include "engine/content/ComponentType.h"

namespace hop {

void FieldInfo::CheckRange(const Value& value) const {
    if (!Range) return;
    if (value.IsList()) {
        // Each item of a list must keep to the range by itself.
        for (const Value& item : value.Items()) CheckRange(item);
        return;
    }
    if (!value.IsScalar()) return;
    const auto [lowest, highest] = *Range;
    const std::optional<float> number = ParseFloat(value.Text());
    // Both ends are allowed. A text that is not a number passes here, since this checks the range
    // and not the type.
    if (!number || (*number >= lowest && *number <= highest)) return;
    // The largest float stands for no upper limit, so the message leaves it out.
    if (highest == std::numeric_limits<float>::max()) {
        value.Fail(Format("{} must be {} or more, not {}", Name, lowest, value.Text()));
    }
    value.Fail(Format("{} must be from {} to {}, not {}", Name, lowest, highest, value.Text()));
}

// Does both steps for one record by itself; `ObjectBuilder` calls them apart, to read all
// components before checking any.
void RecordInfo::Read(void* record, const Value& value) const {
    ReadFields(record, value);
    RunChecks(record, value);
}

void RecordInfo::ReadFields(void* record, const Value& value) const {
    if (!value.IsMap() && !value.IsNull()) value.Fail(Format("expected the fields of a {}", Name));
    // Fields are read in the order in which the content gives them, so reading one must not count
    // on another being there. A field that is not given keeps what the record already holds.
    for (const Node::Entry& entry : value.Source()->Entries) {
        const auto field = std::ranges::find(Fields, entry.Key, &FieldInfo::Name);
        if (field == Fields.end()) {
            std::vector<std::string_view> known;
            for (const FieldInfo& info : Fields) known.push_back(info.Name);
            throw ContentError(entry.Where,
                               Format("{} has no field '{}'{}", Name, entry.Key, NearestOf(entry.Key, known)));
        }
        field->Read(record, value.With(entry.Value));
        field->CheckRange(value.With(entry.Value));
    }
    for (const FieldInfo& field : Fields) {
        if (!field.IsRequired || value.IsOutOfContext()) continue;
        const NodePtr given = value.Source()->Find(field.Name);
        // A key that is there without a value counts as missing.
        if (!given || given->Is == Node::Kind::Null) value.Fail(Format("{} needs '{}'", Name, field.Name));
    }
}

void RecordInfo::RunChecks(void* record, const Value& value) const {
    // Out of context a check could meet a required reference that is missing.
    if (value.IsOutOfContext()) return;
    for (const auto& check : Checks) check(record, value);
}

// The pointer leads into `Operations`, so it lasts only until that list grows.
const OperationInfo* RecordInfo::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(Operations, name, &OperationInfo::Name);
    return found == Operations.end() ? nullptr : &*found;
}

// The wrappers refer to the functions inside `base`, so it must outlive this record, and be
// complete and unchanged from here on. Each one first turns the record's address into that of its
// base part, which may lie elsewhere in the object. Over several levels the wrappers nest, one
// step each.
void RecordInfo::Inherit(const RecordInfo& base, void* (*toBase)(void*)) {
    const auto onBase = [toBase](const auto& function) {
        return [toBase, &function](void* record, const Value& value) { function(toBase(record), value); };
    };
    for (const FieldInfo& field : base.Fields) {
        FieldInfo& inherited = Fields.emplace_back(field);
        inherited.Read = onBase(field.Read);
        if (field.Calls) inherited.Calls = [toBase, &field](void* record) { return field.Calls(toBase(record)); };
    }
    for (const auto& check : base.Checks) Checks.emplace_back(onBase(check));
    Operations.insert(Operations.end(), base.Operations.begin(), base.Operations.end());
}

void TypeRegistry::Add(const ComponentType& type) {
    // Adding the same type again changes nothing. Only its address is kept, so the type must
    // outlive the registry.
    const auto [known, isNew] = _types.emplace(type.Name, &type);
    if (!isNew && known->second != &type) Log::Fatal(Format("two component classes are named {}", type.Name));
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

}  // namespace hop
