/// Reads the XML property list that says where the frames lie on a sheet.
#pragma once

#include <functional>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

/// The size of a picture by its name in the package or its full path, as the header tells it; none without one.
using PictureSize = std::function<std::optional<engine::Size>(const std::string& picture)>;

/// The sheet is the ".png" beside the list. A frame whose rectangle has no area or reaches outside the picture that
/// holds it, or outside its size before it was trimmed, is left out, so that the game finds it missing.
std::optional<std::vector<engine::FrameRecord>> readFrameList(const std::string& path, const PictureSize& sizeOf);

}  // namespace dunmarrow::desktop
