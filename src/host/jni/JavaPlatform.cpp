/*
 * Carries calls between the game's bridge and a Java class. Outward, `call` brings the thread into
 * the machine, opens a frame for local references, fetches the Java instance, finds the method by
 * a signature made from the C++ types, and invokes it through visitors. Inward, `registerNatives`
 * ties Java's native methods to the functions here that pass events to the bridge. The class and
 * its getter are looked up in the constructor; method ids are cached behind a mutex, as calls may
 * come from several threads.
 */
#include "host/jni/JavaPlatform.h"

#include "host/jni/JavaText.h"
#include "platform/CommonFunction.h"

namespace dunmarrow::jni {
namespace {

constexpr auto classPath = "com/tamberworks/gameengine/CommonFunction";
constexpr auto getInstanceSignature = "()Lcom/tamberworks/gameengine/CommonFunction;";

/// The current thread's place in the virtual machine. A thread that was not in it is attached at its first call and
/// stays so until it ends, when it is detached.
class Attachment {
public:
    explicit Attachment(JavaVM* machine) : machine_(machine) {
        auto* slot = reinterpret_cast<void**>(&env_);
        // A thread that is already in the machine gets its `env_` here and `attached_` stays
        // false, so the destructor does not detach what this object did not attach.
        if (machine->GetEnv(slot, JNI_VERSION_1_6) == JNI_EDETACHED) {
            attached_ = machine->AttachCurrentThread(slot, nullptr) == JNI_OK;
            if (!attached_) env_ = nullptr;
        }
    }
    Attachment(const Attachment&) = delete;
    ~Attachment() {
        if (attached_) machine_->DetachCurrentThread();
    }

    JNIEnv* env() const { return env_; }

private:
    JavaVM* machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

/// Null when the thread cannot enter the machine. There is one machine to a process.
JNIEnv* envOfThisThread(JavaVM* machine) {
    // Built by a thread's first call and reused by its later ones, so `machine` counts only that
    // first time.
    thread_local const Attachment attachment(machine);
    return attachment.env();
}

/// The local references that one call makes end with it, as a thread that stays attached would pile them up.
class LocalFrame {
public:
    // A null `env` gives a false frame too, so the caller needs one check for both failures.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env && env->PushLocalFrame(mostReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        // No reference is carried out of the frame: results have been copied into C++ values by
        // then.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return pushed_; }

private:
    // Room the machine is asked to guarantee. `showAlert` needs 7: the instance and six texts.
    static constexpr int mostReferences = 16;

    JNIEnv* env_;
    bool pushed_;
};

/// Whether the last step threw, as a failed look-up does. The exception is dropped.
bool failed(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // the next step.
    const bool threw = env->ExceptionCheck();
    env->ExceptionClear();
    return threw;
}

std::string signatureOf(const PlatformCall& call) {
    // In the order of PlatformValue's alternatives
    constexpr const char* typeCodes[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;"};
    // A text and a bool with no result give "(Ljava/lang/String;Z)V".
    std::string signature = "(";
    for (const PlatformValue& argument : call.arguments) {
        signature += typeCodes[argument.index()];
    }
    return signature + ')' + typeCodes[call.fallback.index()];
}

// Fills the member of the union that matches the type code in `signatureOf`. JNI reads the union
// by the signature and does not check it, so the two must change together.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
};

/// Calls the method in the way that its result's type asks for.
struct Invocation {
    JNIEnv* env;
    jobject instance;
    jmethodID method;
    const jvalue* arguments;

