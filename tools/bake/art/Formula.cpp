/*
 * Computes the formulas that stand in braces in the drawings, and gives the result as text.
 * Reading goes from choice through binary down to primary, and each step takes what it has
 * understood off the front of the remaining text. There is no syntax tree, so values are worked
 * out at once, even in a branch that is not chosen. Names are looked up in the scope, which also
 * supplies the palette for mixing colours.
 */
#include "art/Formula.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "art/Scope.h"
#include "core/Error.h"
#include "core/Strings.h"

namespace bake {
namespace {

/// A number keeps its full precision until it leaves the formula.
class Value {
public:
    // Both constructors convert implicitly, so that the operators and functions can simply return
    // a double or a string.
    Value(double number) : number_(number) {}
    // The number is parsed before the text is moved away, which holds because number_ is declared
    // before text_.
    Value(std::string text) : number_(parseNumber(text)), text_(std::move(text)) {}

    double number() const { return number_ ? *number_ : toNumber(*text_); }
    // Prefers the text as it was written, so a variable holding "007" passes through unchanged.
    std::string text() const { return text_ ? *text_ : toText(*number_); }
    // A text that reads as a number is judged as one, so "0" is false. Any other text is true
    // unless it is empty.
    bool truth() const { return number_ ? *number_ != 0 : !text_->empty(); }
    // Numbers are compared by value, so "1.0" equals "1". A number never equals a text that is
    // none.
    bool operator==(const Value& other) const { return number_ ? number_ == other.number_ : text_ == other.text_; }

private:
    std::optional<double> number_;
    std::optional<std::string> text_;
};

using Operand = const Value&;
using Numbers = const std::vector<double>&;

// Rounds down and not towards zero, so negative values wrap as well: -1 with a period of 5 gives
// 4, where fmod would give -1.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

/// From 0 up to 1, and always the same for the same seed.
double scatter(double seed) {
    // Seeds count to a thousandth, so 1.0001 and 1.0002 give the same result. The standard lays
    // down what seed_seq generates, so the pictures do not depend on the library in use.
    std::seed_seq sequence{std::lround(seed * 1000)};
    std::uint32_t bits = 0;
    sequence.generate(&bits, &bits + 1);
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6d;
    // Dividing 32 bits by two to the 32nd keeps the result below 1.
    return (bits ^ (bits >> 13)) / 0x1p32;
}

struct Operator {
    std::string_view symbol;
    // The higher number binds more tightly.
    int precedence;
    double (*apply)(Operand, Operand);
};

// XML forbids "<" and "&" in attributes, hence the words. A symbol comes before any that it starts with.
constexpr Operator operators[] = {
    {"or", 1, [](Operand a, Operand b) -> double { return a.truth() || b.truth(); }},
    {"and", 2, [](Operand a, Operand b) -> double { return a.truth() && b.truth(); }},
    {"==", 3, [](Operand a, Operand b) -> double { return a == b; }},
    {"!=", 3, [](Operand a, Operand b) -> double { return a != b; }},
    {">=", 3, [](Operand a, Operand b) -> double { return a.number() >= b.number(); }},
    {">", 3, [](Operand a, Operand b) -> double { return a.number() > b.number(); }},
    {"le", 3, [](Operand a, Operand b) -> double { return a.number() <= b.number(); }},
    {"lt", 3, [](Operand a, Operand b) -> double { return a.number() < b.number(); }},
    {"+", 4, [](Operand a, Operand b) { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) { return a.number() / b.number(); }},
    {"%", 5, [](Operand a, Operand b) { return wrap(a.number(), b.number()); }},
};

struct Function {
    std::string_view name;
    // Part of the match, which is how "rand" can stand in the table twice.
    std::size_t argumentCount;
    double (*apply)(Numbers);
};

constexpr double degree = std::numbers::pi / 180;

// Angles are in degrees. The rest mostly shape a share from 0 to 1: ease(0.5) is 0.75, and bump
// rises from 0 to 1 at the middle and falls back to 0. The longer rand takes the seed first and
// then the two ends of its range.
constexpr Function functions[] = {
    {"sin", 1, [](Numbers n) { return std::sin(n[0] * degree); }},
    {"cos", 1, [](Numbers n) { return std::cos(n[0] * degree); }},
    {"abs", 1, [](Numbers n) { return std::abs(n[0]); }},
    {"floor", 1, [](Numbers n) { return std::floor(n[0]); }},
    {"round", 1, [](Numbers n) { return std::round(n[0]); }},
    {"sqrt", 1, [](Numbers n) { return std::sqrt(n[0]); }},
    {"pow", 2, [](Numbers n) { return std::pow(n[0], n[1]); }},
    {"min", 2, [](Numbers n) { return std::min(n[0], n[1]); }},
    {"max", 2, [](Numbers n) { return std::max(n[0], n[1]); }},
    {"clamp", 3, [](Numbers n) { return std::min(std::max(n[0], n[1]), n[2]); }},
    {"lerp", 3, [](Numbers n) { return std::lerp(n[0], n[1], n[2]); }},
    {"ease", 1, [](Numbers n) { return 1 - (1 - n[0]) * (1 - n[0]); }},
    {"bump", 1, [](Numbers n) { return std::sin(n[0] * std::numbers::pi); }},
    {"rand", 1, [](Numbers n) { return scatter(n[0]); }},
    {"rand", 3, [](Numbers n) { return std::lerp(n[1], n[2], scatter(n[0])); }},
};

/// Evaluates while it reads, by precedence climbing.
class Evaluator {
public:
    Evaluator(std::string_view formula, const Scope& scope) : rest_(formula), scope_(scope) {}

