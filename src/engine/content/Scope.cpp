/*
 * Replaces each `$` in a tree of content nodes by what the name or formula after it stands for.
 * `Resolve` walks the tree, `ResolveText` cuts a text at its `$` signs, and `CutVariable` passes a
 * path on to `Lookup` and `FindName`. Names are sought in the bindings from the innermost scope
 * outwards, then among the run's constants. A constant is itself resolved in a fresh scope, so
 * this path can recurse. Nodes may be shared between trees, so they are copied here, not changed.
 */
#include "engine/content/Scope.h"

#include <cctype>

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"

namespace hop {
namespace {

constexpr int kLongestChainOfConstants = 12;
constexpr size_t kLongestText = 10'000;
/// Each name is looked for among all those in force, so their number is bounded.
constexpr int kMostNames = 1'000;

bool IsNameCharacter(char c) {
    // `isalnum` is undefined for a negative `char`, which a byte of a non-ASCII letter can be,
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

NodePtr Member(const Node& node, std::string_view name) {
    if (node.Is != Node::Kind::List) return node.Find(name);
    if (name == "count") return MakeScalar(Format("{}", node.Items.size()), node.Where);
    // Without the test for a single letter, `xy` would be found at position 0 and pass for `x`. A
    // name that is no number becomes -1, which as a `size_t` exceeds any list's size, so it ends
    // in null like an index past the end.
    const size_t axis = name.size() == 1 ? std::string_view("xyzw").find(name) : std::string_view::npos;
    const size_t index = axis != std::string_view::npos ? axis : static_cast<size_t>(ParseInt(name).value_or(-1));
    return index < node.Items.size() ? node.Items[index] : nullptr;
}

}  // namespace

void Scope::Bind(std::string_view name, NodePtr value, Reach reach) {
    // The count starts from that of the outer scope, so it covers the whole chain and not just
    // this scope.
    if (++_names > kMostNames) {
        throw ContentError(value->Where, Format("more than {} names would be in force here", kMostNames));
    }
    // A constant worked out below these names may have been made of the one that this one now replaces.
    if (reach == Reach::Below) _constants.clear();
    // A name that is bound again is added behind the old one. `FindName` reads from the back, so
    // the newest wins, but both count towards the limit.
    _bindings.push_back({std::string(name), std::move(value), reach});
}

NodePtr Scope::Given(const NodePtr& value, std::string description) {
    if (value->Given) return value;
    return CarryGiven(value, std::make_shared<const GivenValue>(GivenValue{std::move(description), value->Where}));
}

// The mark goes on a copy, because the node may also stand in places that must not carry it. Items
// and entries are copied as pointers, so only the top node is marked.
NodePtr CarryGiven(const NodePtr& node, const std::shared_ptr<const GivenValue>& given) {
    if (!given || node->Given) return node;
    auto copy = std::make_shared<Node>(Node{.Is = node->Is,
                                            .Where = node->Where,
                                            .HasVariables = node->HasVariables,
                                            .Given = given,
                                            .Text = node->Text,
                                            .Items = node->Items,
                                            .Entries = node->Entries});
    return copy;
}

NodePtr Scope::FindName(std::string_view name, SourceLine where) const {
    bool isSameFile = true;
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        for (auto binding = scope->_bindings.rbegin(); binding != scope->_bindings.rend(); ++binding) {
            if (binding->Name == name && (isSameFile || binding->Reaches == Reach::Below)) return binding->Value;
        }
        // Changed only after the scope's own bindings were searched, since the scope that starts a
        // file belongs to it. Further out, only `Below` bindings count: a template's body does not
        // see its user's parameters, but does see its `let`s.
        isSameFile &= !scope->_startsFile;
    }

    const NodePtr constant = PerRun<Content>().Constant(name);
    if (!constant) throw ContentError(where, Missing(name));
    // Scopes inherit the depth, and it grows by one for each constant worked out inside another. A
    // constant made of itself is not yet kept when it is met again, so this limit is what ends the
    // recursion.
    if (_depth > kLongestChainOfConstants) throw ContentError(where, Format("'{}' is made of itself", name));
    return WorkOutConstant(name, constant, where);
}

// A constant made of others follows a `let` that replaces those. It comes out the same wherever the same `let`s are
// in force, so it is kept in the innermost scope that has any, or for the whole run where none is; constants made of
// constants would otherwise be worked out again at every use, as often as their tree is wide.
NodePtr Scope::WorkOutConstant(std::string_view name, const NodePtr& constant, SourceLine where) const {
    const Scope* keeper = this;
    const auto hasLet = [](const Binding& binding) { return binding.Reaches == Reach::Below; };
    while (keeper && std::ranges::none_of(keeper->_bindings, hasLet)) keeper = keeper->_outer;
    auto& known = keeper ? keeper->_constants : PerRun<Content>().WorkedOutConstants();
    if (const auto found = known.find(name); found != known.end()) return found->second;

    // Resolved like the body of a template, so that parameters and counters at the place of use
    // stay out of it. The result then depends on the `let`s alone, which is what allows it to be
    // kept for other places.
    Scope scope = OfTemplate(*this, where);
    ++scope._depth;
    NodePtr value = scope.Resolve(constant);
    // Kept only once it is resolved, so a constant that throws leaves no entry behind.
    known.emplace(name, value);
    return value;
}

// Collects the names that `FindName` would have accepted, by the same rule about files, so that
// the suggestion is one that works here. The two loops must stay in step.
std::string Scope::Missing(std::string_view name) const {
    std::vector<std::string_view> known = PerRun<Content>().ConstantNames();
    bool isSameFile = true;
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        for (const Binding& binding : scope->_bindings) {
            if (isSameFile || binding.Reaches == Reach::Below) known.push_back(binding.Name);
        }
        isSameFile &= !scope->_startsFile;
    }
    const std::string nearest = NearestOf(name, known);
    if (_template.empty()) return Format("there is no parameter or constant '{}'{}", name, nearest);
    return Format("{} has no parameter '{}', and there is no constant of that name{}", _template, name, nearest);
}

