/// The variables in force at one place in a drawing, and the {formulas} that read them. Every value is a text.
#pragma once

#include <map>
#include <vector>

#include "art/Palette.h"

namespace bake {

class Scope {
public:
    explicit Scope(const Palette& palette) : palette_(&palette) {}

    void set(const std::string& name, std::string value) { variables_[name] = std::move(value); }

    /// Applies "a=1; b={a*2}" from left to right.
    void assign(std::string_view assignments);

    /// One scope for each round of "i=0..3; state shade=off 1, on 2". With `setsTime`, a range also runs t from 0 to 1.
    std::vector<Scope> rounds(std::string_view loops, bool setsTime) const;

    /// The text with each {formula} or {formula:02} replaced by its value.
    std::string fill(std::string_view text) const;

    bool holds(std::string_view formula) const;

    /// A variable's value. A colour's name stands for itself.
    std::string lookUp(const std::string& name) const;

    const Palette& palette() const { return *palette_; }

private:
    std::vector<Scope> roundsOfOneLoop(std::string_view loop, bool setsTime) const;

    const Palette* palette_;
    std::map<std::string, std::string> variables_;
};

/// The two sides of "name=value", trimmed.
std::pair<std::string, std::string> splitAssignment(std::string_view assignment);

}  // namespace bake
