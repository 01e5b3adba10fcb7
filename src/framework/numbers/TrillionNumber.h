/// The game's big number, for money, attack and hit points: never negative, and saturating at 10^128 - 1.
#pragma once

#include <array>
#include <compare>
#include <string>

namespace dunmarrow {

enum UnitSeparatorType { UNIT_SEPARATOR_THOUSAND, UNIT_SEPARATOR_TEN_THOUSAND };

class TrillionNumber {
public:
    static constexpr int unitCount = 32;
    /// The least significant unit comes first.
    using Units = std::array<int, unitCount>;

    TrillionNumber() : TrillionNumber(0) {}
    /// A negative number counts as 0.
    TrillionNumber(long long value);
    /// Reads decimal digits, the last 128 at most.
    explicit TrillionNumber(const std::string& digits);
    TrillionNumber& operator=(long long value);
    TrillionNumber& operator=(const std::string& digits);

    /// The base of assigning, printing and dividing, until any construction or arithmetic goes back to 10000.
    static void setUnitType(UnitSeparatorType type) { _unitSeparatorType = type; }
    static void init(UnitSeparatorType type) { setUnitType(type); }

    TrillionNumber operator+(const TrillionNumber& other) const;
    /// Stops at 0.
    TrillionNumber operator-(const TrillionNumber& other) const;
    /// Unit by unit in single precision, cut off: 100 * 1.05f is 104.
    TrillionNumber operator*(float factor) const;
    /// The ratio of the two leading units; 0 when either side has nothing there.
    float operator/(const TrillionNumber& other) const;
    TrillionNumber& operator+=(const TrillionNumber& other) { return *this = *this + other; }
    TrillionNumber& operator-=(const TrillionNumber& other) { return *this = *this - other; }
    TrillionNumber& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const TrillionNumber& other) const = default;
    std::strong_ordering operator<=>(const TrillionNumber& other) const;

    int getLargestUnitIndex() const;
    const Units& getValues() const { return units_; }
    int getValue(int index) const { return units_[index]; }
    std::string getUnit(int index) const;

    std::string toString() const;
    /// The leading `count` units that are not 0, each with its name: 1億2345万.
    std::string toStringWithUnit(int count) const;

private:
    static TrillionNumber largest();

    static inline UnitSeparatorType _unitSeparatorType = UNIT_SEPARATOR_TEN_THOUSAND;
    Units units_{};
};

}  // namespace dunmarrow