// Only the first part is looked up as a name; the others are members of what it gave. `size.x`
// finds `size`, then its first item if it is a list. A missing member leaves null, which ends the
// loop and throws.
NodePtr Scope::Lookup(std::string_view path, SourceLine where) const {
    std::string_view rest = path;
    NodePtr node = FindName(CutAt(rest, '.'), where);
    while (node && !rest.empty()) node = Member(*node, CutAt(rest, '.'));
    if (!node) throw ContentError(where, Format("there is no '{}'", path));
    return node;
}

NodePtr Scope::Resolve(const NodePtr& node) const {
    if (!node->HasVariables) return node;
    try {
        // The recursion runs through `ResolveNode`, so a fault is given the uses once per
        // `Resolve`, not once per level of the tree.
        return ResolveNode(node);
    } catch (ContentError& fault) {
        fault.Place(_uses);
        throw;
    }
}

NodePtr Scope::ResolveNode(const NodePtr& node) const {
    if (node->Is == Node::Kind::Scalar) return ResolveText(*node);

    auto copy = std::make_shared<Node>(
        Node{.Is = node->Is, .Where = node->Where, .Items = node->Items, .Entries = node->Entries});
    // Parts without variables stay shared with the original.
    for (NodePtr& item : copy->Items) item = item->HasVariables ? ResolveNode(item) : item;
    for (Node::Entry& entry : copy->Entries)
        entry.Value = entry.Value->HasVariables ? ResolveNode(entry.Value) : entry.Value;
    return copy;
}

NodePtr Scope::ResolveText(const Node& node) const {
    std::string text;
    std::shared_ptr<const GivenValue> given;
    std::string_view rest = node.Text;
    while (rest.find('$') != std::string_view::npos) {
        text += CutAt(rest, '$');
        if (rest.starts_with('$')) {
            text += '$';
            rest.remove_prefix(1);
            continue;
        }
        NodePtr value = CutVariable(rest, node.Where);
        // A variable that is the whole text gives its node as it is, so `$size` may stand for a
        // list or a map, while `$size m` needs a single value.
        if (text.empty() && rest.empty()) return value;
        if (value->Is != Node::Kind::Scalar) throw ContentError(node.Where, "only a single value can stand in a text");
        text += value->Text;
        if (!given) given = value->Given;
        // Checked after each inserted value, as texts made of other such texts could otherwise
        // multiply in length at every level.
        if (text.size() > kLongestText) throw ContentError(node.Where, "this text is too long");
    }
    return CarryGiven(MakeScalar(text.append(rest), node.Where), given);
}

NodePtr Scope::CutVariable(std::string_view& rest, SourceLine where) const {
    if (rest.starts_with('(')) return CutFormula(rest, *this, where);
    const std::string_view path = rest.substr(0, VariableLength(rest));
    rest.remove_prefix(path.size());
    return Lookup(path, where);
}

NodePtr MakeScalar(std::string text, SourceLine where) {
    return std::make_shared<Node>(Node{.Is = Node::Kind::Scalar, .Where = where, .Text = std::move(text)});
}

bool IsTruthy(const Node& node) {
    if (node.Is != Node::Kind::Scalar) return !node.Items.empty() || !node.Entries.empty();
    // `ParseFloat` gives an optional, and an empty one is unequal to 0, so a word such as `yes` is
    // true while `0` is false.
    return !node.Text.empty() && node.Text != "false" && ParseFloat(node.Text) != 0.f;
}

size_t VariableLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size()) {
        // A dot counts only before another name character, so a full stop after a variable stays
        // in the text: `size.x.` gives 6.
        const bool isInnerDot = text[length] == '.' && length + 1 < text.size() && IsNameCharacter(text[length + 1]);
        if (!IsNameCharacter(text[length]) && !isInnerDot) break;
        ++length;
    }
    return length;
}

}  // namespace hop
