#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, as the compiler spells them, so that no list of them is kept by hand.

namespace hop {
namespace detail {

/// The last identifier of a signature that ends in "... = hop::Some::Name]".
constexpr std::string_view LastIdentifier(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(" :)") + 1);
}

template <class T>
constexpr auto NameOfType() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

template <auto Enumerator>
constexpr auto NameOfEnumerator() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

template <class E, int Index = 0>
constexpr int CountEnumerators() {
    // A value without an enumerator is spelled as its number.
    if constexpr (NameOfEnumerator<static_cast<E>(Index)>().front() <= '9') {
        return Index;
    } else {
        return CountEnumerators<E, Index + 1>();
    }
}

template <class E, int... Index>
constexpr auto ListEnumerators(std::integer_sequence<int, Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{NameOfEnumerator<static_cast<E>(Index)>()...};
}

}  // namespace detail

/// A class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return detail::NameOfType<T>();
}

/// The names of an `enum class` whose values count up from 0, by value.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto kNames =
        detail::ListEnumerators<E>(std::make_integer_sequence<int, detail::CountEnumerators<E>()>());
    return kNames;
}

/// Empty for a value that has no enumerator.
template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

}  // namespace hop
