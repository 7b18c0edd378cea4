/*
 * Turns content nodes into typed values. Each reader checks the form it needs and calls
 * `Value::Fail` otherwise, which throws, so the code after a check can rely on it. Readers of
 * vectors, colours and masks hand their parts to the simpler readers, whose limits and messages
 * then apply there too. References are paths that the builder follows from the value's own object.
 */
#include "engine/content/Value.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/ComponentType.h"
#include "engine/content/ObjectBuilder.h"

namespace hop {
namespace {

/// Far beyond any length, time or amount that the game has a use for, and far enough from the float's limit that
/// sizes, places and scales can be multiplied together.
constexpr float kLargestNumber = 1e6f;

// The count must match exactly, so neither a missing nor a surplus number goes unnoticed.
template <int N>
void ReadVector(const Value& value, Vector<N>& out) {
    if (!value.IsList() || value.Source()->Items.size() != N) value.Fail(Format("expected a list of {} numbers", N));
    for (int i = 0; i < N; ++i) ReadValue(value.With(value.Source()->Items[i]), out[i]);
}

LayerMask ReadLayer(const Value& value) {
    const std::optional<int> layer = Layers::Find(value.Text());
    if (!layer) value.Fail(Format("there is no layer '{}'", value.Text()));
    return LayerMask::Of(*layer);
}

}  // namespace

const std::string& Value::Text() const {
    if (!IsScalar())
        Fail(Format("expected a single value, not {}", IsNull() ? "nothing" : IsList() ? "a list" : "a map"));
    return _node->Text;
}

std::vector<Value> Value::Items() const {
    // Null is let through here and in `Entries`, while a value of another wrong kind fails.
    if (!IsList() && !IsNull()) Fail("expected a list");
    std::vector<Value> items;
    items.reserve(_node->Items.size());
    for (const NodePtr& item : _node->Items) items.push_back(With(item));
    return items;
}

std::vector<std::pair<std::string_view, Value>> Value::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    std::vector<std::pair<std::string_view, Value>> entries;
    entries.reserve(_node->Entries.size());
    for (const Node::Entry& entry : _node->Entries) entries.emplace_back(entry.Key, With(entry.Value));
    return entries;
}

void Value::Fail(std::string_view what) const {
    // Where the value stands as the author wrote it, the line says enough.
    const GivenValue* given = _node->Given.get();
    const bool isWorkedOut = given && (given->Where.File != Where().File || given->Where.Line != Where().Line);
    if (isWorkedOut) throw ContentError(Where(), Format("{}: {}", given->Text, what));
    throw ContentError(Where(), what);
}

bool Value::IsOutOfContext() const {
    return _builder && _builder->IsOutOfContext();
}

// Only the part before `@` names the object; the rest is left to `FindComponent`. The result is
// null for a null value, or for an object not found while the builder is out of context. Otherwise
// a failed search throws, so callers must allow for null without reporting it again.
SceneObject* Value::FindObject() const {
    if (IsNull()) return nullptr;
    if (!_builder) Fail("an asset cannot refer to an object");
    std::string_view path = Text();
    SceneObject* found = _builder->Follow(*_object, CutAt(path, '@'));
    if (!found && !IsOutOfContext()) Fail(Format("there is no '{}' seen from {}", Text(), _object->Path()));
    return found;
}

// Reads `path@Type#n`, where the type and the number may be left out. `door@Light#2` gives the
// second `Light` on `door` among the components that `accepts` lets through.
Component* Value::FindComponent(bool (*accepts)(const Component&), std::string_view wanted) const {
    const SceneObject* object = FindObject();
    if (!object) return nullptr;

    std::string_view choice = Text();
    CutAt(choice, '@');
    const std::string_view typeName = CutAt(choice, '#');
    // Without a number the first match is taken. An unreadable number becomes 0, which matches no
    // component and so leads to the failure below.
    int ordinal = choice.empty() ? 1 : ParseInt(choice).value_or(0);
    for (const auto& component : object->Components()) {
        if (!typeName.empty() && component->Type().Name != typeName) continue;
        // Only accepted components count down: from 2, the first leaves 1 and the second is
        // returned.
        if (accepts(*component) && ordinal-- == 1) return component.get();
        if (ordinal < 1) break;
    }
    if (!IsOutOfContext()) Fail(Format("'{}' ({}) has no {}", Text(), object->Path(), wanted));
    return nullptr;
}

