#include "host/jni/StartHook.h"

#include "app/GameApplication.h"
#include "host/jni/JavaPlatform.h"

namespace dunmarrow::jni {

engine::Application& startApplication(JNIEnv* env) {
    JavaVM* machine = nullptr;
    if (env->GetJavaVM(&machine) == JNI_OK) static JavaPlatform platform(machine);
    return dunmarrow::startApplication();
}

}  // namespace dunmarrow::jni
