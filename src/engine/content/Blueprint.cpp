/*
 * Turns the nodes of content into trees of `Blueprint`. `ExpandScene` and `ExpandTemplate` each
 * start a new `Expander`, which gathers the items of a list, makes one blueprint for each
 * repetition, and lays the object's keys over it in a scope of its own. A template that the object
 * uses is laid over the same blueprint first, so the object's own keys win; children go through
 * the same path again. The expander's stack of templates, its depth and its object count run
 * through the whole expansion and are not put back when a fault is thrown, so an expander must not
 * be used again after one.
 */
#include "engine/content/Blueprint.h"

#include <cctype>

#include "engine/base/PerRun.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Content.h"
#include "engine/content/Scope.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

// Counted over one whole expansion, and before `if` is looked at, so objects that are left out
// count too.
constexpr int kMostObjects = 200'000;
// Each `Apply` takes a level: an object that uses a template takes two, one for itself and one for
// the template's body.
constexpr int kDeepestNesting = 100;
constexpr std::array<std::string_view, 15> kObjectKeys{"name",   "tag",    "layer",    "active",   "at",
                                                       "rotate", "scale",  "use",      "let",      "params",
                                                       "if",     "repeat", "children", "override", "numbered"};

bool IsObjectKey(std::string_view key) {
    return std::ranges::find(kObjectKeys, key) != kObjectKeys.end();
}

// The cast is needed since `isupper` is undefined for a negative `char`, which a byte beyond ASCII
// may be.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// Whatever is neither of the other two, so a new entry in `kObjectKeys` takes that name away from
// the parameters of templates, and from the templates in a family.
bool IsParameterKey(std::string_view key) {
    return !IsObjectKey(key) && !IsComponentKey(key);
}

bool SaysRemove(const Node& node) {
    return node.Text == "remove";
}

struct Repetition {
    static void Describe(Schema<Repetition>& schema) {
        schema.Field("count", &Repetition::Count).Required().Within(0);
        schema.Field("step", &Repetition::Step);
        schema.Field("turn", &Repetition::Turn);
        schema.Field("as", &Repetition::Counter);
    }

    // An object without `repeat` goes through the same loop with these defaults, and so is made
    // once.
    int Count = 1;
    Vector3 Step;
    Vector3 Turn;
    std::string Counter = "i";
};

/// Names that count the children of an object in the order they stand, so that an order is stated once: by it.
struct Numbering {
    static void Describe(Schema<Numbering>& schema) {
        schema.Field("as", &Numbering::Counter).Required();
        schema.Field("last", &Numbering::Last);
    }

    std::string Counter;
    std::string Last;
    // Not read from content: `AddObjects` works out both before the first object is made.
    int Count = 0;
    int Next = 0;
};

// Searches the node and everything below it. Only the values of entries are compared, not the
// lines of their keys, which is why `UsesOf` compares a part's key by itself.
bool Holds(const Node& node, SourceLine line) {
    if (node.Where.File == line.File && node.Where.Line == line.Line) return true;
    const auto holds = [&](const NodePtr& inner) { return Holds(*inner, line); };
    return std::ranges::any_of(node.Items, holds) || std::ranges::any_of(node.Entries, holds, &Node::Entry::Value);
}

