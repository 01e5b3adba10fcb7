/*
 * Offers two reversible codings: hexadecimal digits through Hashids, and a digit scramble of its
 * own. The scramble turns the first two digits into a letter and passes the rest through three
 * steps, which the way back undoes in reverse order. Both directions need the same salt, or the
 * same offset and shift.
 */
#include <utility>

#include "engine/core/Text.h"
#include "framework/storage/DataEncryptor.h"
#include "framework/storage/Hashids.h"

namespace dunmarrow {
namespace {

constexpr int letterCount = 26;
constexpr std::size_t leadLength = 2;
constexpr std::size_t shortestBody = 2;

Hashids hashidsWith(const std::string& salt) {
    return {salt, 8, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
}

bool isBody(const std::string& digits) {
    return digits.size() >= shortestBody && digits.find_first_not_of("0123456789") == std::string::npos;
}

int wrap(int value, int modulus) {
    // The remainder of a negative number is negative in C++, so the modulus is added once more: -3
    // modulo 10 gives 7.
    return (value % modulus + modulus) % modulus;
}

// A parameter outside 0 to limit - 1 counts as 0, in both directions alike.
int orZero(int parameter, int limit) {
    return parameter >= 0 && parameter < limit ? parameter : 0;
}

void turn(char& digit, int amount) {
    digit = static_cast<char>('0' + wrap(digit - '0' + amount, 10));
}

// Each of these steps is undone by itself with the opposite direction.
void shiftByPlace(std::string& digits, int shift, int direction) {
    int amount = orZero(shift, 10);
    for (char& digit : digits) {
        // A shift of 2 turns the digits by 5, 8, 1, 4 and so on.
        amount = (amount + 3) % 10;
        turn(digit, direction * amount);
    }
}

// Is its own inverse. With an odd count the last digit stays where it is.
void swapNeighbours(std::string& digits) {
    for (std::size_t i = 1; i < digits.size(); i += 2) {
        std::swap(digits[i - 1], digits[i]);
    }
}

void addLastDigit(std::string& digits, int direction) {
    // Leaves out the last digit, so that the opposite direction can still read the amount from it.
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        turn(digits[i], direction * (digits.back() - '0'));
    }
}

/// How far the letter stands from the leading number that it carries.
int letterDistance(const std::string& body, int letterOffset) {
    int remainder = 0;
    for (const char digit : body) {
        // Reducing at every digit keeps a body of any length from overflowing.
        remainder = (remainder * 10 + digit - '0') % letterCount;
    }
    return remainder + orZero(letterOffset, letterCount);
}

}  // namespace

std::string DataEncryptor::toHash(const std::string& hexadecimal, const std::string& salt) {
    return hashidsWith(salt).encodeHex(hexadecimal);
}

std::string DataEncryptor::fromHash(const std::string& hash, const std::string& salt) {
    return hashidsWith(salt).decodeHex(hash);
}

// With offset and shift 0, 0512 has the lead 5 and the body 12, which becomes 48, then 84, then
// 24. The letter is (5 + 24) % 26 = 3, so the result is D24.
std::string DataEncryptor::toHashDigit(const std::string& digits, int letterOffset, int digitShift) {
    if (digits.size() < leadLength + shortestBody || !isBody(digits)) return {};
    const int lead = std::stoi(digits.substr(0, leadLength));
    if (lead >= letterCount) return {};

    std::string body = digits.substr(leadLength);
    shiftByPlace(body, digitShift, +1);
    swapNeighbours(body);
    addLastDigit(body, +1);
    return static_cast<char>('A' + (lead + letterDistance(body, letterOffset)) % letterCount) + body;
}

std::string DataEncryptor::fromHashDigit(const std::string& scrambled, int letterOffset, int digitShift) {
    if (scrambled.empty() || scrambled[0] < 'A' || scrambled[0] > 'Z') return {};
    std::string body = scrambled.substr(1);
    if (!isBody(body)) return {};

    // Has to be read before the body is restored, because the letter was set from the scrambled
    // body.
    const int lead = wrap(scrambled[0] - 'A' - letterDistance(body, letterOffset), letterCount);
    addLastDigit(body, -1);
    swapNeighbours(body);
    shiftByPlace(body, digitShift, -1);
    // Two places bring back a leading zero: 5 becomes 05.
    return engine::format("%02d%s", lead, body);
}

}  // namespace dunmarrow
