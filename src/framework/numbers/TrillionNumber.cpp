/*
 * Does base 10000 arithmetic on 32 units and converts them from and to text. Sums, differences and
 * products walk from unit 0 upwards, and a carry or borrow left after the last unit turns the
 * result into the largest number or 0. The base for assigning, printing and dividing is one static
 * setting that all numbers share. Constructing from a value or a text sets it back to 10000, and
 * sums, differences and products do so through their local results, so another base has to be
 * chosen right before its use.
 */
#include "framework/numbers/TrillionNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Text.h"

namespace dunmarrow {
namespace {

// These three tables have a row for each UnitSeparatorType.
constexpr int kUnitSeparators[] = {1000, 10000};

// clang-format off
constexpr const char* kUnits[][TrillionNumber::unitCount] = {
    {"", "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
     "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa"},
    {"", "万", "億", "兆", "京", "垓", "抒", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
     "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"}};
// clang-format on

struct Notation {
    int digitsPerUnit;
    /// How many leading units a ratio looks at, and what the first of them weighs.
    int ratioUnits;
    double ratioWeight;
};

// The weights only need the right proportion to each other, since they cancel out in the quotient.
constexpr Notation notations[] = {{3, 3, 1e9}, {4, 2, 1e8}};

/// The base of all arithmetic.
constexpr int base = kUnitSeparators[UNIT_SEPARATOR_TEN_THOUSAND];

/// The product in single precision, cut off. Whole numbers are kept in doubles, which no finite float overflows.
double truncatedProduct(int amount, float factor) {
    return std::trunc(static_cast<float>(amount) * factor);
}

/// What a unit's product has behind the point, in units of the next lower one.
double fractionOfProduct(int unit, float factor) {
    // For 3 units and a factor of 0.5 this is 15000 - 10000 * 1 = 5000.
    const double fraction = truncatedProduct(base * unit, factor) - base * truncatedProduct(unit, factor);
    // The two products are rounded separately, so their difference can leave the range of a unit
    // and is clamped to it.
    return fraction > 0 ? std::min(fraction, base - 1.0) : 0;
}

}  // namespace

TrillionNumber::TrillionNumber(long long value) {
    // Has to come before the assignment, which splits the value by the current base.
    setUnitType(UNIT_SEPARATOR_TEN_THOUSAND);
    *this = value;
}

TrillionNumber::TrillionNumber(const std::string& digits) : TrillionNumber() {
    *this = digits;
}

// Splits off the lowest unit first: 12345 becomes {2345, 1} in base 10000 and {345, 12} in base
// 1000.
TrillionNumber& TrillionNumber::operator=(long long value) {
    const int currentBase = kUnitSeparators[_unitSeparatorType];
    units_ = {};
    for (int i = 0; value > 0; ++i, value /= currentBase) {
        units_[i] = static_cast<int>(value % currentBase);
    }
    return *this;
}

TrillionNumber& TrillionNumber::operator=(const std::string& digits) {
    std::size_t end = digits.size();
    for (int& unit : units_) {
        // Once the digits run out, the width is 0 and the empty piece reads as 0, which also
        // clears what the unit held before.
        const std::size_t width = std::min<std::size_t>(end, notations[_unitSeparatorType].digitsPerUnit);
        end -= width;
        unit = std::max(std::atoi(digits.substr(end, width).c_str()), 0);
    }
    return *this;
}

TrillionNumber TrillionNumber::largest() {
    TrillionNumber number;
    number.units_.fill(base - 1);
    return number;
}

TrillionNumber TrillionNumber::operator+(const TrillionNumber& other) const {
    TrillionNumber sum;
    int carry = 0;
    for (int i = 0; i < unitCount; ++i) {
        carry += units_[i] + other.units_[i];
        sum.units_[i] = carry % base;
        carry /= base;
    }
    return carry > 0 ? largest() : sum;
}

TrillionNumber TrillionNumber::operator-(const TrillionNumber& other) const {
    TrillionNumber difference;
    bool borrow = false;
    for (int i = 0; i < unitCount; ++i) {
        // 10000 - 1 gives -1 in unit 0, kept as 9999 with a borrow, and then 1 - 0 - 1 = 0 in unit
        // 1.
        const int unit = units_[i] - other.units_[i] - borrow;
        borrow = unit < 0;
        difference.units_[i] = borrow ? unit + base : unit;
    }
    // A borrow out of the last unit means that the other number is larger.
    return borrow ? TrillionNumber() : difference;
}

TrillionNumber TrillionNumber::operator*(float factor) const {
    TrillionNumber product;
    // The negated test also catches NaN. Zero leaves early because 0 times an infinite factor
    // would be NaN below and end as the largest number.
    if (!(factor > 0) || *this == product) return product;

    const int top = getLargestUnitIndex();
    double carry = 0;
    // Goes on above the top unit while a carry remains, since the factor can lengthen the number.
    for (int i = 0; i < unitCount && (i <= top || carry > 0); ++i) {
        // Adds what the next higher unit lost behind its point: 10000 * 0.5 puts 5000 into unit 0
        // and 0 into unit 1.
        carry += truncatedProduct(units_[i], factor) + (i < top ? fractionOfProduct(units_[i + 1], factor) : 0);
        if (!std::isfinite(carry)) return largest();
        product.units_[i] = static_cast<int>(std::fmod(carry, base));
        carry = std::floor(carry / base);
    }
    return carry > 0 ? largest() : product;
}

float TrillionNumber::operator/(const TrillionNumber& other) const {
    const Notation& notation = notations[_unitSeparatorType];
    // Both numbers are weighed from the same top unit. In base 10000, 100000000 / 1 looks at units
    // 2 and 1, where the divisor has nothing, so the result is 0.
    const int top = std::max(getLargestUnitIndex(), other.getLargestUnitIndex());
    const auto weigh = [&](const Units& units) {
        float total = 0;
        double weight = notation.ratioWeight;
        for (int i = top; i >= 0 && i > top - notation.ratioUnits; --i, weight /= kUnitSeparators[_unitSeparatorType]) {
            total += weight * units[i];
        }
        return total;
    };
    const float divisor = weigh(other.units_);
    return divisor > 0 ? weigh(units_) / divisor : 0;
}

std::strong_ordering TrillionNumber::operator<=>(const TrillionNumber& other) const {
    // Reverse iterators bring the highest unit first, so the first difference decides.
    return std::lexicographical_compare_three_way(units_.rbegin(), units_.rend(), other.units_.rbegin(),
                                                  other.units_.rend());
}

// Gives 0 for the number zero, so there is always a unit to print.
int TrillionNumber::getLargestUnitIndex() const {
    int index = unitCount - 1;
    while (index > 0 && units_[index] == 0) {
        --index;
    }
    return index;
}

std::string TrillionNumber::getUnit(int index) const {
    return kUnits[_unitSeparatorType][index];
}

std::string TrillionNumber::toString() const {
    const int top = getLargestUnitIndex();
    std::string text = std::to_string(units_[top]);
    for (int i = top - 1; i >= 0; --i) {
        // The padding keeps lower units in their place: {5, 1} prints as 10005 in base 10000.
        text += engine::format("%0*d", notations[_unitSeparatorType].digitsPerUnit, units_[i]);
    }
    return text;
}

std::string TrillionNumber::toStringWithUnit(int count) const {
    const int top = getLargestUnitIndex();
    std::string text = std::to_string(units_[top]) + getUnit(top);
    for (int i = top - 1; i >= 0 && count > 1; --i) {
        // Units of 0 do not use up the count: {5, 0, 1} with a count of 2 gives 1億5.
        if (units_[i] == 0) continue;
        text += std::to_string(units_[i]) + getUnit(i);
        --count;
    }
    return text;
}

}  // namespace dunmarrow
