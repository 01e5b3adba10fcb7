/// Where a host with a Java platform side enters the game.
#pragma once

#include "engine/Application.h"

namespace dunmarrow::jni {

/// Gives the application to launch; the bridge was connected to Java when the library was loaded. To be called once
/// the engine stands.
engine::Application& startApplication();

}  // namespace dunmarrow::jni
