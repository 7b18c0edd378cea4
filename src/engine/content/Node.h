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

/// A fault in content. Its text reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(SourceLine where, std::string_view what);
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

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