// Lays one layer of fields over a part. Merging goes one level deep: `{size: 1, mass: 2}` under
// `{size: 3}` gives mass 2 and size 3, but a field that is itself a map is replaced whole. Parts
// are matched by their full key, so "BoxCollider" and "BoxCollider#2" are separate parts.
void ApplyComponent(const Node::Entry& entry, const Value& fields, Blueprint& object, const Uses& uses) {
    auto part = std::ranges::find(object.Parts, entry.Key, &Blueprint::Part::Key);
    if (SaysRemove(*fields.Source())) {
        if (part == object.Parts.end()) fields.Fail(Format("there is no {} to remove", entry.Key));
        object.Parts.erase(part);
        return;
    }
    // Null is let through: a key with nothing after it adds the component without setting fields,
    // or leaves an earlier part's fields as they were.
    if (!fields.IsMap() && !fields.IsNull()) fields.Fail(Format("expected the fields of a {}", entry.Key));

    if (part == object.Parts.end()) {
        std::string_view key = entry.Key;
        const std::string_view typeName = CutAt(key, '#');
        const ComponentType* type = Engine::Types().Find(typeName);
        // A type without `Make` is abstract and cannot be built, so its name is refused like an
        // unknown one.
        if (!type || !type->Make) {
            throw ContentError(entry.Where, Format("there is no component '{}'{}", entry.Key,
                                                   NearestOf(typeName, Engine::Types().Names())));
        }
        // `part` is the end here, so this appends. The result must be taken, since the insertion
        // may move the parts and leave the old iterator dangling.
        part = object.Parts.insert(part, {.Key = entry.Key, .Type = type});
    }
    // Kept apart from the merged fields, which no longer tell what template each came through.
    // `UsesOf` relies on every part having at least one layer.
    part->Layers.push_back({entry.Where, fields.Source(), uses});
    // The first layer can share its node with the content it came from. With "enabled" in it that
    // will not do, as that key has to be taken out.
    if (!part->Fields && !fields.Source()->Find("enabled")) {
        part->Fields = fields.Source();
        return;
    }

    // The older fields may be that shared node, so the merge goes into a new map and leaves the
    // old one alone.
    Node merged{.Is = Node::Kind::Map, .Where = entry.Where};
    if (part->Fields) merged.Entries = part->Fields->Entries;
    for (const Node::Entry& field : fields.Source()->Entries) {
        std::erase_if(merged.Entries, [&](const Node::Entry& older) { return older.Key == field.Key; });
        // "enabled" belongs to the part, not to the component's fields. A later layer that doesn't
        // mention it keeps what an earlier one set.
        if (field.Key == "enabled") {
            part->IsEnabled = Value(field.Value).As<bool>();
        } else {
            merged.Entries.push_back(field);
        }
    }
    part->Fields = std::make_shared<Node>(std::move(merged));
}

// Each property replaces what an earlier layer set; nothing is added up. `ApplyKeys` also passes
// `use` and `if` through here, and they change nothing.
void ApplyProperty(std::string_view key, const Value& value, Blueprint& object) {
    if (key == "name") object.Name = value.Text();
    if (key == "tag") object.Tag = value.As<std::string>();
    if (key == "active") object.IsActive = value.As<bool>();
    if (key == "at") object.Position = value.As<Vector3>();
    if (key == "rotate") object.EulerAngles = value.As<Vector3>();
    if (key == "scale") object.Scale = value.IsList() ? value.As<Vector3>() : Vector3(value.As<float>());
    if (key == "layer") {
        const std::optional<int> layer = Layers::Find(value.Text());
        if (!layer) value.Fail(Format("there is no layer '{}'", value.Text()));
        object.Layer = *layer;
    }
}

class Expander {
public:
    void AddObjects(const NodePtr& list, const Scope& scope, std::vector<Blueprint>& objects,
                    Numbering* numbering = nullptr) {
        std::vector<NodePtr> items;
        Gather(list, scope, items);
        // Counted up front because `last` must be known to the first object. One plain item and
        // one with `repeat` of count 3 make 4 objects, numbered 0 to 3, and `last` is 3.
        if (numbering) {
            int count = 0;
            for (const NodePtr& item : items) count += CountNumbered(*item, scope);
            numbering->Next = 0;
            numbering->Count = count;
        }
        for (const NodePtr& item : items) AddRepeated(*item, scope, objects, numbering);
    }

    /// Lays an object's keys over a blueprint. `user` holds the arguments when the object is a template, which
    /// it uses at `usedAt`.
    void Apply(const Node& node, const Scope& outer, Blueprint& object, const Node* user = nullptr,
               SourceLine usedAt = {}) {
        Scope scope = user ? Scope::OfTemplate(outer, usedAt) : Scope::Inside(outer);
        if (user && !_names.empty()) scope.SetTemplateName(_names.back());
        try {
            if (node.Is != Node::Kind::Map) throw ContentError(node.Where, "expected an object");
            if (++_depth > kDeepestNesting) throw ContentError(node.Where, "objects are nested too deeply");
            // Parameters come first, so that `let` and every other key of the template can use
            // them.
            BindParameters(node, user, outer, scope);
            ApplyKeys(node, scope, object);
            --_depth;
        } catch (ContentError& fault) {
            // The scope knows which uses led to this node, so the fault is given them on its way
            // out, from the innermost object outwards.
            fault.Place(scope.UsedFrom());
            throw;
        }
    }

