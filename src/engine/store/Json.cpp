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
    explicit Cursor(Json& root) : _path{&root} {}

protected:
    Json& Here() const { return *_path.back(); }
    void Enter(Json& value) { _path.push_back(&value); }

private:
    void EnterItem(size_t index) override { Enter(Here()[index]); }
    void Leave() override { _path.pop_back(); }

    std::vector<Json*> _path;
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
        Enter(Here()[std::string(name)]);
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
    using Cursor::Cursor;

private:
    void Record() override { Require(Here().is_object()); }
    size_t List(size_t /*length*/) override {
        Require(Here().is_array());
        return Here().size();
    }
    bool EnterMember(std::string_view name) override {
        const auto member = Here().find(std::string(name));
        if (member == Here().end() || member->is_null()) return false;
        Enter(*member);
        return true;
    }
    void Scalar(bool& value) override { value = Here().get<bool>(); }
    void Scalar(int& value) override { value = ToInt(Here().get<double>()); }
    void Scalar(int64_t& value) override {
        Require(Here().is_number_integer());
        value = Here().get<int64_t>();
    }
    void Scalar(float& value) override {
        constexpr double kLargest = std::numeric_limits<float>::max();
        value = static_cast<float>(std::clamp(Here().get<double>(), -kLargest, kLargest));
    }
    void Scalar(std::string& value) override { value = Here().get<std::string>(); }
};

}  // namespace

std::string detail::WriteJson(const std::function<void(JsonFields&)>& visit) {
    Json document;
    Writer writer(document);
    visit(writer);
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool detail::ReadJson(std::string_view text, const std::function<void(JsonFields&)>& visit) {
    try {
        Json document = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            Require(depth <= kMaxDepth);
            return true;
        });
        Reader reader(document);
        visit(reader);
        return true;
    } catch (const Json::exception&) {
        return false;
    } catch (const NotTheRecord&) {
        return false;
    }
}

}  // namespace hop
