#include "engine/core/Text.h"

#include <bit>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int utf8Length(char32_t letter) {
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

}  // namespace

std::string detail::formatArguments(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) return std::nullopt;

        char32_t letter = lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i, ++at) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            letter = letter << 6 | (text[at] & 0x3F);
        }
        const bool overlong = length > utf8Length(letter);
        const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
        if (overlong || surrogate || letter > 0x10FFFF) return std::nullopt;
        letters += letter;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t letter : letters) {
        const int tail = utf8Length(letter) - 1;
        text += static_cast<char>(leadMarks[tail] | letter >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
        }
    }
    return text;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6) {
            text += base64Alphabet[bits >> (count - 6) & 63];
        }
    }
    if (count > 0) text += base64Alphabet[bits << (6 - count) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of("=\r\n") + 1);
    if (text.size() % 4 == 1) return std::nullopt;

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = base64Alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

}  // namespace engine
