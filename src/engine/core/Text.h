/// Formatting, UTF-8 and Base64.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
/// One argument of `format`, by what it can be printed as.
struct Argument {
    enum Kind { Signed, Unsigned, Fraction, Text, Pointer };

    Kind kind;
    /// Of the caller's integer as printf would take it, which a conversion to an unsigned number keeps to.
    int bytes = 0;
    union {
        long long whole;
        unsigned long long natural;
        double fraction;
        const char* text;
        const void* pointer;
    };
};

template <class T>
Argument toArgument(const T& value) {
    using Type = std::decay_t<T>;
    if constexpr (std::is_same_v<T, std::string>) {
        return {.kind = Argument::Text, .text = value.c_str()};
    } else if constexpr (std::is_convertible_v<Type, const char*>) {
        return {.kind = Argument::Text, .text = value};
    } else if constexpr (std::is_enum_v<Type>) {
        return toArgument(static_cast<std::underlying_type_t<Type>>(value));
    } else if constexpr (std::is_integral_v<Type> && std::is_signed_v<Type>) {
        return {.kind = Argument::Signed, .bytes = std::max(sizeof(Type), sizeof(int)), .whole = value};
    } else if constexpr (std::is_integral_v<Type>) {
        return {.kind = Argument::Unsigned, .bytes = std::max(sizeof(Type), sizeof(int)), .natural = value};
    } else if constexpr (std::is_floating_point_v<Type>) {
        return {.kind = Argument::Fraction, .fraction = static_cast<double>(value)};
    } else {
        static_assert(std::is_pointer_v<Type>, "format takes numbers, std::string, C strings and pointers");
        return {.kind = Argument::Pointer, .pointer = value};
    }
}

std::string formatArguments(std::string_view pattern, std::span<const Argument> arguments);
}  // namespace detail

/// printf into a string. "%s" takes a std::string as it is. The pattern may come from a string table: each conversion
/// stands for the next argument, and one that does not suit it, or has none, is copied as text, as is any other
/// percent sign. A length such as the l of %ld follows the argument, whatever the pattern says.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::array<detail::Argument, sizeof...(Args)> arguments{detail::toArgument(args)...};
    return detail::formatArguments(pattern, arguments);
}

/// The conversions of a pattern that `format` could fill in, in order, each as written; "%%" is none.
std::vector<std::string_view> conversionsOf(std::string_view pattern);

/// Nothing when `text` is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

std::string encodeBase64(std::string_view bytes);
/// Nothing when `text` is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