    /// For an object that is not an item of a list, and so can be neither left out nor repeated.
    void ApplySingle(const Node& node, const Scope& outer, Blueprint& object, const Node* user = nullptr,
                     SourceLine usedAt = {}) {
        // Checked before `Apply`, whose handler therefore never sees this fault: for a template's
        // body the uses have to be placed here.
        for (const Node::Entry& entry : node.Entries) {
            if (entry.Key != "if" && entry.Key != "repeat") continue;
            ContentError fault(entry.Where, Format("'{}' only works in a list of objects", entry.Key));
            if (user) fault.Place(Scope::OfTemplate(outer, usedAt).UsedFrom());
            throw fault;
        }
        Apply(node, outer, object, user, usedAt);
    }

    /// `usedAt` is empty for the template that is being expanded.
    void ApplyTemplate(const Value& name, const Node& user, const Scope& scope, Blueprint& object, SourceLine usedAt) {
        const NodePtr body = PerRun<Content>().Find("templates/" + name.Text());
        if (!body || IsTemplateFamily(*body)) {
            const std::vector<std::string> names = PerRun<Content>().TemplateNames();
            name.Fail(Format("there is no template '{}'{}", name.Text(),
                             NearestOf(name.Text(), {names.begin(), names.end()})));
        }
        // Nodes are compared, not names. That works because `Content` keeps a parsed file and
        // hands out the same node each time.
        if (std::ranges::find(_inUse, body) != _inUse.end()) name.Fail(Format("'{}' uses itself", name.Text()));

        _inUse.push_back(body);
        _names.push_back(name.Text());
        // Takes the part after the last slash: "enemies/bat" gives "bat", and a name without a
        // slash is taken whole. When templates use one another the outermost gives its name, since
        // the inner ones find it set. A `name` key still replaces it later.
        if (object.Name.empty()) object.Name = name.Text().substr(name.Text().rfind('/') + 1);
        ApplySingle(*body, scope, object, &user, usedAt);
        _names.pop_back();
        _inUse.pop_back();
    }

private:
    void ApplyKeys(const Node& node, Scope& scope, Blueprint& object) {
        if (const NodePtr names = node.Find("let")) {
            const Value map(names->Is == Node::Kind::Scalar ? scope.Resolve(names) : names);
            // Bound one at a time, so a name can build on those before it.
            for (const auto& [name, value] : map.Entries()) {
                scope.Bind(name, scope.Resolve(value.Source()), Scope::Reach::Below);
            }
        }

        const NodePtr use = node.Find("use");
        // Done before the other keys wherever `use` stands among them. If the template says `at:
        // [0, 1, 0]` and the object `at: [5, 0, 0]`, the object ends at [5, 0, 0].
        if (use) ApplyTemplate(Value(scope.Resolve(use)), node, scope, object, use->Where);
        // The rest goes in the order written. So `override` reaches the template's children at any
        // place, but the object's own only when `children` stands above it.
        for (const Node::Entry& entry : node.Entries) {
            if (IsComponentKey(entry.Key)) {
                ApplyComponent(entry, Value(scope.Resolve(entry.Value)), object, scope.UsedFrom());
            } else if (entry.Key == "children") {
                const NodePtr numbered = node.Find("numbered");
                std::optional<Numbering> numbering;
                if (numbered) numbering = Value(scope.Resolve(numbered)).As<Numbering>();
                // Appends to the children that the template made. The numbering covers just the
                // items of this list, not those.
                AddObjects(entry.Value, scope, object.Children, numbering ? &*numbering : nullptr);
            } else if (entry.Key == "override") {
                ApplyOverrides(Value(entry.Value), scope, object);
            } else if (IsParameterKey(entry.Key)) {
                // With a `use` it is an argument, which `BindParameters` has already matched
                // against the template's parameters.
                if (!use) throw ContentError(entry.Where, Format("an object has no key '{}'", entry.Key));
            } else if (entry.Key != "params" && entry.Key != "let" && entry.Key != "repeat" &&
                       entry.Key != "numbered") {
                ApplyProperty(entry.Key, Value(scope.Resolve(entry.Value)), object);
            }
        }
    }

