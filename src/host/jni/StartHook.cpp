#include "host/jni/StartHook.h"

#include "app/GameApplication.h"
#include "host/jni/JavaPlatform.h"

// System.loadLibrary runs this with the class loader of the game's own classes, which a thread that the game starts
// itself would not find: the bridge takes its class here, once.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    static const dunmarrow::jni::JavaPlatform platform(env);
    return JNI_VERSION_1_6;
}

namespace dunmarrow::jni {

engine::Application& startApplication() {
    return dunmarrow::startApplication();
}

}  // namespace dunmarrow::jni
