/// Reads the XML property list that says where the frames lie on a sheet.
#pragma once

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

/// The frames as the list gives them, with numbers of any int. The engine leaves out those that no picture holds.
std::optional<std::vector<engine::FrameRecord>> readFrameList(const std::string& path);

}  // namespace dunmarrow::desktop
