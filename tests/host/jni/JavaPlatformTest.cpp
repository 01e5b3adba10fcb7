#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/jni/JavaPlatform.h"
#include "platform/CommonFunction.h"

/// The virtual machine uses segmentation faults for its own ends, and never frees its memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace dunmarrow {
namespace {

/// A real virtual machine that checks every use of JNI. Whatever it has to say fails the test. The game's classes are
/// not on its class path, so only their own class loader finds them.
class Java : public testing::Test {
protected:
    Java() {
        testing::internal::CaptureStdout();
        std::string check = "-Xcheck:jni", path = "-Djava.class.path=" DUNMARROW_JAVA_LOADER_CLASSES;
        // Its figures would go to a file in /tmp, whatever TMPDIR says, and outlast the test.
        std::string noFigures = "-XX:-UsePerfData";
        JavaVMOption options[] = {{check.data()}, {path.data()}, {noFigures.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* machine = nullptr;
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK) env_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(env_);
        startFromJava();
        ASSERT_TRUE(platform_);
    }
    void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); }

    /// As when the game's library is loaded: in a native method of a class of the game's class loader.
    void startFromJava() {
        const jclass loader = env_->FindClass("AppLoader");
        ASSERT_TRUE(loader);
        const jmethodID load =
            env_->GetStaticMethodID(loader, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
        const auto launcher = static_cast<jclass>(
            env_->CallStaticObjectMethod(loader, load, env_->NewStringUTF(DUNMARROW_JAVA_APP_CLASSES),
                                         env_->NewStringUTF("com.tamberworks.gameengine.Launcher")));
        ASSERT_FALSE(env_->ExceptionCheck());
        const JNINativeMethod start{
            const_cast<char*>("start"), const_cast<char*>("()V"),
            reinterpret_cast<void*>(+[](JNIEnv* env, jclass) { starting->platform_.emplace(env); })};
        ASSERT_EQ(env_->RegisterNatives(launcher, &start, 1), JNI_OK);
        starting = this;
        env_->CallStaticVoidMethod(launcher, env_->GetStaticMethodID(launcher, "start", "()V"));
        ASSERT_FALSE(env_->ExceptionCheck());
    }

    JNIEnv* env_ = nullptr;
    std::optional<jni::JavaPlatform> platform_;

private:
    static inline Java* starting = nullptr;
};

TEST_F(Java, TakesArgumentsOfEveryKind) {
    bridge().scheduleNotification("天気😀", "", 8, -20, true, 0);
    bridge().createAdmobBanner(1, "u", {0.5f, 2, 3, 4, 5, 6, 7, 8});
    bridge().showAlert("a", "b", "c", "d", "e", "f");
    EXPECT_EQ(bridge().getScheduledNotifications(),
              "[天気😀, , 8, -20, true, 0][1, u, 0.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0][a, b, c, d, e, f]");
}

TEST_F(Java, GivesResultsOfEveryKindOnAnyThread) {
    EXPECT_FALSE(bridge().isAppInstalled("other"));
    EXPECT_EQ(bridge().getMemorySize(), -4096);
    EXPECT_EQ(bridge().getIDFA(), "天気😀é\uFFFD");
    std::thread([] { EXPECT_EQ(bridge().getCurrentTime(), 5'000'000'000); }).join();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(bridge().isAppInstalled("天気😀é"));
    }
}

TEST_F(Java, AMethodThatIsMissingOrThrowsGivesTheDefault) {
    EXPECT_EQ(bridge().getPackageName(), "");
    EXPECT_EQ(bridge().getModelName(), "");
    EXPECT_EQ(bridge().getOSVersion(), "");
    EXPECT_FALSE(bridge().isTablet());
    EXPECT_TRUE(bridge().registerNotification());
    EXPECT_EQ(bridge().getMemorySize(), -4096);
}

TEST_F(Java, AnswersAThreadThatTheGameStartedWhichStaysInTheMachineUntilItEnds) {
    std::string name;
    std::thread([&name] {
        name = bridge().getCountryCode();
        EXPECT_EQ(bridge().getMemorySize(), -4096);
        EXPECT_EQ(bridge().getCountryCode(), name) << "attached once";
        EXPECT_TRUE(bridge().isNotificationScheduled(name));
    }).join();
    ASSERT_THAT(name, testing::StartsWith("Thread-"));
    EXPECT_FALSE(bridge().isNotificationScheduled(name)) << "detached at its end";
}

std::string heard;
const std::thread::id mainThread = std::this_thread::get_id();

template <char mark>
void hear() {
    heard += std::this_thread::get_id() == mainThread ? '?' : mark;
}

TEST_F(Java, CallsTheNativesFromItsOwnThread) {
    using Text = const std::string&;
    bridge().setAdsVideoCallback(hear<'1'>, hear<'2'>, hear<'3'>, nullptr, hear<'5'>);
    bridge().setAdsInterstitialCallback({}, {}, {}, {}, {});
    bridge().setCommonCallback([](Text key, Text value) { heard += key + '=' + value + ';'; });
    bridge().setNetworkCallback([](bool connected, Text text) { heard += connected ? text : "offline"; });
    bridge().showAnyThinkVideo();
    EXPECT_EQ(heard, "1235鍵😀=;url");
    EXPECT_EQ(bridge().getScheduledNotifications(), "[video, true][interstitial, false][common, true][network, true]");
}

/// Started on a thread without Java, where only the system class loader is in force.
struct JavaWithoutTheClass : Java {
    void SetUp() override {
        ASSERT_TRUE(env_);
        platform_.emplace(env_);
    }
};

TEST_F(JavaWithoutTheClass, GivesTheDefaults) {
    bridge().setCommonCallback(nullptr);
    EXPECT_EQ(bridge().getCurrentTime(), 0);
    EXPECT_EQ(bridge().getADID(), "");
    EXPECT_FALSE(bridge().isAppInstalled("天気😀é"));
    EXPECT_TRUE(bridge().checkNotificationPermission());
}

}  // namespace
}  // namespace dunmarrow
