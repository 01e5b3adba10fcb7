/// An approximate big number that is never negative: a mantissa below 1000 times a power of 1000.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace dunmarrow {

class SmartNumber {
public:
    /// What is not a positive finite number counts as 0.
    SmartNumber(double mantissa = 0, std::int64_t exponent = 0);
    /// Zero unless the text is all digits.
    explicit SmartNumber(const std::string& digits);
    SmartNumber& operator=(double value) { return *this = SmartNumber(value); }
    SmartNumber& operator=(const std::string& digits) { return *this = SmartNumber(digits); }

    double getMantissa() const { return mantissa_; }
    std::int64_t getExponent() const { return exponent_; }

    /// In sums and differences, an operand that is four or more powers below the other does not count.
    SmartNumber operator+(const SmartNumber& other) const;
    SmartNumber operator-(const SmartNumber& other) const;
    SmartNumber operator*(const SmartNumber& other) const;
    /// 0 when either is 0, or when the divisor is more than four powers above.
    double operator/(const SmartNumber& other) const;
    SmartNumber& operator+=(const SmartNumber& other) { return *this = *this + other; }
    SmartNumber& operator-=(const SmartNumber& other) { return *this = *this - other; }
    SmartNumber& operator*=(const SmartNumber& other) { return *this = *this * other; }
    /// Allows for a few rounding errors.
    bool operator==(const SmartNumber& other) const;
    std::partial_ordering operator<=>(const SmartNumber& other) const;

    std::string toString() const;
    /// With letters for the powers. Mode 1 gives 12.5b, higher modes 12b500a and others 12b.
    std::string toStringWithUnit(int mode) const;

private:
    /// The mantissa that the value would have at another exponent.
    double at(std::int64_t exponent) const;

    double mantissa_;
    std::int64_t exponent_;
};

}  // namespace dunmarrow
