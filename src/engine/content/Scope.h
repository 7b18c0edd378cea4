#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace hop {

/// The names that `$` can stand for at one place in content. A scope must not outlive the one it was made from.
class Scope {
public:
    enum class Reach {
        ThisFile,  ///< Parameters and counters.
        Below,     ///< A `let`: also inside the templates used below it.
    };

    /// Knows only the constants.
    Scope() = default;
    static Scope Inside(const Scope& outer) { return Scope(&outer, false, outer._uses); }
    /// For the body of a template that is used from `user`, at the line `usedAt` if it has one.
    static Scope OfTemplate(const Scope& user, SourceLine usedAt) {
        if (usedAt.File.empty()) return Scope(&user, true, user._uses);
        return Scope(&user, true, std::make_shared<UseChain>(UseChain{usedAt, user._uses}));
    }

    /// Throws `ContentError` when too many names would be in force. What a name stands for is `given`, once it has
    /// been marked so (`Given`).
    void Bind(std::string_view name, NodePtr value, Reach reach);
    /// The same value, marked as what an author wrote, unless it was marked already further out.
    static NodePtr Given(const NodePtr& value, std::string description);

    /// The template whose body this scope is in, or empty.
    std::string_view TemplateName() const { return _template; }
    void SetTemplateName(std::string_view name) { _template = name; }

    /// The uses of templates that led here, innermost first.
    const Uses& UsedFrom() const { return _uses; }

    /// Follows "name" or "name.member.member". Throws `ContentError`.
    NodePtr Lookup(std::string_view path, SourceLine where) const;

    /// The node with every `$` in it replaced. Throws `ContentError`.
    NodePtr Resolve(const NodePtr& node) const;

private:
    struct Binding {
        std::string Name;
        NodePtr Value;
        Reach Reaches;
    };

    Scope(const Scope* outer, bool startsFile, Uses uses)
        : _outer(outer),
          _startsFile(startsFile),
          _depth(outer->_depth),
          _names(outer->_names),
          _template(startsFile ? std::string_view() : outer->_template),
          _uses(std::move(uses)) {}

    NodePtr FindName(std::string_view name, SourceLine where) const;
    /// Says that no name in force here is this one.
    std::string Missing(std::string_view name) const;
    NodePtr WorkOutConstant(std::string_view name, const NodePtr& constant, SourceLine where) const;
    NodePtr ResolveNode(const NodePtr& node) const;
    NodePtr ResolveText(const Node& node) const;
    /// Cuts the variable or formula that follows a `$` off the front of `rest`.
    NodePtr CutVariable(std::string_view& rest, SourceLine where) const;

    const Scope* _outer = nullptr;
    bool _startsFile = false;
    int _depth = 0;  ///< Of constants that are made of other constants.
    int _names = 0;  ///< In force here, in this scope and those around it.
    std::string_view _template;
    Uses _uses;
    std::vector<Binding> _bindings;
    /// The constants worked out below the `let`s of this scope, each once.
    mutable std::map<std::string, NodePtr, std::less<>> _constants;
};

NodePtr MakeScalar(std::string text, SourceLine where);

/// False for nothing, "false", zero and whatever is empty.
bool IsTruthy(const Node& node);

/// The length of the "name.member" at the front of a text.
size_t VariableLength(std::string_view text);

/// Works out the formula at the front of `rest`, which starts at its opening bracket, and cuts it off.
NodePtr CutFormula(std::string_view& rest, const Scope& scope, SourceLine where);

/// The node, marked with the first of these marks that there is (`Node::Given`).
NodePtr CarryGiven(const NodePtr& node, const std::shared_ptr<const GivenValue>& given);

}  // namespace hop
