#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hop {

/// What a plain record lists its fields to, once, for both writing and parsing. A field is a bool, a number, a string,
/// an enumeration (as its number), another record, or a vector of or shared pointer to those.
///
///     struct Score {
///         int Points = 0;
///         void Fields(JsonFields& field) { field("Points", Points); }
///     };
class JsonFields {
public:
    virtual ~JsonFields() = default;

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (!EnterMember(name)) return;
        Visit(member);
        Leave();
    }

    /// A number that has a range: one outside it reads as the nearest inside.
    template <class T>
    requires std::is_same_v<T, int> || std::is_same_v<T, float>
    void operator()(std::string_view name, T& member, std::type_identity_t<T> least, std::type_identity_t<T> most) {
        if (!EnterMember(name)) return;
        Scalar(member);
        Limit(member, least, most);
        Leave();
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            Record();
            value.Fields(*this);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Scalar(number);
            value = static_cast<T>(number);
        } else {
            Scalar(value);
        }
    }

    template <class T>
    void Visit(std::vector<T>& items) {
        items.resize(List(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            EnterItem(i);
            Visit(items[i]);
            Leave();
        }
    }

    template <class T>
    void Visit(std::shared_ptr<T>& shared) {
        if (!shared) shared = std::make_shared<T>();
        Visit(*shared);
    }

private:
    virtual void Record() = 0;
    /// Takes the length of the vector and answers the length that it is to have.
    virtual size_t List(size_t length) = 0;
    /// False for a member that the text does not have.
    virtual bool EnterMember(std::string_view name) = 0;
    virtual void EnterItem(size_t index) = 0;
    virtual void Leave() = 0;
    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(int& value) = 0;
    virtual void Scalar(int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void Limit(int& /*value*/, int /*least*/, int /*most*/) {}
    virtual void Limit(float& /*value*/, float /*least*/, float /*most*/) {}
};

/// What was wrong with the members of a text that was read anyway: one line each, naming the member.
using JsonFaults = std::vector<std::string>;

namespace detail {

std::string WriteJson(const std::function<void(JsonFields&)>& visit);
/// With `faults`, a member of the wrong kind reads as absent and is told there; without, it fails the text.
bool ReadJson(std::string_view text, const std::function<void(JsonFields&)>& visit, JsonFaults* faults);

template <class T>
std::optional<T> ReadRecord(std::string_view text, JsonFaults* faults) {
    T record{};
    const auto visit = [&](JsonFields& fields) { fields.Visit(record); };
    if (!ReadJson(text, visit, faults)) return std::nullopt;
    return record;
}

}  // namespace detail

/// Whether the lists and objects of a JSON text nest no deeper than this, found without parsing it. A parse recurses
/// into each, and one that checks as it goes takes time that grows with the square of a long list.
bool NestsAtMost(std::string_view text, int depth);

/// On one line, with the fields in the order in which the record lists them.
template <class T>
std::string ToJson(T record) {
    return detail::WriteJson([&](JsonFields& fields) { fields.Visit(record); });
}

/// Nothing when the text is not JSON or a member is of the wrong kind. An absent member keeps its default, an unknown
/// one is ignored, and a number outside its range reads as the nearest inside.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    return detail::ReadRecord<T>(text, nullptr);
}

/// For a text written by hand, where one slip should cost no more than its member: a member of the wrong kind reads
/// as absent. It, and each number outside its range, is told in `faults`. Nothing when the text is not JSON, or not
/// an object.
template <class T>
std::optional<T> FromJson(std::string_view text, JsonFaults& faults) {
    return detail::ReadRecord<T>(text, &faults);
}

}  // namespace hop
