/*
 * Checks two number types against results worked out separately: random 128-bit integers for
 * TrillionNumber, fixed tables for SmartNumber. TrillionNumber counts in units of ten thousand and
 * stops at 0 and at 128 nines, while SmartNumber keeps a mantissa and a power of 1000. digitsOf
 * and withUnits build the expected texts without using the class under test. Counting runs the
 * animated form on the engine's clock.
 */
#include <cmath>
#include <random>

#include "engine/EngineTest.h"
#include "framework/numbers/SmartNumber.h"
#include "framework/numbers/TrillionNumberAction.h"

namespace dunmarrow {
namespace {

using Wide = unsigned __int128;

std::string digitsOf(Wide value) {
    return (value < 10 ? "" : digitsOf(value / 10)) + static_cast<char>('0' + value % 10);
}

// Cuts off four digits per call and names them by depth. Zero groups are left out, so 100000005
// becomes 1億5, and "0" appears only when the whole value is zero. Ten names cover the 39 digits of
// a 127-bit value.
std::string withUnits(Wide value, int unit = 0) {
    constexpr const char* names[] = {"", "万", "億", "兆", "京", "垓", "抒", "穰", "溝", "澗"};
    if (value == 0) return unit == 0 ? "0" : "";
    return withUnits(value / 10000, unit + 1) + (value % 10000 ? digitsOf(value % 10000) + names[unit] : "");
}

const std::string nines(128, '9');

TEST(TrillionNumber, AgreesWithWideIntegers) {
    std::mt19937_64 random(1);
    // Shifting by 1 to 127 varies the length and clears the top bit, so a + b cannot overflow
    // Wide.
    const auto draw = [&] { return (Wide{random()} << 64 | random()) >> (1 + random() % 127); };
    for (int i = 0; i < 3000; ++i) {
        const Wide a = draw();
        // Equal operands would otherwise be rare, so each tenth round forces them for == and <=>.
        const Wide b = i % 10 == 0 ? a : draw();
        const TrillionNumber x(digitsOf(a)), y(digitsOf(b));
        ASSERT_EQ((x + y).toString(), digitsOf(a + b));
        ASSERT_EQ((x - y).toString(), digitsOf(a > b ? a - b : 0));
        ASSERT_EQ(x <=> y, a <=> b);
        ASSERT_EQ(x == y, a == b);
        ASSERT_EQ(x.toStringWithUnit(32), withUnits(a));
    }
}

TEST(TrillionNumber, MultipliesInSinglePrecision) {
    // Products are cut, not rounded: 12345 x 1.5 = 18517.5 gives 18517, and 1.05f lies just under
    // 1.05, so 100 times it gives 104. Negative and NaN factors give 0.
    const std::tuple<long long, float, long long> cases[] = {{12345, 1.5f, 18517},
                                                             {15000, 0.5f, 7500},
                                                             {100, 1.05f, 104},
                                                             {100000, 1.3f, 130000},
                                                             {100000000, 0.00005f, 0},
                                                             {9999, 2, 19998},
                                                             {3, 0x1p40f, 3LL << 40},
                                                             {5, -1, 0},
                                                             {5, NAN, 0},
                                                             {0, INFINITY, 0}};
    for (const auto& [value, factor, product] : cases) {
        EXPECT_EQ((TrillionNumber(value) * factor).toString(), std::to_string(product)) << value << " x " << factor;
    }
}

TEST(TrillionNumber, SaturatesAtBothEnds) {
    const TrillionNumber largest(nines);
    EXPECT_EQ((largest + 1).toString(), nines);
    EXPECT_EQ((largest * 1.5f).toString(), nines);
    EXPECT_EQ((TrillionNumber(10001) * INFINITY).toString(), nines);
    EXPECT_EQ((TrillionNumber(7) + -3).toString(), "7");
    EXPECT_EQ(TrillionNumber("12" + nines).toString(), nines);
    // Read in groups of four from the right, this is "1" and "-123"; the malformed group counts as
    // 0, which leaves 10000.
    EXPECT_EQ(TrillionNumber("1-123").toString(), "10000");
}

TEST(TrillionNumber, RatiosAndShortTextsLookAtTheLeadingUnits) {
    EXPECT_FLOAT_EQ(TrillionNumber(3) / 4, 0.75f);
    // The low group is ignored: 1234万 over 10000万 is 0.1234, not 0.12345678.
    EXPECT_FLOAT_EQ(TrillionNumber(12345678) / 100000000, 0.1234f);
    EXPECT_EQ(TrillionNumber(100000000) / 1, 0);
    EXPECT_EQ(TrillionNumber(123456789).toStringWithUnit(2), "1億2345万");
    EXPECT_EQ(TrillionNumber(100000005).toStringWithUnit(2), "1億5");
    EXPECT_EQ(TrillionNumber(123456789).toStringWithUnit(0), "1億");
}

TEST(TrillionNumber, CountsInThousandsUntilTheNextArithmetic) {
    TrillionNumber number;
    TrillionNumber::setUnitType(UNIT_SEPARATOR_THOUSAND);
    number = "12003004";
    EXPECT_EQ(number.toStringWithUnit(2), "12M3K");
    EXPECT_EQ(number.toString(), "12003004");
    // The setting is static, so it outlives number; this addition brings the ten-thousand units
    // back.
    EXPECT_EQ((TrillionNumber(20000) + 1).toStringWithUnit(2), "2万1");
}

using Counting = EngineTest;

TEST_F(Counting, RunsBothWaysAndArrivesExactly) {
    std::string shown;
    const auto count = TrillionNumberAction::create(1, 500, 200, [&](TrillionNumber n) { shown = n.toString(); });
    for (const auto& [action, end] : {std::pair(count, "200"), std::pair(count->reverse(), "500")}) {
        scene->run(action);
        wait(0.5f);
        // At 300 per second, 6 allows 0.02 s of frame error around the midpoint.
        EXPECT_NEAR(std::stoi(shown), 350, 6);
        wait(1);
        EXPECT_EQ(shown, end);
    }
}

TEST(SmartNumber, StaysNormalised) {
    // Results are renormalised: 1e6 * 0.5 is first 0.5 at power 2, then 500 at power 1. A
    // difference below zero becomes 0, and so does text with a stray letter.
    const std::tuple<SmartNumber, double, int> cases[] = {
        {SmartNumber("1234567"), 1.234567, 2}, {SmartNumber("12a"), 0, 0},
        {SmartNumber("000012"), 12, 0},        {SmartNumber(999) + 1, 1, 1},
        {SmartNumber(1000) - 999.5, 0.5, 0},   {SmartNumber(1e6) - 999500, 500, 0},
        {SmartNumber(5) - 1e6, 0, 0},          {SmartNumber(1e15) + 1000, 1, 5},
        {SmartNumber(1e9) * 0, 0, 0},          {SmartNumber(1e6) * SmartNumber(0.5), 500, 1}};
    for (const auto& [number, mantissa, exponent] : cases) {
        EXPECT_NEAR(number.getMantissa(), mantissa, 1e-9);
        EXPECT_EQ(number.getExponent(), exponent) << mantissa;
    }
    EXPECT_DOUBLE_EQ(SmartNumber(3e6) / 1500, 2000);
    // In plain doubles 0.1 + 0.2 differs from 0.3, so equality here must allow a small error.
    EXPECT_TRUE(SmartNumber(0.1) + 0.2 == 0.3 && SmartNumber(999) < 1000);
}

TEST(SmartNumber, PrintsPowersAsLetters) {
    EXPECT_EQ(SmartNumber(1.5, 5).toString(), "1500000000000000");
    EXPECT_EQ(SmartNumber(12.34, 2).toStringWithUnit(1), "12.3b");
    EXPECT_EQ(SmartNumber(12.5, 2).toStringWithUnit(2), "12b500a");
    EXPECT_EQ(SmartNumber(1, 28).toStringWithUnit(1), "1ba");
}

}  // namespace
}  // namespace dunmarrow
