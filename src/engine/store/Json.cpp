/*
 * Turns a record into JSON text and back by having the record list its fields to a cursor over a
 * document tree. The cursor keeps the path from the root to the value in hand: entering a member
 * or item pushes onto it and leaving pops, so the two must pair up. The writer builds the tree as
 * it goes and then prints it. The reader walks a tree parsed from text whose nesting was checked
 * first, and tests a value's kind before copying it.
 */
#include "engine/store/Json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/math/Math.h"

namespace hop {
namespace {

using Json = nlohmann::ordered_json;

/// Copying a document recurses, and no record is nearly this deep.
constexpr int kMaxDepth = 64;

struct NotTheRecord : std::exception {};

void Require(bool holds) {
    if (!holds) throw NotTheRecord();
}

/// Walks a document in step with a record's fields.
class Cursor : public JsonFields {
public:
    explicit Cursor(Json& root) : _path{{&root, {}}} {}

protected:
    Json& Here() const { return *_path.back().Value; }
    bool IsAtRoot() const { return _path.size() == 1; }
    void Enter(Json& value, std::string name) { _path.push_back({&value, std::move(name)}); }
    /// As "Gems[1].Worth".
    std::string PathHere() const {
        std::string path;
        for (const Step& step : _path) path += !path.empty() && step.Name[0] != '[' ? "." + step.Name : step.Name;
        return path;
    }

private:
    struct Step {
        // Points into the document, which must outlive the cursor. Adding a member can move its
        // siblings, which an ordered object keeps in a vector, but the path holds none of those.
        Json* Value;
        std::string Name;
    };

    void EnterItem(size_t index) override { Enter(Here()[index], Format("[{}]", index)); }
    void Leave() override { _path.pop_back(); }

    std::vector<Step> _path;
};

class Writer : public Cursor {
public:
    using Cursor::Cursor;

private:
    void Record() override { Here() = Json::object(); }
    size_t List(size_t length) override {
        Here() = Json::array();
        return length;
    }
    bool EnterMember(std::string_view name) override {
        Enter(Here()[std::string(name)], std::string(name));
        return true;
    }
    void Scalar(bool& value) override { Here() = value; }
    void Scalar(int& value) override { Here() = value; }
    void Scalar(int64_t& value) override { Here() = value; }
    /// By way of its text, or 0.1 would come out as 0.10000000149.
    void Scalar(float& value) override { Here() = std::isfinite(value) ? Json::parse(Format("{}", value)) : Json(0); }
    void Scalar(std::string& value) override { Here() = value; }
};

class Reader : public Cursor {
public:
    Reader(Json& root, JsonFaults* faults) : Cursor(root), _faults(faults) {}

private:
    // After a refusal that does not throw, the fields are still visited, but a find in what is no
    // object comes to the end, so each reads as absent.
    void Record() override { Expect(Here().is_object(), "an object"); }
    size_t List(size_t /*length*/) override { return Expect(Here().is_array(), "a list") ? Here().size() : 0; }
    bool EnterMember(std::string_view name) override {
        const auto member = Here().find(std::string(name));
        if (member == Here().end() || member->is_null()) return false;
        Enter(*member, std::string(name));
        return true;
    }
    void Scalar(bool& value) override {
        if (Expect(Here().is_boolean(), "true or false")) value = Here().get<bool>();
    }
    void Scalar(int& value) override {
        if (Expect(Here().is_number(), "a number")) value = ToInt(Here().get<double>());
    }
    void Scalar(int64_t& value) override {
        // Not by way of a double, which holds whole numbers exactly only up to 2^53; so 3.0, which
        // an int field takes, is refused here.
        if (Expect(Here().is_number_integer(), "a whole number")) value = Here().get<int64_t>();
    }
    void Scalar(float& value) override {
        constexpr double kLargest = std::numeric_limits<float>::max();
        if (Expect(Here().is_number(), "a number")) {
            value = static_cast<float>(std::clamp(Here().get<double>(), -kLargest, kLargest));
        }
    }
    void Scalar(std::string& value) override {
        if (Expect(Here().is_string(), "a text")) value = Here().get<std::string>();
    }
    void Limit(int& value, int least, int most) override { Confine(value, least, most); }
    void Limit(float& value, float least, float most) override { Confine(value, least, most); }

    /// False for a value of the wrong kind, which is left as it was. The whole text must be an object.
    bool Expect(bool holds, std::string_view kind) {
        if (holds) return true;
        // Without a fault list, the first wrong kind ends the read. With one, {"Points": "x"}
        // leaves an int Points as it was and tells that "Points" is not a number.
        Require(_faults && !IsAtRoot());
        _faults->push_back(Format("\"{}\" is not {}, and reads as absent", PathHere(), kind));
        return false;
    }

    template <class T>
    void Confine(T& value, T least, T most) {
        const T inside = std::clamp(value, least, most);
        if (inside == value) return;
        if (_faults) {
            _faults->push_back(Format("\"{}\" is {}, not between {} and {}, and reads as {}", PathHere(), Here().dump(),
                                      least, most, inside));
        }
        value = inside;
    }

    JsonFaults* _faults;
};

}  // namespace

std::string detail::WriteJson(const std::function<void(JsonFields&)>& visit) {
    Json document;
    Writer writer(document);
    visit(writer);
    // Bytes that are not UTF-8 come out as the replacement character, where the default handler
    // would throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool NestsAtMost(std::string_view text, int depth) {
    int open = 0;
    bool isInText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText) {
            // Steps over the escaped character: in "a\"[" the inner quote does not end the text,
            // so the bracket goes uncounted.
            if (c == '\\') ++i;
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            // With a depth of 1, [[1]] fails at its second bracket. Kinds are not matched, so [}
            // passes here and is left to the parser to refuse.
            if (++open > depth) return false;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return true;
}

bool detail::ReadJson(std::string_view text, const std::function<void(JsonFields&)>& visit, JsonFaults* faults) {
    if (!NestsAtMost(text, kMaxDepth)) return false;
    // A failure can come midway, with some fields already filled, so on false the caller must drop
    // the record, as ReadRecord does.
    try {
        Json document = Json::parse(text);
        Reader reader(document, faults);
        visit(reader);
        return true;
    } catch (const Json::exception&) {
        return false;
    } catch (const NotTheRecord&) {
        return false;
    }
}

}  // namespace hop
