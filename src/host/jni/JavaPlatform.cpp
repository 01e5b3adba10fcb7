#include "host/jni/JavaPlatform.h"

#include "host/jni/JavaText.h"
#include "platform/CommonFunction.h"

namespace dunmarrow::jni {
namespace {

constexpr auto classPath = "com/tamberworks/gameengine/CommonFunction";
constexpr auto getInstanceSignature = "()Lcom/tamberworks/gameengine/CommonFunction;";

/// A thread's stay in the virtual machine. The local references that it made end with it.
class Visit {
public:
    explicit Visit(JavaVM* machine) : machine_(machine) {
        auto* slot = reinterpret_cast<void**>(&env_);
        if (machine->GetEnv(slot, JNI_VERSION_1_6) == JNI_EDETACHED) {
            attached_ = machine->AttachCurrentThread(slot, nullptr) == JNI_OK;
        }
        framed_ = env_ && env_->PushLocalFrame(mostReferences) == JNI_OK;
    }
    Visit(const Visit&) = delete;
    ~Visit() {
        if (framed_) env_->PopLocalFrame(nullptr);
        if (attached_) machine_->DetachCurrentThread();
    }

    JNIEnv* env() const { return env_; }

    /// Whether the last step threw, as a failed look-up does. The exception is dropped.
    bool failed() const {
        const bool threw = env_->ExceptionCheck();
        env_->ExceptionClear();
        return threw;
    }

    jclass findPlatformClass() const {
        if (!framed_) return nullptr;
        const jclass type = env_->FindClass(classPath);
        return failed() ? nullptr : type;
    }

    jobject getJavaInstance(jclass type) const {
        const jmethodID accessor = env_->GetStaticMethodID(type, "getInstance", getInstanceSignature);
        if (failed()) return nullptr;
        const jobject instance = env_->CallStaticObjectMethod(type, accessor);
        return failed() ? nullptr : instance;
    }

private:
    static constexpr int mostReferences = 16;

    JavaVM* machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
    bool framed_ = false;
};

std::string signatureOf(const PlatformCall& call) {
    // In the order of PlatformValue's alternatives
    constexpr const char* typeCodes[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const PlatformValue& argument : call.arguments) {
        signature += typeCodes[argument.index()];
    }
    return signature + ')' + typeCodes[call.fallback.index()];
}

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
        return fromJava(env, env->ExceptionCheck() ? nullptr : text);
    }
};

void onCommonCallback(JNIEnv* env, jobject, jstring key, jstring value) {
    bridge().onCommonCallback(fromJava(env, key), fromJava(env, value));
}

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

JavaPlatform::JavaPlatform(JavaVM* machine) : machine_(machine) {
    bridge().setPlatformSide(this);
}

JavaPlatform::~JavaPlatform() {
    bridge().setPlatformSide(nullptr);
}

std::optional<PlatformValue> JavaPlatform::call(const PlatformCall& call) {
    const Visit visit(machine_);
    const jclass type = visit.findPlatformClass();
    const jobject instance = type ? visit.getJavaInstance(type) : nullptr;
    if (!instance) return std::nullopt;
    const jmethodID method =
        visit.env()->GetMethodID(type, std::string(call.method).c_str(), signatureOf(call).c_str());
    if (visit.failed()) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const PlatformValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{visit.env()}, argument));
        if (visit.failed()) return std::nullopt;
    }
    const PlatformValue result = std::visit(Invocation{visit.env(), instance, method, arguments.data()}, call.fallback);
    return visit.failed() ? std::nullopt : std::optional(result);
}

bool JavaPlatform::registerNatives(NativeGroup group) {
    const Visit visit(machine_);
    const jclass type = visit.findPlatformClass();
    if (!type) return false;
    const auto natives = nativesOf(group);
    const jint status = visit.env()->RegisterNatives(type, natives.data(), natives.size());
    return !visit.failed() && status >= 0;
}

}  // namespace dunmarrow::jni
