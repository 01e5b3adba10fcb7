/*
 * Holds the variables that a drawing's formulas see, and expands loops and braces with them. A
 * loop copies the scope for each round, so rounds cannot affect one another or the scope they came
 * from. Values pass through fill before they are stored, which replaces each brace by the result
 * of evaluate, so variables hold finished text and not formulas.
 */
#include "art/Scope.h"

#include <algorithm>
#include <cmath>

#include "art/Formula.h"
#include "core/Error.h"
#include "core/Strings.h"

namespace bake {

std::pair<std::string, std::string> splitAssignment(std::string_view assignment) {
    // The first sign divides, so the value may contain others: "a=b==c" gives "a" and "b==c".
    const auto sign = assignment.find('=');
    if (sign == assignment.npos) throw Error("\"" + std::string(assignment) + "\" should read name=value");
    return {std::string(trim(assignment.substr(0, sign))), std::string(trim(assignment.substr(sign + 1)))};
}

void Scope::assign(std::string_view assignments) {
    // Assignments take effect from left to right, so each may use the names set before it.
    for (const std::string& assignment : split(assignments, ';')) {
        const auto [name, value] = splitAssignment(assignment);
        set(name, fill(value));
    }
}

std::vector<Scope> Scope::rounds(std::string_view loops, bool setsTime) const {
    std::vector<Scope> scopes{*this};
    for (const std::string& loop : split(loops, ';')) {
        std::vector<Scope> inner;
        for (const Scope& outer : scopes) {
            // Later loops run inside earlier ones: "i=1..2; j=1..3" gives six scopes, with j
            // changing fastest. As each loop is expanded in the outer round's scope, its bounds
            // may depend on the outer variables.
            std::ranges::move(outer.roundsOfOneLoop(loop, setsTime), std::back_inserter(inner));
        }
        scopes = std::move(inner);
    }
    return scopes;
}

std::vector<Scope> Scope::roundsOfOneLoop(std::string_view loop, bool setsTime) const {
    const auto [variables, pattern] = splitAssignment(loop);
    // Filled before it is taken apart, so a variable may supply a bound or a whole list.
    const std::string values = fill(pattern);
    std::vector<Scope> scopes;
    if (const auto dots = values.find(".."); dots != values.npos) {
        const double first = toNumber(trim(values.substr(0, dots)));
        const double last = toNumber(trim(values.substr(dots + 2)));
        // Counts up by one and includes the last value if it is hit: 1..3 gives three rounds, with
        // t at 0, 0.5 and 1. A range that runs backwards gives none.
        for (double value = first; value <= last; ++value) {
            Scope& scope = scopes.emplace_back(*this);
            // A range of one value gets 0, which avoids dividing by zero. Being set first, t gives
            // way to a loop variable of the same name.
            if (setsTime) scope.set("t", toText(last > first ? (value - first) / (last - first) : 0));
            scope.set(variables, toText(value));
        }
        return scopes;
    }
    const auto names = split(variables);
    for (const std::string& row : split(values, ',')) {
        // A single variable takes the whole row, while several share out its words: "x y=0 0, 8 4"
        // gives x=0, y=0 and then x=8, y=4. Lists leave t alone.
        const auto cells = names.size() == 1 ? std::vector{row} : split(row);
        if (cells.size() != names.size()) throw Error("\"" + row + "\" does not match \"" + variables + "\"");
        Scope& scope = scopes.emplace_back(*this);
        for (std::size_t column = 0; column < names.size(); ++column) {
            scope.set(names[column], cells[column]);
        }
    }
    return scopes;
}

std::string Scope::fill(std::string_view text) const {
    std::string filled;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw Error("a { is never closed in \"" + std::string(text) + "\"");
        filled.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), *this));
        // Moves past the brace, so the result just inserted is not searched for braces again.
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

bool Scope::holds(std::string_view formula) const {
    // The whole text is a formula, so braces are optional here; any present are replaced first.
    return isTrue(evaluate(fill(formula), *this));
}

std::string Scope::lookUp(const std::string& name) const {
    // Variables hide colours of the same name. A colour yields its own name, not its hex value.
    if (const auto variable = variables_.find(name); variable != variables_.end()) return variable->second;
    if (palette_->has(name)) return name;
    throw Error("\"" + name + "\" is neither a variable nor a colour");
}

}  // namespace bake
