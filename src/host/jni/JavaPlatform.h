/// The bridge's platform side as a Java class. Nothing is cached: class, instance and method are found on every call.
#pragma once

#include <jni.h>

#include "platform/PlatformSide.h"

namespace dunmarrow::jni {

class JavaPlatform : public PlatformSide {
public:
    /// While it lives, it is the platform side.
    explicit JavaPlatform(JavaVM* machine);
    ~JavaPlatform() override;

    /// From any thread. A method that throws counts as missing.
    std::optional<PlatformValue> call(const PlatformCall& call) override;
    bool registerNatives(NativeGroup group) override;

private:
    JavaVM* machine_;
};

}  // namespace dunmarrow::jni