    // The fallback is passed in for its type alone; these operators do not use its value.
    PlatformValue operator()(std::monostate nothing) const {
        env->CallVoidMethodA(instance, method, arguments);
        return nothing;
    }
    PlatformValue operator()(bool) const { return env->CallBooleanMethodA(instance, method, arguments) != 0; }
    PlatformValue operator()(int) const { return env->CallIntMethodA(instance, method, arguments); }
    PlatformValue operator()(std::int64_t) const { return env->CallLongMethodA(instance, method, arguments); }
    PlatformValue operator()(float) const { return env->CallFloatMethodA(instance, method, arguments); }
    PlatformValue operator()(const std::string&) const {
        const auto text = static_cast<jstring>(env->CallObjectMethodA(instance, method, arguments));
        // After a throw the reference is not to be used. Null needs no JNI call, so the exception
        // stays pending for `call` to find.
        return fromJava(env, env->ExceptionCheck() ? nullptr : text);
    }
};

void onCommonCallback(JNIEnv* env, jobject, jstring key, jstring value) {
    bridge().onCommonCallback(fromJava(env, key), fromJava(env, value));
}

// Java has a native method for each event and passes no arguments, so the event is fixed in the
// template.
template <AdEvent event>
void onInterstitial(JNIEnv*, jobject) {
    bridge().onAdsInterstitialEvent(event);
}

template <AdEvent event>
void onVideo(JNIEnv*, jobject) {
    bridge().onAdsVideoEvent(event);
}

void onNetworkConnection(JNIEnv* env, jobject, jboolean connected, jstring text) {
    bridge().onNetworkConnection(connected != 0, fromJava(env, text));
}

// Nothing checks the signature against the function: it must list the parameters that follow the
// environment and the object.
JNINativeMethod native(const char* name, auto* function, const char* signature = "()V") {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

std::vector<JNINativeMethod> nativesOf(NativeGroup group) {
    switch (group) {
        case NativeGroup::Common:
            return {native("onCommonCallback", onCommonCallback, "(Ljava/lang/String;Ljava/lang/String;)V")};
        case NativeGroup::Interstitial:
            return {native("onAdsInterstitialReady", onInterstitial<AdEvent::Ready>),
                    native("onAdsInterstitialStarted", onInterstitial<AdEvent::Started>),
                    native("onAdsInterstitialReward", onInterstitial<AdEvent::Reward>),
                    native("onAdsInterstitialClosed", onInterstitial<AdEvent::Closed>),
                    native("onAdsInterstitialFailed", onInterstitial<AdEvent::Failed>)};
        case NativeGroup::Video:
            return {native("onAdsVideoReady", onVideo<AdEvent::Ready>),
                    native("onAdsVideoStarted", onVideo<AdEvent::Started>),
                    native("onAdsVideoReward", onVideo<AdEvent::Reward>),
                    native("onAdsVideoClosed", onVideo<AdEvent::Closed>),
                    native("onAdsVideoFailed", onVideo<AdEvent::Failed>)};
        case NativeGroup::Network:
            return {native("onNetworkConnection", onNetworkConnection, "(ZLjava/lang/String;)V")};
    }
    return {};
}

}  // namespace

JavaPlatform::JavaPlatform(JNIEnv* env) {
    if (env->GetJavaVM(&machine_) == JNI_OK) {
        const jclass found = env->FindClass(classPath);
        if (!failed(env) && found) {
            // A local reference would end with the native method that made it and hold for one
            // thread only.
            class_ = static_cast<jclass>(env->NewGlobalRef(found));
            env->DeleteLocalRef(found);
            getInstance_ = env->GetStaticMethodID(class_, "getInstance", getInstanceSignature);
            if (failed(env)) getInstance_ = nullptr;
        }
    }
    // Done even if a look-up failed: `call` then gives no answer, and the bridge falls back on its
    // defaults.
    bridge().setPlatformSide(this);
}

JavaPlatform::~JavaPlatform() {
    bridge().setPlatformSide(nullptr);
}

std::optional<PlatformValue> JavaPlatform::call(const PlatformCall& call) {
    // Found last in the constructor, so this being set means that the machine and the class are
    // there as well.
    if (!getInstance_) return std::nullopt;
    JNIEnv* env = envOfThisThread(machine_);
    const LocalFrame frame(env);
    if (!frame) return std::nullopt;
    const jobject instance = env->CallStaticObjectMethod(class_, getInstance_);
    // `failed` runs first, so that no exception is pending when the method is looked up.
    const jmethodID method = failed(env) || !instance ? nullptr : methodOf(env, call);
    if (!method) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const PlatformValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{env}, argument));
        if (failed(env)) return std::nullopt;
    }
    const PlatformValue result = std::visit(Invocation{env, instance, method, arguments.data()}, call.fallback);
    return failed(env) ? std::nullopt : std::optional(result);
}

jmethodID JavaPlatform::methodOf(JNIEnv* env, const PlatformCall& call) {
    const std::string name(call.method), signature = signatureOf(call);
    const std::lock_guard lock(methodsMutex_);
    // The signature is part of the key, so overloads get entries of their own. A miss is kept as
    // null and not looked up again. The lock is held until the entry is filled, or another thread
    // could take the fresh null for a miss.
    const auto [method, isNew] = methods_.try_emplace(name + signature, nullptr);
    if (isNew) {
        method->second = env->GetMethodID(class_, name.c_str(), signature.c_str());
        if (failed(env)) method->second = nullptr;
    }
    return method->second;
}

bool JavaPlatform::registerNatives(NativeGroup group) {
    JNIEnv* env = class_ ? envOfThisThread(machine_) : nullptr;
    if (!env) return false;
    const auto natives = nativesOf(group);
    const jint status = env->RegisterNatives(class_, natives.data(), natives.size());
    // `failed` comes first so that the exception is cleared whatever the status. It is thrown, for
    // one, when the class lacks a native method of the group.
    return !failed(env) && status >= 0;
}

}  // namespace dunmarrow::jni
