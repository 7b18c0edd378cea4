/*
 * Turns YAML text into a tree of nodes, and builds up the text of content faults. The parser pulls
 * one libyaml event at a time into a single slot, and the reading methods recurse over those
 * events, each finding the first event of its piece already in the slot. Nodes copy their texts,
 * so the tree does not depend on the parser or the source text. A fault starts with its own line
 * and then gains the uses around it, from the inside out.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

#include <yaml.h>

#include "engine/base/Text.h"

namespace hop {
namespace {

constexpr int kDeepestNesting = 100;
// From this many keys on, `ReadMap` finds duplicates through a set instead of going through the
// entries.
constexpr size_t kLargeMap = 32;
/// What reads a map, such as laying fields over a template's, searches it for each of another map's keys.
constexpr size_t kMostKeys = 1'000;

/// File names are kept for good, since nodes, and faults about them, point at them.
std::string_view Keep(std::string_view fileName) {
    // A set does not move its elements when others are added, so views handed out earlier stay
    // valid. A name that is already there gives the same stored text again.
    static std::set<std::string, std::less<>> names;
    return *names.emplace(fileName).first;
}

class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : _text(text), _file(Keep(fileName)) {
        yaml_parser_initialize(&_parser);
        // An empty view may hold a null pointer, which libyaml does not accept as input.
        const char* start = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(start), text.size());
    }
    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }
    // The libyaml structures own memory that the destructor frees, so a copy would free it twice.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    NodePtr ReadDocument() {
        Next();
        if (Next() == YAML_STREAM_END_EVENT) return std::make_shared<Node>(Node{.Where = {_file}});
        Next();
        NodePtr root = ReadNode(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "a file holds one document");
        return root;
    }

private:
    // Frees the event before, so whatever is needed from it, such as a key's text and line, must
    // be copied before the next call.
    yaml_event_type_t Next() {
        yaml_event_delete(&_event);
        if (yaml_parser_parse(&_parser, &_event)) return _event.type;
        throw ContentError({_file, ProblemLine()}, _parser.problem ? _parser.problem : "this is not YAML");
    }

    /// A fault in the bytes themselves, such as bad UTF-8, is only known by its offset.
    int ProblemLine() const {
        if (_parser.error != YAML_READER_ERROR) return static_cast<int>(_parser.problem_mark.line) + 1;
        const std::string_view before = _text.substr(0, std::min(_parser.problem_offset, _text.size()));
        return static_cast<int>(std::ranges::count(before, '\n')) + 1;
    }

    SourceLine Here() const { return {_file, static_cast<int>(_event.start_mark.line) + 1}; }

    std::string ScalarText() const {
        return {reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length};
    }

    // Expects the node's first event to be current, and leaves its last one current: the scalar
    // itself, or the end of the list or map. The root has depth 0, and the limit keeps the
    // recursion from using up the stack.
    NodePtr ReadNode(int depth) {
        if (depth > kDeepestNesting) throw ContentError(Here(), "this is nested too deeply");
        auto node = std::make_shared<Node>(Node{.Where = Here()});
        switch (_event.type) {
            case YAML_SCALAR_EVENT: ReadScalar(*node); break;
            case YAML_SEQUENCE_START_EVENT: ReadList(*node, depth); break;
            case YAML_MAPPING_START_EVENT: ReadMap(*node, depth); break;
            default: throw ContentError(Here(), "aliases are not read here: use a constant or a template");
        }
        return node;
    }

    void ReadScalar(Node& node) const {
        if (_event.data.scalar.tag)
            throw ContentError(Here(), "tags are not read here: quote a text that starts with !");
        node.Text = ScalarText();
        const bool isPlain = _event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // Only an unquoted text can be null; "null" or "~" in quotes stays a text, and so does an
        // empty text in quotes.
        const bool isNull = isPlain && (node.Text.empty() || node.Text == "null" || node.Text == "~");
        node.Is = isNull ? Node::Kind::Null : Node::Kind::Scalar;
        node.HasVariables = node.Text.find('$') != std::string::npos;
    }

    void ReadList(Node& node, int depth) {
        node.Is = Node::Kind::List;
        while (Next() != YAML_SEQUENCE_END_EVENT) {
            // The mark rises from each item to the nodes around it, so a single `$` deep inside
            // marks every node up to the root.
            node.HasVariables |= node.Items.emplace_back(ReadNode(depth + 1))->HasVariables;
        }
    }

    void ReadMap(Node& node, int depth) {
        node.Is = Node::Kind::Map;
        // A large map is searched for each key through a set, so that reading it takes no longer than its size.
        std::unordered_set<std::string> keys;
        while (Next() != YAML_MAPPING_END_EVENT) {
            if (_event.type != YAML_SCALAR_EVENT) throw ContentError(Here(), "a key must be a plain word");
            Node::Entry entry{ScalarText(), Here()};
            if (node.Entries.size() == kMostKeys)
                throw ContentError(Here(), Format("a map has at most {} keys", kMostKeys));
            // True just once, at the 33rd key: the 32 earlier ones go into the set, and from then
            // on the insertion itself is the test.
            if (node.Entries.size() == kLargeMap) {
                for (const Node::Entry& earlier : node.Entries) keys.insert(earlier.Key);
            }
            const bool isTwice =
                node.Entries.size() < kLargeMap ? node.Find(entry.Key) != nullptr : !keys.insert(entry.Key).second;
            // `Find` returns the first match, so a second value for the key would go unnoticed.
            if (isTwice) throw ContentError(Here(), Format("'{}' is given twice", entry.Key));
            Next();
            entry.Value = ReadNode(depth + 1);
            node.HasVariables |= entry.Value->HasVariables;
            node.Entries.push_back(std::move(entry));
        }
    }

    std::string_view _text;
    std::string_view _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
};

}  // namespace

ContentError::ContentError(SourceLine where, std::string_view what) : ContentError(nullptr, what) {
    SetLine(where);
}

// An empty file name marks the line as unknown until `SetLine` fills it in.
ContentError::ContentError(const Component* about, std::string_view what)
    : std::runtime_error(std::string(what)), _text(what), _outermost{{}, 0}, _about(about) {}

void ContentError::SetLine(SourceLine where) {
    // The first known line stays, so a builder may call this for any fault without covering up a
    // more exact line.
    if (!_outermost.File.empty()) return;
    _text = Format("{}:{}: {}", where.File, where.Line, std::runtime_error::what());
    _outermost = where;
}

void ContentError::UsedFrom(const Uses& uses) {
    for (const UseChain* use = uses.get(); use; use = use->Outer.get()) UsedFrom(use->Where);
}

void ContentError::UsedFrom(SourceLine use) {
    _isPlaced = true;
    // A use on the line named last adds nothing. For a fault at a:3, a use at b:7 adds ", used
    // from b:7", and a second one at b:7 leaves the text alone.
    if (use.File == _outermost.File && use.Line == _outermost.Line) return;
    _text += Format(", used from {}:{}", use.File, use.Line);
    _outermost = use;
}

void ContentError::Place(const Uses& uses) {
    // The mark is set even when the chain is empty, so content outside any template also counts as
    // placed.
    if (!std::exchange(_isPlaced, true)) UsedFrom(uses);
}

// Null means that the key is missing, or that this is no map. A key without a value gives a node
// of kind `Null` instead.
NodePtr Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries) {
        if (entry.Key == key) return entry.Value;
    }
    return nullptr;
}

// The text need only last for this call.
NodePtr ParseYaml(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).ReadDocument();
}

}  // namespace hop
