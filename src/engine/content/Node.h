#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace hop {

struct SourceLine {
    std::string_view File;
    int Line = 1;
};

/// The uses of templates by which content reached a line, innermost first: a link for each.
struct UseChain {
    SourceLine Where;
    std::shared_ptr<const UseChain> Outer;
};
using Uses = std::shared_ptr<const UseChain>;

class Component;

/// A fault in content. Its text reads "file:line: what is wrong", and then names each use that led there,
/// outermost last: ", used from file:line, used from file:line".
class ContentError : public std::runtime_error {
public:
    ContentError(SourceLine where, std::string_view what);
    /// About a component that was built from content, whose line its builder fills in.
    ContentError(const Component* about, std::string_view what);

    const char* what() const noexcept override { return _text.c_str(); }

    /// The last line that the text names: the one at fault, or the last use named since. Empty until it is known.
    SourceLine Outermost() const { return _outermost; }
    void SetLine(SourceLine where);
    /// Names these uses after those named already.
    void UsedFrom(const Uses& uses);
    void UsedFrom(SourceLine use);
    /// While content is worked out, the innermost place that catches a fault names the uses that led to it, and the
    /// places around it leave it alone.
    void Place(const Uses& uses);

    /// The component that the fault is about, if it is not the one whose content was being read.
    const Component* About() const { return _about; }
    ContentError& SetAbout(const Component* about) {
        _about = about;
        return *this;
    }

private:
    std::string _text;
    SourceLine _outermost;
    bool _isPlaced = false;
    const Component* _about = nullptr;
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

struct GivenValue {
    std::string Text;
    SourceLine Where;  ///< Where the author wrote it.
};

/// A piece of a YAML document. Nodes never change, so documents share them freely.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    struct Entry {
        std::string Key;
        SourceLine Where;
        NodePtr Value;
    };

    /// The value of a map's key, or null.
    NodePtr Find(std::string_view key) const;

    Kind Is = Kind::Null;
    SourceLine Where;
    bool HasVariables = false;  ///< A `$` stands somewhere in it.
    /// What an author wrote that this value was worked out from, as "period: -6 given to movers/shuttle", so that a
    /// fault in a template's field names it.
    std::shared_ptr<const struct GivenValue> Given;
    std::string Text;
    std::vector<NodePtr> Items;
    std::vector<Entry> Entries;

    /// The asset that was read from this node, so that all who use the node share it.
    mutable std::shared_ptr<void> Asset;
    mutable const std::type_info* AssetType = nullptr;
};

/// Throws `ContentError`.
NodePtr ParseYaml(std::string_view text, std::string_view fileName);

}  // namespace hop