    /// A list written in place is worked out item by item, since each may bring names of its own.
    static void Gather(const NodePtr& list, const Scope& scope, std::vector<NodePtr>& items) {
        const Value values(list->Is == Node::Kind::Scalar ? scope.Resolve(list) : list);
        for (const Value& item : values.Items()) {
            const NodePtr object = item.IsScalar() ? scope.Resolve(item.Source()) : item.Source();
            if (object->Is == Node::Kind::List) {
                Gather(object, scope, items);
            } else if (object->Is != Node::Kind::Null) {
                items.push_back(object);
            }
        }
    }

    /// How many objects an item of a numbered list makes. Each must be known before the first is made, for `last`.
    static int CountNumbered(const Node& node, const Scope& scope) {
        if (const NodePtr condition = node.Find("if")) {
            throw ContentError(condition->Where,
                               "an object of a numbered list cannot be left out, or the numbers would skip");
        }
        const NodePtr repeat = node.Find("repeat");
        // Resolved in the scope around the item, just as `AddRepeated` does, so that both come to
        // the same count.
        return repeat ? Value(scope.Resolve(repeat)).As<Repetition>().Count : 1;
    }

    void AddRepeated(const Node& node, const Scope& outer, std::vector<Blueprint>& objects,
                     Numbering* numbering = nullptr) {
        const NodePtr repeat = node.Find("repeat");
        const NodePtr condition = node.Find("if");
        const auto repetition = repeat ? Value(outer.Resolve(repeat)).As<Repetition>() : Repetition{};
        for (int i = 0; i < repetition.Count; ++i) {
            if (++_objectCount > kMostObjects) throw ContentError(node.Where, "this makes too many objects");
            // A new scope for each copy, so one copy's counters and names don't carry over to the
            // next.
            Scope scope = Scope::Inside(outer);
            if (numbering) {
                scope.Bind(numbering->Counter, MakeScalar(Format("{}", numbering->Next++), node.Where),
                           Scope::Reach::Below);
                if (!numbering->Last.empty())
                    scope.Bind(numbering->Last, MakeScalar(Format("{}", numbering->Count - 1), node.Where),
                               Scope::Reach::Below);
            }
            if (repeat)
                scope.Bind(repetition.Counter, MakeScalar(Format("{}", i), repeat->Where), Scope::Reach::ThisFile);
            // Looked at once the counters are bound, so it can leave out single copies. The others
            // keep their number and place, which leaves a gap.
            if (condition && !IsTruthy(*scope.Resolve(condition))) continue;

            // The reference stays valid during `Apply`, which adds to this object's children but
            // not to `objects`.
            Blueprint& object = objects.emplace_back();
            Apply(node, scope, object);
            // Added after `Apply`, because `at` sets the position outright. With x of `at` 1, a
            // step of 2 and a count of 3, the copies stand at 1, 3 and 5.
            object.Position += repetition.Step * static_cast<float>(i);
            object.EulerAngles += repetition.Turn * static_cast<float>(i);
        }
    }

    // Binds every parameter of a template to the user's argument or else to its standard value.
    // Arguments that match no parameter are refused first, so that a misspelt one is not quietly
    // passed over.
    static void BindParameters(const Node& node, const Node* user, const Scope& outer, Scope& scope) {
        const NodePtr parameters = node.Find("params");
        if (!user) {
            if (parameters) Value(parameters).Fail("only a template has 'params'");
            return;
        }
        for (const Node::Entry& argument : user->Entries) {
            if (!IsParameterKey(argument.Key) || (parameters && parameters->Find(argument.Key))) continue;
            std::vector<std::string_view> known;
            if (parameters) std::ranges::transform(parameters->Entries, std::back_inserter(known), &Node::Entry::Key);
            // The user is at fault, not the template.
            ContentError fault(argument.Where, Format("{} has no parameter '{}'{}", scope.TemplateName(), argument.Key,
                                                      NearestOf(argument.Key, known)));
            fault.Place(outer.UsedFrom());
            throw fault;
        }
        if (!parameters) return;
        for (const auto& [name, standard] : Value(parameters).Entries()) {
            if (!IsParameterKey(name)) standard.Fail(Format("a parameter cannot be named '{}'", name));
            const NodePtr argument = user->Find(name);
            if (!argument) {
                // A standard value is resolved in the template's own scope, after the parameters
                // above it were bound, so it can refer to those.
                scope.Bind(name, scope.Resolve(standard.Source()), Scope::Reach::ThisFile);
                continue;
            }
            // An argument is resolved in the user's scope, since its variables are the user's and
            // not the template's.
            const NodePtr given = outer.Resolve(argument);
            scope.Bind(name,
                       Scope::Given(given, Format("{}: {} given to {}", name, Written(*given), scope.TemplateName())),
                       Scope::Reach::ThisFile);
        }
    }