    std::string whole() {
        std::string text = choice().text();
        // A colon after the value asks for leading zeros: "7:3" gives "007". A choice has taken
        // its own colon by then, so another one after it can only mean this.
        if (accept(":")) {
            const auto digits = static_cast<std::size_t>(primary().number());
            if (text.size() < digits) text.insert(0, digits - text.size(), '0');
        }
        if (!trim(rest_).empty()) throw Error("cannot read \"" + std::string(rest_) + "\"");
        return text;
    }

private:
    // Each branch is a choice itself, so conditions can be chained. Both are evaluated whatever
    // the condition says, and an unknown name fails in either.
    Value choice() {
        Value condition = binary(1);
        if (!accept("?")) return condition;
        const Value ifTrue = choice();
        expect(":");
        const Value ifFalse = choice();
        return condition.truth() ? ifTrue : ifFalse;
    }

    Value binary(int lowestPrecedence) {
        Value left = primary();
        while (const Operator* next = acceptOperator(lowestPrecedence)) {
            // Asking for one level more on the right makes equal operators group from the left: 10
            // - 4 - 3 is 3. A tighter one is still taken in, so 2 + 3 * 4 reads 3 * 4 first and
            // gives 14.
            left = next->apply(left, binary(next->precedence + 1));
        }
        return left;
    }

    Value primary() {
        // A sign applies to the next primary alone and so comes before any operator.
        if (accept("-")) return -primary().number();
        if (accept("!")) return static_cast<double>(!primary().truth());
        // The inner value is an argument and is read before closedBy runs, which is why the
        // closing symbol is looked for after it.
        if (accept("(")) return closedBy(")", choice());
        if (accept("'")) return closedBy("'", takeWhile([](char c) { return c != '\''; }));
        // The failed attempts above have already trimmed the blanks, so the digits or the name
        // must start right here.
        const std::string digits = takeWhile([](char c) { return std::isdigit(c) || c == '.'; });
        if (!digits.empty()) return toNumber(digits);
        const std::string name = takeWhile([](char c) { return std::isalnum(c) || c == '_'; });
        if (name.empty()) throw Error("a value is missing");
        return accept("(") ? call(name, arguments()) : Value(scope_.lookUp(name));
    }

    // At least one value is needed, so empty brackets end in an error.
    std::vector<Value> arguments() {
        std::vector<Value> values;
        do {
            values.push_back(choice());
        } while (accept(","));
        expect(")");
        return values;
    }

    Value call(const std::string& name, const std::vector<Value>& values) const {
        if (name == "pick" && values.size() > 1) {
            // The index is rounded down and wraps around the choices: with three of them, 4 picks
            // the second and -1 the last.
            return values.at(1 + static_cast<std::size_t>(wrap(std::floor(values[0].number()), values.size() - 1)));
        }
        if (name == "mix" && values.size() == 3) {
            const Palette& palette = scope_.palette();
            // Like pick, this stands apart from the table, whose functions know only numbers,
            // while colours go in and come out as text.
            return palette.parse(values[0].text()).mixedWith(palette.parse(values[1].text()), values[2].number()).hex();
        }
        for (const Function& function : functions) {
            if (function.name != name || function.argumentCount != values.size()) continue;
            std::vector<double> numbers;
            // Texts are turned into numbers only now, when a function of this name and count has
            // been found.
            std::ranges::transform(values, std::back_inserter(numbers), &Value::number);
            return function.apply(numbers);
        }
        throw Error("there is no function " + name + " of " + std::to_string(values.size()) + " arguments");
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : operators) {
            // The precedence is tested first, so an operator that binds too loosely stays unread
            // for the caller further out.
            if (candidate.precedence >= lowestPrecedence && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    // Trims leading blanks even when the symbol does not follow, and takes nothing else in that
    // case.
    bool accept(std::string_view symbol) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) throw Error("a " + std::string(symbol) + " is missing");
    }

    Value closedBy(std::string_view symbol, Value value) {
        expect(symbol);
        return value;
    }

    std::string takeWhile(bool (*belongs)(char)) {
        // Does not trim, so blanks within quotes are kept. The result may be empty, which primary
        // uses to tell what comes next.
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

std::string evaluate(std::string_view formula, const Scope& scope) {
    try {
        return Evaluator(formula, scope).whole();
    } catch (const Error& error) {
        // Puts the whole formula in front of the message, since the inner error knows only the
        // spot where reading stopped.
        throw Error("{" + std::string(formula) + "}", error.what());
    }
}

// Judges a finished value by the same rule as "?" and "!", without evaluating it as a formula.
bool isTrue(std::string_view value) {
    return Value(std::string(value)).truth();
}

}  // namespace bake
