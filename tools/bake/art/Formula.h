/// The little arithmetic language between the braces of a drawing; docs/content.md describes it.
#pragma once

#include <string>
#include <string_view>

namespace bake {

class Scope;

std::string evaluate(std::string_view formula, const Scope& scope);

/// Everything but the empty text and zero.
bool isTrue(std::string_view value);

}  // namespace bake
