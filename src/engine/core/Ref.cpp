#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed: process-wide objects may still let nodes go while the process ends.
std::vector<Ref<RefCounted>>& frameObjects() {
    static auto* objects = new std::vector<Ref<RefCounted>>;
    return *objects;
}

}  // namespace

void RefCounted::release() {
    if (count_ > 1) {
        --count_;
        return;
    }
    // The count stays at 1, so a reference taken and dropped by a destructor does not delete again.
    life_.reset();
    delete this;
}

std::weak_ptr<void> RefCounted::lifeToken() {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

void keepForThisFrame(RefCounted* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    auto& objects = frameObjects();
    while (!objects.empty()) {
        // Out of the list first: its destructor may add to it.
        const Ref<RefCounted> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
