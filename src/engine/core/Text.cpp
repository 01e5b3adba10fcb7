/*
 * Fills printf patterns from typed arguments and converts between text encodings. A pattern is
 * scanned once: conversionAt parses what follows a percent sign, shapeOf turns its flags, width
 * and precision into plain numbers, suits compares its letter with the argument's kind, and fillIn
 * hands both to snprintf with a length chosen from the argument. What fails on the way stays in
 * the result as text. The UTF-8 and Base64 decoders are strict and return nothing on the first
 * wrong byte, while their encoders cannot fail.
 */
#include "engine/core/Text.h"

#include <bit>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes that the shortest encoding of a letter takes. The decoder compares with it to find
// overlong forms, the encoder to choose the lead byte.
int utf8Length(char32_t letter) {
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

/// A conversion as printf spells it, with only the letters that `format` can fill in.
struct Conversion {
    std::string_view written;
    std::string_view flags;
    /// Digits, or * for one more argument.
    std::string_view width;
    std::optional<std::string_view> precision;
    char letter = 0;

    // How many extra arguments are used up before the one to print. A missing precision compares
    // unequal to "*" and adds nothing.
    std::size_t stars() const { return (width == "*") + (precision == "*"); }
};

/// Nothing when no conversion starts at `at`.
std::optional<Conversion> conversionAt(std::string_view pattern, std::size_t at) {
    std::size_t end = at + 1;
    // Moves `end` past a run of these letters, which may be empty, and returns the run.
    const auto take = [&](std::string_view letters) {
        const std::size_t from = end;
        while (end < pattern.size() && letters.find(pattern[end]) != letters.npos)
            ++end;
        return pattern.substr(from, end - from);
    };
    const auto number = [&] {
        // One star or a run of digits. Both may be missing, which leaves an empty view that later
        // counts as 0.
        return end < pattern.size() && pattern[end] == '*' ? pattern.substr(end++, 1) : take("0123456789");
    };
    Conversion conversion;
    conversion.flags = take("-+0#");
    conversion.width = number();
    if (end < pattern.size() && pattern[end] == '.') {
        ++end;
        conversion.precision = number();
    }
    // Length letters are passed over and not stored, though `written` still includes them; fillIn
    // adds the length itself.
    take("hlLzjt");
    // n is no conversion to fill in, but one to know of: printf would write through it.
    if (end == pattern.size() || std::string_view("diouxXcfFeEgGaAspn").find(pattern[end]) == std::string_view::npos) {
        return std::nullopt;
    }
    conversion.letter = pattern[end];
    conversion.written = pattern.substr(at, end + 1 - at);
    return conversion;
}

/// Of a field's width or precision, in characters: far past any line the screen can show. A pattern from a package
/// that asks for more would have printf fill gigabytes, so such a conversion is copied as text.
constexpr long long widestField = 500;

/// The conversion as printf needs it, with the numbers of its stars; nothing when one of those is no integer, or when
/// its width or precision is past `widestField`.
std::optional<std::string> shapeOf(const Conversion& conversion, std::span<const detail::Argument> stars) {
    using Argument = detail::Argument;
    // Each star removes the front of `stars`, so the width must be read before the precision, in
    // the order printf takes them.
    const auto number = [&](std::string_view written) -> std::optional<long long> {
        if (written != "*") {
            long long value = 0;
            for (const char digit : written) {
                value = value * 10 + (digit - '0');
                // Checked after each digit, so a long run of digits ends here before `value` can
                // overflow.
                if (value > widestField) return std::nullopt;
            }
            return value;
        }
        const Argument& star = stars.front();
        stars = stars.subspan(1);
        if (star.kind == Argument::Signed) return star.whole;
        // Capped at 501, one past the limit: a huge number then stays positive in the cast and is
        // still refused below.
        if (star.kind == Argument::Unsigned)
            return static_cast<long long>(std::min<unsigned long long>(star.natural, widestField + 1));
        return std::nullopt;
    };
    const auto width = number(conversion.width);
    const auto precision = conversion.precision ? number(*conversion.precision) : 0;
    if (!width || !precision) return std::nullopt;
    // A negative width pads on the right, as wide.
    if (*width < -widestField || *width > widestField || *precision > widestField) return std::nullopt;
    // Ends before the length and the letter: "%-*.2f" with a star of 8 becomes "%-8.2". A star of
    // -8 writes its own minus sign, which printf reads as the flag for padding on the right.
    std::string shape = '%' + std::string(conversion.flags);
    shape += conversion.width == "*" ? std::to_string(*width) : conversion.width;
    // A negative precision is as good as none.
    if (conversion.precision && *conversion.precision != "*") shape += '.' + std::string(*conversion.precision);
    if (conversion.precision == "*" && *precision >= 0) shape += '.' + std::to_string(*precision);
    return shape;
}

// Keeps snprintf from reading an argument as a type it is not. The letter n is in none of the
// lists, so it never gets that far.
bool suits(char letter, const detail::Argument& argument) {
    using Argument = detail::Argument;
    const std::string_view letters = argument.kind == Argument::Signed || argument.kind == Argument::Unsigned
                                         ? "diouxXc"
                                     : argument.kind == Argument::Fraction ? "fFeEgGaA"
                                     : argument.kind == Argument::Text     ? "s"
                                                                           : "p";
    return letters.find(letter) != letters.npos;
}

template <class... Value>
void print(std::string& text, const std::string& conversion, Value... value) {
    // The first call only measures. Zero means there is nothing to add, a negative length that
    // printf failed; both leave `text` as it was.
    const int length = std::snprintf(nullptr, 0, conversion.c_str(), value...);
    if (length <= 0) return;
    const std::size_t start = text.size();
    text.resize(start + static_cast<std::size_t>(length));
    // The extra byte is for the closing zero, which lands on the string's own terminator.
    std::snprintf(text.data() + start, static_cast<std::size_t>(length) + 1, conversion.c_str(), value...);
}

/// With a length that suits the value, whatever the pattern said.
void fillIn(std::string& text, const std::string& shape, char letter, const detail::Argument& argument) {
    using Argument = detail::Argument;
    switch (argument.kind) {
        case Argument::Fraction: return print(text, shape + letter, argument.fraction);
        case Argument::Text: return print(text, shape + letter, argument.text);
        case Argument::Pointer: return print(text, shape + letter, argument.pointer);
        case Argument::Signed:
        case Argument::Unsigned: break;
    }
    const bool isSigned = argument.kind == Argument::Signed;
    // printf takes a character as an int, without a length.
    if (letter == 'c')
        return print(text, shape + letter, static_cast<int>(isSigned ? argument.whole : argument.natural));
    if ((letter == 'd' || letter == 'i') && isSigned) return print(text, shape + "lld", argument.whole);
    // As printf would show a negative number: in the bits of its own width.
    unsigned long long natural = isSigned ? static_cast<unsigned long long>(argument.whole) : argument.natural;
    // An int of -1 under %x keeps its low 32 bits and prints ffffffff, not sixteen digits.
    // Eight-byte values skip the mask, since a shift by 64 is undefined.
    if (argument.bytes < static_cast<int>(sizeof natural)) natural &= (1ULL << 8 * argument.bytes) - 1;
    // An unsigned argument under d or i is printed with u, so that a value past the signed range
    // does not come out negative.
    print(text, shape + "ll" + (letter == 'd' || letter == 'i' ? 'u' : letter), natural);
}

}  // namespace

