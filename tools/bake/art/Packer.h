/// Finds each picture its place in a sheet.
#pragma once

#include <optional>

#include "art/Image.h"

namespace bake {

inline constexpr int maxSheetWidth = 2048;
inline constexpr int maxSheetHeight = 4096;

/// Moves the boxes apart, into as small a sheet as it can find. Gives that sheet, or nothing when they do not fit.
std::optional<Box> pack(std::vector<Box>& boxes);

}  // namespace bake
