/*
 * Hands tasks to the engine's scheduler, and drops them while no engine exists.
 */
#include "platform/SoleListener.h"

#include "engine/Engine.h"

namespace dunmarrow {

void postToMainThread(std::function<void()> task) {
    if (engine::Engine::exists()) engine::scheduler().performOnMainThread(std::move(task));
}

}  // namespace dunmarrow
