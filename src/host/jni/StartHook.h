/// Where a host with a Java platform side enters the game.
#pragma once

#include <jni.h>

#include "engine/Application.h"

namespace dunmarrow::jni {

/// Connects the bridge to Java and gives the application to launch. To be called once the engine stands.
engine::Application& startApplication(JNIEnv* env);

}  // namespace dunmarrow::jni
