/// The bridge's platform side as a Java class. The class is found once, where the game's classes can be seen; a
/// thread that the game started stays attached to the virtual machine until it ends.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include <jni.h>

#include "platform/PlatformSide.h"

namespace dunmarrow::jni {

class JavaPlatform : public PlatformSide {
public:
    /// While it lives, it is the platform side. To be made where Java's class loader of the game is in force: in
    /// JNI_OnLoad, or in a native method that Java called. Elsewhere the class is not found and every call gives its
    /// default.
    explicit JavaPlatform(JNIEnv* env);
    ~JavaPlatform() override;

    /// From any thread. A method that throws counts as missing.
    std::optional<PlatformValue> call(const PlatformCall& call) override;
    bool registerNatives(NativeGroup group) override;

private:
    /// Null when the class has no such method. Method ids hold as long as the class does.
    jmethodID methodOf(JNIEnv* env, const PlatformCall& call);

    JavaVM* machine_ = nullptr;
    /// A global reference, kept to the end of the process: the machine may be gone before this is.
    jclass class_ = nullptr;
    jmethodID getInstance_ = nullptr;
    std::mutex methodsMutex_;
    std::map<std::string, jmethodID> methods_;
};

}  // namespace dunmarrow::jni
