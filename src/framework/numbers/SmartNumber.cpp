/*
 * Calculates with and prints numbers of zero or more that may be huge, held as a mantissa times
 * 1000 to the power of `exponent_`. The constructor brings the mantissa below 1000 and, while the
 * exponent allows it, to at least 1; comparison and printing rely on that form. `at` restates a
 * value in another power of 1000, which is how operands of different size meet.
 */
#include "framework/numbers/SmartNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Text.h"

namespace dunmarrow {
namespace {

constexpr double base = 1000;
constexpr int digitsPerPower = 3;
/// How many powers the digits of a mantissa reach down.
constexpr std::int64_t reach = 4;
constexpr std::string_view kSmartUnits = "abcdefghijklmnopqrstuvwxyz";
constexpr int letterCount = kSmartUnits.size();

/// "a" for 1000^1 to "z" for 1000^26; then "aa", "ba" and so on, the least significant letter first.
std::string unitName(std::int64_t exponent) {
    // Needs an exponent of at least 1. For 28 the rest is 27: 27 % 26 gives "b", then 27 / 26
    // leaves 1, which adds "a" and makes "ba".
    std::int64_t rest = exponent - 1;
    std::string name(1, kSmartUnits[rest % letterCount]);
    while ((rest /= letterCount) % letterCount > 0) {
        name += kSmartUnits[rest % letterCount - 1];
    }
    return name;
}

// "1234567" has exponent 2 and one whole digit, so it becomes 1234567 / 10^6 = 1.234567. Empty
// text, a sign or a point gives the default number.
SmartNumber parse(const std::string& digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return {};
    const std::size_t exponent = (digits.size() - 1) / digitsPerPower;
    const std::size_t wholeDigits = digits.size() - digitsPerPower * exponent;
    // A double holds no more than these 17 digits, and the cut keeps `stod` from throwing on very
    // long input.
    const std::string leading = digits.substr(0, std::numeric_limits<double>::max_digits10);
    return {std::stod(leading) / std::pow(10, leading.size() - wholeDigits), static_cast<std::int64_t>(exponent)};
}

}  // namespace

SmartNumber::SmartNumber(double mantissa, std::int64_t exponent) : mantissa_(mantissa), exponent_(exponent) {
    // Negative results, infinities and NaN all become zero, with exponent 0.
    if (!std::isfinite(mantissa) || mantissa <= 0) mantissa_ = exponent_ = 0;
    // 1500 with exponent 0 becomes 1.5 with exponent 1; below, 0.5 with exponent 2 becomes 500
    // with exponent 1. At exponent 0 a fraction stays.
    for (; mantissa_ >= base; ++exponent_) {
        mantissa_ /= base;
    }
    for (; mantissa_ < 1 && exponent_ > 0; --exponent_) {
        mantissa_ *= base;
    }
}

SmartNumber::SmartNumber(const std::string& digits) : SmartNumber(parse(digits)) {}

double SmartNumber::at(std::int64_t exponent) const {
    const double factor = std::pow(base, std::abs(exponent_ - exponent));
    return exponent_ >= exponent ? mantissa_ * factor : mantissa_ / factor;
}

SmartNumber SmartNumber::operator+(const SmartNumber& other) const {
    const auto& [small, large] = std::minmax(*this, other);
    // Four powers apart, the smaller number is less than a billionth of the larger and is left
    // out.
    if (large.exponent_ - small.exponent_ >= reach) return large;
    return {large.mantissa_ + small.at(large.exponent_), large.exponent_};
}

SmartNumber SmartNumber::operator-(const SmartNumber& other) const {
    if (exponent_ - other.exponent_ >= reach) return *this;
    // If `other` is larger the mantissa turns negative, and the constructor makes it zero.
    return {at(other.exponent_) - other.mantissa_, other.exponent_};
}

SmartNumber SmartNumber::operator*(const SmartNumber& other) const {
    return {mantissa_ * other.mantissa_, exponent_ + other.exponent_};
}

double SmartNumber::operator/(const SmartNumber& other) const {
    // Dividing by zero gives 0 instead of infinity.
    if (other.mantissa_ == 0 || other.exponent_ - exponent_ > reach) return 0;
    return at(other.exponent_) / other.mantissa_;
}

bool SmartNumber::operator==(const SmartNumber& other) const {
    using Limits = std::numeric_limits<double>;
    // The tolerance grows with the mantissas, so results that differ only by rounding still count
    // as equal.
    const double gap = std::abs(mantissa_ - other.mantissa_);
    return exponent_ == other.exponent_ &&
           (gap <= (mantissa_ + other.mantissa_) * 8 * Limits::epsilon() || gap < Limits::min());
}

std::partial_ordering SmartNumber::operator<=>(const SmartNumber& other) const {
    // The exponent can decide first because mantissas stay below 1000: 2 with exponent 3 beats 999
    // with exponent 2.
    return std::pair(exponent_, mantissa_) <=> std::pair(other.exponent_, other.mantissa_);
}

std::string SmartNumber::toString() const {
    // Up to four powers are printed as real digits and the rest as zeros: 1.5 with exponent 6
    // prints 1500000000000 and then six zeros.
    const std::int64_t zeroPowers = std::max<std::int64_t>(exponent_ - reach, 0);
    return engine::format("%.0f", at(zeroPowers)) + std::string(digitsPerPower * zeroPowers, '0');
}

// 1.25 with exponent 2 gives "1b" in mode 0, "1.2b" in mode 1 and "1b250a" in mode 2. Digits are
// cut off, not rounded.
std::string SmartNumber::toStringWithUnit(int mode) const {
    const int whole = static_cast<int>(mantissa_);
    const double fraction = mantissa_ - whole;
    std::string text = std::to_string(whole);
    if (exponent_ == 0) return text;

    if (mode == 1 && fraction > 0) text += engine::format(".%d", static_cast<int>(fraction * 10));
    text += unitName(exponent_);
    if (mode > 1 && fraction > 0 && exponent_ > 1) {
        text += std::to_string(static_cast<int>(fraction * base)) + unitName(exponent_ - 1);
    }
    return text;
}

}  // namespace dunmarrow