std::string detail::formatArguments(std::string_view pattern, std::span<const Argument> arguments) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            text += pattern[at];
        } else if (at + 1 < pattern.size() && pattern[at + 1] == '%') {
            text += '%';
            ++at;
        } else if (const auto conversion = conversionAt(pattern, at);
                   conversion && next + conversion->stars() < arguments.size()) {
            // Each conversion stands for its next arguments, whether they suit it or not.
            const auto stars = arguments.subspan(next, conversion->stars());
            // The condition above counted the stars too, so this index is within the list.
            const Argument& argument = arguments[next + stars.size()];
            // Moves on even when the conversion is then copied as text, so later ones keep their
            // arguments: "%s %d" with 7 and 8 gives "%s 8".
            next += stars.size() + 1;
            if (const auto shape = shapeOf(*conversion, stars); shape && suits(conversion->letter, argument)) {
                fillIn(text, *shape, conversion->letter, argument);
            } else {
                text += conversion->written;
            }
            // One less than the length, because the loop adds the last step.
            at += conversion->written.size() - 1;
        } else {
            // Only the sign is copied here; whatever follows it is added as ordinary characters by
            // the next rounds.
            text += '%';
        }
    }
    return text;
}

// Steps through the pattern with the same parser as formatArguments, but without regard to
// arguments, widths or the limit on them.
std::vector<std::string_view> conversionsOf(std::string_view pattern) {
    std::vector<std::string_view> conversions;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') continue;
        if (at + 1 < pattern.size() && pattern[at + 1] == '%') {
            ++at;
        } else if (const auto conversion = conversionAt(pattern, at)) {
            conversions.push_back(conversion->written);
            at += conversion->written.size() - 1;
        }
    }
    return conversions;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        // The leading one bits of the first byte give the length: none for ASCII, two to four for
        // longer forms. Exactly one marks a continuation byte, which cannot start a letter.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) return std::nullopt;

        // Masks off the length marks. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 makes E9.
        char32_t letter = lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i, ++at) {
            // Tests for the end first, so a letter cut short is refused without reading past the
            // text.
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            letter = letter << 6 | (text[at] & 0x3F);
        }
        // The bytes C0 80 decode to 0, which needs one byte and not two, so they are refused; each
        // letter has a single valid spelling.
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
        // The lead byte takes the bits above the tail, and each tail byte the next six: E9 has a
        // tail of 1 and gives C3, then A9.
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
        // Old bits may run off the top: at most four of them are still unwritten when a byte comes
        // in.
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6) {
            text += base64Alphabet[bits >> (count - 6) & 63];
        }
    }
    // Fills the last digit with zero bits on the right. "M" is 01001101: 010011 gives T, the
    // remaining 01 becomes 010000 and gives Q, then the padding makes "TQ==".
    if (count > 0) text += base64Alphabet[bits << (6 - count) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // Padding and line ends are cut only at the end, and padding may be missing altogether. Text
    // made of nothing else decodes to an empty string.
    text = text.substr(0, text.find_last_not_of("=\r\n") + 1);
    // A single digit left over holds six bits, too few for a byte.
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
            // The cast keeps the low eight bits, dropping those already written. Bits left after
            // the last digit are ignored.
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

}  // namespace engine
