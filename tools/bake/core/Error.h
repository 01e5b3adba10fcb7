/// A fault in the content. It ends the bake, and its message starts with the place to look at.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
    Error(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

}  // namespace bake