int Value::Choice(std::span<const std::string_view> names) const {
    // Names go before numbers, and numbers count from 0: of `low` and `high`, both `high` and `1`
    // give 1.
    const auto named = std::ranges::find(names, Text());
    if (named != names.end()) return static_cast<int>(named - names.begin());
    const int index = ParseInt(Text()).value_or(-1);
    if (index < 0 || index >= std::ssize(names)) Fail(Format("'{}' is not one of {}", Text(), fmt::join(names, ", ")));
    return index;
}

void ReadValue(const Value& value, bool& out) {
    out = value.Text() == "true";
    if (!out && value.Text() != "false") value.Fail(Format("expected true or false, not '{}'", value.Text()));
}

void ReadValue(const Value& value, int& out) {
    const std::optional<int> number = ParseInt(value.Text());
    if (!number) value.Fail(Format("expected a whole number, not '{}'", value.Text()));
    out = *number;
}

void ReadValue(const Value& value, float& out) {
    const std::optional<float> number = ParseFloat(value.Text());
    if (!number) value.Fail(Format("expected a number, not '{}'", value.Text()));
    // The bound itself is allowed: 1000000 passes and 1000001 fails, as do their negatives.
    if (std::abs(*number) > kLargestNumber) {
        value.Fail(Format("expected a number from -{0} to {0}, not '{1}'", kLargestNumber, value.Text()));
    }
    out = *number;
}

void ReadValue(const Value& value, std::string& out) {
    // Null is an empty text here, whereas `Text` fails on it.
    out = value.IsNull() ? "" : value.Text();
}

void ReadValue(const Value& value, Vector2& out) {
    ReadVector(value, out);
}

// A vector can be read off the objects instead of written again: content that works in world directions inside turned
// objects names the object's own axes, so that only the objects' `rotate` says how anything is turned; and a point can
// name the object that stands there, in the component's own frame.
void ReadValue(const Value& value, Vector3& out) {
    if (!value.IsMap()) return ReadVector(value, out);
    const auto entries = value.Entries();
    // A map with no key or several gives an empty form, which the next check turns down.
    const std::string_view form = entries.size() == 1 ? entries[0].first : "";
    if (form != "local" && form != "localAngles" && form != "on") {
        value.Fail("expected a list of 3 numbers, {local: ...}, {localAngles: ...} or {on: ...}");
    }
    if (!value.Object()) value.Fail(Format("only an object's component can take '{}'", form));
    const SceneObject& self = *value.Object();
    if (form == "on") {
        const SceneObject* there = entries[0].second.FindObject();
        // A null object gives the zero vector, the component's own origin.
        out = there ? self.ToLocal(there->Position()) : Vector3();
        return;
    }
    // Read by this same function, so the inner value may again be a list or one of the forms.
    const Vector3 given = entries[0].second.As<Vector3>();
    // A direction is simply turned by the object's rotation. Angles about different axes cannot
    // just be added, so they are made into a rotation, put after the object's own in the product,
    // and read back as angles.
    out = form == "local" ? self.Rotation() * given : EulerAngles(self.Rotation() * Euler(given));
}

void ReadValue(const Value& value, Vector4& out) {
    ReadVector(value, out);
}

void ReadValue(const Value& value, Color& out) {
    if (value.IsList()) {
        // Three channels get an alpha of 1; a list of any other length must have exactly four.
        const Vector4 channels = value.Items().size() == 3 ? Vector4(value.As<Vector3>(), 1) : value.As<Vector4>();
        out = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    const std::optional<Color> color = Color::FromHex(value.Text());
    if (!color) value.Fail(Format("expected a colour such as ffcc33, not '{}'", value.Text()));
    out = *color;
}

void ReadValue(const Value& value, LayerMask& out) {
    if (value.IsScalar()) {
        out = value.Text() == "all" ? LayerMask::All() : ReadLayer(value);
        return;
    }
    out = {};
    // Each item is read as a mask of its own and joined to the rest, so `all` or a further list
    // may stand among the names. An empty list or null leaves the default mask.
    for (const Value& item : value.Items()) out.Bits |= item.As<LayerMask>().Bits;
}

void ReadValue(const Value& value, Ref<SceneObject>& out) {
    out = value.FindObject();
}

}  // namespace hop
