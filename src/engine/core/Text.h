/// Formatting, UTF-8 and Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {
std::string formatArguments(const char* pattern, ...);

template <class T>
auto printable(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "format takes numbers, std::string and C strings");
        return value;
    }
}
}  // namespace detail

/// printf into a string. "%s" takes a std::string as it is.
template <class... Args>
std::string format(const std::string& pattern, const Args&... args) {
    return detail::formatArguments(pattern.c_str(), detail::printable(args)...);
}

/// Nothing when `text` is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

std::string encodeBase64(std::string_view bytes);
/// Nothing when `text` is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
