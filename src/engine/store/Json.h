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
};

namespace detail {

std::string WriteJson(const std::function<void(JsonFields&)>& visit);
bool ReadJson(std::string_view text, const std::function<void(JsonFields&)>& visit);

}  // namespace detail

/// On one line, with the fields in the order in which the record lists them.
template <class T>
std::string ToJson(T record) {
    return detail::WriteJson([&](JsonFields& fields) { fields.Visit(record); });
}

/// Nothing when the text is not JSON or a member is of the wrong kind. An absent member keeps its default, and an
/// unknown one is ignored.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!detail::ReadJson(text, [&](JsonFields& fields) { fields.Visit(record); })) return std::nullopt;
    return record;
}

}  // namespace hop
