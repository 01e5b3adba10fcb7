/// The desktop program from its command line to its exit status.
#pragma once

#include <functional>

#include "engine/Application.h"

namespace dunmarrow::desktop {

/// `start` is called once the engine stands, and gives the application to run in the window.
int runProgram(int argc, char** argv, const std::function<engine::Application&()>& start);

}  // namespace dunmarrow::desktop