    /// A value as an author would write it.
    static std::string Written(const Node& node) {
        std::string text;
        const auto join = [&](const auto& parts, auto write) {
            // Only the first part has the address of `front()`, so the others get a comma. An
            // empty list never enters the loop, and `front()` is not called on it.
            for (const auto& part : parts) text += (&part == &parts.front() ? "" : ", ") + write(part);
        };
        switch (node.Is) {
            case Node::Kind::Null: return "nothing";
            case Node::Kind::Scalar: return node.Text;
            case Node::Kind::List:
                join(node.Items, [](const NodePtr& item) { return Written(*item); });
                return "[" + text + "]";
            case Node::Kind::Map:
                join(node.Entries, [](const Node::Entry& entry) { return entry.Key + ": " + Written(*entry.Value); });
                return "{" + text + "}";
        }
        return text;
    }

    // Changes children that are already expanded, found by their final names. Of several children
    // with the same name, only the first is reached.
    void ApplyOverrides(const Value& overrides, const Scope& scope, Blueprint& object) {
        for (const auto& [path, changes] : overrides.Entries()) {
            std::vector<Blueprint>* siblings = &object.Children;
            std::string_view rest = path;
            auto child = std::ranges::find(*siblings, CutAt(rest, '/'), &Blueprint::Name);
            // For "arm/hand" this finds "arm", then looks for "hand" among its children.
            // `siblings` is always the list that `child` points into, so the check and the removal
            // below work at any depth.
            while (child != siblings->end() && !rest.empty()) {
                siblings = &child->Children;
                child = std::ranges::find(*siblings, CutAt(rest, '/'), &Blueprint::Name);
            }
            if (child == siblings->end()) changes.Fail(Format("there is no child '{}' to override", path));

            const NodePtr node = changes.IsScalar() ? scope.Resolve(changes.Source()) : changes.Source();
            if (SaysRemove(*node)) {
                siblings->erase(child);
            } else {
                // Laid over the finished child: `at` also replaces what a repeat's step added,
                // while `children` are appended.
                ApplySingle(*node, scope, *child);
            }
        }
    }

    std::vector<NodePtr> _inUse;
    std::vector<std::string_view> _names;  ///< Of the templates in `_inUse`.
    int _objectCount = 0;
    int _depth = 0;
};

}  // namespace

const Uses& Blueprint::Part::UsesOf(SourceLine line) const {
    // Goes from the newest layer back, as a later layer's fields replace the earlier ones.
    for (auto layer = Layers.rbegin(); layer != Layers.rend(); ++layer) {
        const bool isKey = layer->Where.File == line.File && layer->Where.Line == line.Line;
        if (isKey || Holds(*layer->Fields, line)) return layer->UsedFrom;
    }
    return Layers.back().UsedFrom;
}

std::vector<Blueprint> ExpandScene(const NodePtr& objects) {
    std::vector<Blueprint> roots;
    Expander().AddObjects(objects, Scope(), roots);
    return roots;
}

Blueprint ExpandTemplate(const NodePtr& object) {
    Blueprint root;
    if (object->Is == Node::Kind::Scalar) {
        // The empty node stands for a user without arguments, so each parameter takes its standard
        // value.
        Expander().ApplyTemplate(Value(object), Node(), Scope(), root, {});
    } else {
        Expander().ApplySingle(*object, Scope(), root);
    }
    return root;
}

// A single object key or component key makes the file one object. An empty file is no family
// either.
bool IsTemplateFamily(const Node& file) {
    return !file.Entries.empty() && std::ranges::all_of(file.Entries, IsParameterKey, &Node::Entry::Key);
}

}  // namespace hop
