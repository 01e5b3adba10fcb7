/*
 * Writes lists of numbers as texts and reads them back, using letter orders that depend on the
 * salt. The constructor divides the letters into alphabet, separators and guards; encoding
 * reshuffles the alphabet before each number, and decoding repeats the same shuffles from the
 * text's first letter. Decoding then encodes its result again and compares. So a change to a
 * shuffle, a ratio or the order of the steps makes texts handed out earlier unreadable.
 */
#include "framework/storage/Hashids.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"

namespace dunmarrow {
namespace {

constexpr double lettersPerSeparator = 3.5;
constexpr double lettersPerGuard = 12;
constexpr std::size_t hexDigitsPerNumber = 12;

// Swaps letters from the back to the front, choosing partners by the salt's bytes and their
// running sum, so equal input gives equal order. "abcd" with salt "1" (byte 49) swaps places 3 and
// 2, then 2 and 1, then 1 and 0, and gives "dabc".
std::string shuffled(std::string letters, const std::string& salt) {
    if (salt.empty()) return letters;
    std::size_t sum = 0;
    for (std::size_t step = 0; step + 1 < letters.size(); ++step) {
        const std::size_t last = letters.size() - 1 - step;
        const std::size_t place = step % salt.size();
        // Unsigned, so that bytes above 127 cannot make the index negative.
        const auto grain = static_cast<unsigned char>(salt[place]);
        sum += grain;
        std::swap(letters[last], letters[(grain + place + sum) % last]);
    }
    return letters;
}

std::string takeFront(std::string& letters, std::size_t count) {
    std::string front = letters.substr(0, count);
    letters.erase(0, count);
    return front;
}

// Gives one piece more than there are separators, so the result is never empty, but pieces can be:
// neighbouring separators have an empty one between them.
std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (separators.find(letter) == std::string::npos) {
            pieces.back() += letter;
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

std::string spell(std::uint64_t number, const std::string& alphabet) {
    std::string digits;
    // Runs at least once, so 0 is written as the alphabet's first letter. With the alphabet "abc",
    // 5 becomes "bc": remainder 2, then 1.
    do {
        digits.insert(digits.begin(), alphabet[number % alphabet.size()]);
        number /= alphabet.size();
    } while (number > 0);
    return digits;
}

}  // namespace

Hashids::Hashids(std::string salt, std::size_t minimumLength, const std::string& alphabet)
    : salt_(std::move(salt)), minimumLength_(minimumLength), alphabet_(alphabet) {
    // Letters move out of the alphabet, so the sets stay apart and split can tell them from
    // digits. Of 62 letters and digits, 48 remain beside 14 separators; ceil(48 / 3.5) is 14, so
    // none are added, and ceil(48 / 12) takes 4 guards, leaving 44.
    for (const char letter : std::string_view("cfhistuCFHISTU")) {
        if (std::erase(alphabet_, letter) > 0) separators_ += letter;
    }
    separators_ = shuffled(separators_, salt_);
    const auto wanted = static_cast<std::size_t>(std::ceil(alphabet_.size() / lettersPerSeparator));
    // Fills up the separators when the given alphabet held few or none of those letters.
    if (wanted > separators_.size()) separators_ += takeFront(alphabet_, wanted - separators_.size());

    alphabet_ = shuffled(alphabet_, salt_);
    guards_ = takeFront(alphabet_, static_cast<std::size_t>(std::ceil(alphabet_.size() / lettersPerGuard)));
}

std::string Hashids::encode(const Numbers& numbers) const {
    if (numbers.empty()) return {};
    std::uint64_t fingerprint = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The modulus grows with the position, so the order of large numbers can affect the first
        // letter as well.
        fingerprint += numbers[i] % (i + 100);
    }

    std::string alphabet = alphabet_;
    std::string hash(1, alphabet[fingerprint % alphabet.size()]);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        alphabet = nextAlphabet(alphabet, hash[0]);
        const std::string digits = spell(numbers[i], alphabet);
        hash += digits;
        // Decoding splits at any separator, but its final comparison needs this same choice to be
        // made again.
        if (i + 1 < numbers.size()) hash += separators_[numbers[i] % (digits[0] + i) % separators_.size()];
    }
    return pad(hash, alphabet, fingerprint);
}

Hashids::Numbers Hashids::decode(const std::string& hash) const {
    const auto guarded = split(hash, guards_);
    // Padding puts a guard in front before anything else, so with any guard present the core is
    // the second piece. Further padding lies outside the guards.
    const std::string& core = guarded[guarded.size() == 1 ? 0 : 1];
    if (core.empty()) return {};

    Numbers numbers;
    std::string alphabet = alphabet_;
    for (const std::string& digits : split(core.substr(1), separators_)) {
        alphabet = nextAlphabet(alphabet, core[0]);
        std::uint64_t& number = numbers.emplace_back();
        for (const char digit : digits) {
            // A foreign letter makes find return npos and the number meaningless. The comparison
            // below rejects such a text, since encode never writes that letter.
            number = number * alphabet.size() + alphabet.find(digit);
        }
    }
    return encode(numbers) == hash ? numbers : Numbers();
}

std::string Hashids::encodeHex(const std::string& hexadecimal) const {
    if (hexadecimal.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return {};
    Numbers numbers;
    // Twelve digits and the leading 1 take at most 52 bits. "00ff" is read as 0x100ff, which is
    // 65791; decodeHex prints "100ff" and cuts the 1 off again. Capital digits come back small.
    for (std::size_t at = 0; at < hexadecimal.size(); at += hexDigitsPerNumber) {
        // The 1 in front keeps leading zeros.
        numbers.push_back(std::stoull('1' + hexadecimal.substr(at, hexDigitsPerNumber), nullptr, 16));
    }
    return encode(numbers);
}

std::string Hashids::decodeHex(const std::string& hash) const {
    std::string hexadecimal;
    for (const unsigned long long number : decode(hash)) {
        hexadecimal += engine::format("%llx", number).substr(1);
    }
    return hexadecimal;
}

std::string Hashids::nextAlphabet(const std::string& alphabet, char lottery) const {
    // The key is cut to the alphabet's length, so with a long salt its end, and the old alphabet,
    // have no influence.
    return shuffled(alphabet, (lottery + salt_ + alphabet).substr(0, alphabet.size()));
}

std::string Hashids::pad(std::string hash, std::string alphabet, std::uint64_t fingerprint) const {
    const auto guardFor = [&](char letter) { return guards_[(fingerprint + letter) % guards_.size()]; };
    if (hash.size() < minimumLength_) hash = guardFor(hash[0]) + hash;
    // With the front guard added, place 2 holds the first number's first letter. It exists because
    // a text from encode has at least two letters before padding.
    if (hash.size() < minimumLength_) hash += guardFor(hash[2]);
    while (hash.size() < minimumLength_) {
        alphabet = shuffled(alphabet, alphabet);
        // The alphabet's second half goes in front and its first half behind, then the middle is
        // cut out. For a length of 8, a guarded text of 4 and an alphabet of 10 give 14 letters;
        // cutting from place 3 leaves two letters of padding on both sides.
        hash.insert(0, alphabet, alphabet.size() / 2).append(alphabet, 0, alphabet.size() / 2);
        if (hash.size() > minimumLength_) hash = hash.substr((hash.size() - minimumLength_) / 2, minimumLength_);
    }
    return hash;
}

}  // namespace dunmarrow
