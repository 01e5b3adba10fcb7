/*
 * Runs the whole desktop game through the driver's text commands and checks what a player would
 * see, what is stored and what reaches the computer around it. A Device keeps its saved data from
 * one launch to the next, so some tests close the game and look at what the next launch finds.
 * What a launch prints comes back as a string, which is how results leave the game. Where the game
 * needs a partner, such as a picture server or a message bus, the test starts a private one.
 */
#include <filesystem>
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "drive/board/BoardPlay.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/SoundNames.h"
#include "framework/storage/DataManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "platform/CommonFunction.h"
#include "platform/ads/AdsManager.h"
#include "support/Device.h"
#include "support/Eventually.h"
#include "support/Pictures.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The profile has to be chosen before the launch that uses it.
constexpr auto toTitle = "profile graduate\nlaunch\nuntil scene title\nwait 1";
// The waits let the pop-up settle before the tap and go away after it, so that the next command
// does not meet the old one.
constexpr auto tapYes = "until button Platform/btn_yes_off.png\nwait 1\ntap Platform/btn_yes_off.png\nwait 1";

// Goes straight to the stage, without the menus, and returns once a turn can be played.
void enterStage(TestSession& session) {
    GameManager::getInstance()->goToScene(GameScene::create(), true);
    session.drive("until turn");
}

/// Stops a server on loopback however the test ends, so that its thread can be waited for.
struct Stopping {
    httplib::Server& server;
    ~Stopping() { server.stop(); }
};

int countSockets() {
    int count = 0;
    for (const auto& file : fs::directory_iterator("/proc/self/fd")) {
        // A descriptor may be closed between being listed and being looked at. With an error code
        // that counts as no socket instead of throwing.
        std::error_code closedMeanwhile;
        count += file.is_socket(closedMeanwhile);
    }
    return count;
}

TEST(Consent, HoldsTheSplashUntilItIsAnsweredAndIsNotAskedAgain) {
    Device device;
    // The long wait shows that the question stays until it is answered; its text is then read from
    // what `texts` printed.
    const std::string asked = device.drive("launch\nwait 30\ntexts\ntap Platform/btn_no_off.png\nuntil scene title");
    EXPECT_THAT(asked, HasSubstr("sends nothing"));
    device.live([](TestSession& session) {
        session.drive("launch\nuntil scene title");
        // 0 is the stored refusal, and -1 would mean that no answer was kept.
        EXPECT_EQ(store().getInt("KEY_USER_CONSENT", -1), 0);
    });
}

using Desktop = GameTest;

TEST_F(Desktop, TalksToNobodyAndKeepsNoGameValueAsDigits) {
    // Counted before the launch, so that a connection the game opens and keeps makes the later
    // count larger.
    const int sockets = countSockets();
    drive(toTitle);
    enterStage(session);
    Game::getInstance()->loadCrossPromotion();
    drive("background\nforeground\nbackground\nclock 200000\nforeground\nwait 1");
    EXPECT_EQ(countSockets(), sockets);
    EXPECT_THAT(drive::tappableButtons("Platform/btn_yes_off.png"), testing::IsEmpty()) << "a promotion without a page";
    EXPECT_FALSE(AdsManager::getInstance()->isVideoReady());

    for (const auto& [key, value] : store().values()) {
        // These keys are allowed plain numbers: the answer on consent and the count of promotions.
        if (key == "KEY_USER_CONSENT" || key.starts_with("KEY_SOCIAL_MEDIA")) continue;
        // The pattern has to match the whole value, so "31" would fail and "a31" would not.
        EXPECT_THAT(value, testing::Not(testing::MatchesRegex("-?[0-9.]+"))) << key;
    }
}

TEST_F(Desktop, APromotionWithoutAPageUsesUpNoneOfItsShowings) {
    drive(toTitle);
    for (int day = 0; day < 4; ++day) {
        drive("background\nclock 400000\nforeground\nwait 1");
        EXPECT_THAT(drive::tappableButtons("Platform/btn_yes_off.png"), testing::IsEmpty()) << day;
    }
    // A showing that was counted would have left this key behind. OpensLinksOrSaysWhyNot shows it
    // being written.
    EXPECT_FALSE(store().find("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT"));
}

TEST_F(Desktop, APromotedAppShowsOnlyWithAPictureOfAPicturesSize) {
    drive(toTitle);
    const std::string shot = files().writablePath("shot.png");
    drive("shot " + shot);
    // A screenshot of the game serves as a picture that is certain to be a real PNG.
    const std::string picture = readFile(shot);
    // Raised on the server's thread and read on the test's, hence atomic.
    std::atomic<int> served = 0;
    httplib::Server server;
    // Bytes after the end of a picture are never read, so they make it large without spoiling it.
    server.Get(R"(/padded/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(picture + std::string(std::stoul(request.matches[1]), '\0'), "image/png");
        ++served;
    });
    server.Get(R"(/claiming/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        const auto side = static_cast<std::uint32_t>(std::stoul(request.matches[1]));
        response.set_content(withClaimedSize(picture, side, side), "image/png");
        ++served;
    });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread thread([&] { server.listen_after_bind(); });
    // Declared after the thread and so destroyed before it: stop() ends the listening, and only
    // then can the thread's destructor finish its wait.
    const Stopping stopping{server};
    // Hands the manager a made-up reply that names a picture on the loopback server, then waits
    // until the server has handled the request. That keeps successive pictures in order. No engine
    // step is made while waiting, and `served` rises before the reply is sent, so the game still
    // needs steps afterwards to take the picture in.
    const auto promote = [&](const std::string& picturePath) {
        const int before = served;
        AdsManager::getInstance()->onCrossPromotionAdsHttpRequestCompleted(
            {200, format(R"({"App1": {"img": "%s/%s", "URL": "https://app.example"}})", address, picturePath)});
        while (served == before) {
            std::this_thread::sleep_for(10ms);
        }
    };
    // A later pop-up covers an earlier one, so its close button is counted whether it can be tapped or not.
    const auto popUps = [] {
        int count = 0;
        drive::forEachShownNode([&count](engine::Node& node) {
            const auto* button = dynamic_cast<engine::Button*>(&node);
            count += button && button->getNormalName() == "Ads/btn_close_off.png";
        });
        return count;
    };

    AdsManager::getInstance()->initCrossPromotionAd();
    // A picture whose header claims more than any texture takes, or more pixels than the game spends memory on, is
    // refused before it is read, as missing.
    for (const char* side : {"1000000", "16384"}) {
        // 16384 by 16384 is about 268 million pixels, or 1 GiB at four bytes each, though the file
        // itself is small.
        promote(std::string("claiming/") + side);
        std::string complaints;
        ASSERT_TRUE(eventually([&] {
            try {
                session.step();
            } catch (const drive::Failure& complaint) {
                // The refusal arrives as a failure thrown by a step. It is collected here, because
                // it is the result expected.
                complaints += complaint.what();
            }
            // A pop-up ends the wait too, so a picture wrongly shown is reported at once and not
            // after a time-out.
            return !complaints.empty() || popUps() > 0;
        }));
        EXPECT_THAT(complaints, HasSubstr("CrossPromotion.png")) << side;
        EXPECT_EQ(popUps(), 0) << side;
    }
    // The limit on a file's size lies between these two. Both are promoted, so a larger one let
    // through would make two pop-ups.
    promote("padded/3000000");
    promote("padded/1500000");
    drive("until button Ads/btn_close_off.png\nwait 1");
    EXPECT_EQ(popUps(), 1) << "the smaller one's alone";
}

TEST(AdConfiguration, MayBeMissingOrDamaged) {
    for (const bool missing : {true, false}) {
        Device().live([missing](TestSession& session) {
            const std::string package = files().writablePath("package");
            // The package is copied first, since the damage must not reach the folder that other
            // tests use.
            fs::copy(session.host().packageFolder(), package, fs::copy_options::recursive);
            writeFile(package + "/config/config_ad.json", "RZnjEaqoiwM=");
            if (missing) fs::remove(package + "/config/config_ad.json");
            // The game finds its files through this object, so it has to be exchanged before the
            // launch.
            files() = Files(package, session.host().dataFolder());

            session.drive(toTitle);
            enterStage(session);
            // A whole turn is played to show that the game itself does not depend on the ads.
            EXPECT_TRUE(drive::playBoardTurn(session));
        });
    }
}

TEST_F(Desktop, ThePackageHasEverySoundAndReadableConfigurations) {
    drive(toTitle);
    AudioManager& sounds = *AudioManager::getInstance();
    for (const char* name : SOUND_BGM) {
        sounds.playBgm(name);
    }
    const auto playAll = [&](const auto& names) {
        // Silences the batch before, so that the sounds of different tables do not pile up.
        sounds.stopAll();
        for (const char* name : names) {
            sounds.playSfx(name);
        }
    };
    playAll(SOUND_SFX);
    playAll(SOUND_ITEM_SFX);
    // False would mean that the shipped file could not be decrypted or is no JSON object.
    EXPECT_TRUE(AdsManager::getInstance()->loadConfigFile("config/config_ad.json"));
    EXPECT_TRUE(AdsManager::getInstance()->loadConfigFile("config/config_ad_cn.json"));
}

TEST_F(Desktop, OpensLinksOrSaysWhyNot) {
    drive(toTitle);
    Game::getInstance()->review();
    drive("until text \"no store page\"");
    drive(tapYes);
    bridge().showGameShareMail("", "", "");
    drive("until text \"no support address\"");
    drive(tapYes);

    // The characters that mean something in a link are escaped: & becomes %26, a space %20, é its
    // two UTF-8 bytes %C3%A9, and the line break %0A.
    bridge().showGameShareMail("help@maker.example", "A&B é", "1\n2");
    bridge().showAlert("SocialMedia", "Title", "Message", "No", "Yes", "https://maker.example");
    drive(tapYes);
    EXPECT_THAT(
        session.host().urlsOpened(),
        testing::ElementsAre("mailto:help@maker.example?subject=A%26B%20%C3%A9&body=1%0A2", "https://maker.example"));
    // A single showing that was accepted leaves 3, not 1.
    EXPECT_EQ(store().getString("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT"), "3");
}

TEST_F(Desktop, SharingKeepsThePictureAndSaysWhere) {
    drive(toTitle);
    // No picture has been taken yet, so sharing can only report a failure.
    bridge().showGameShare();
    drive("until text \"couldn't be saved\"");
    drive(tapYes);

    GameManager::getInstance()->screenCapture({});
    drive("until text \"is saved here\"");
    // The message awaited above comes with the picture, so the folder has an entry to read here.
    const fs::path kept = *fs::directory_iterator(files().writablePath("screenshots"));
    EXPECT_THAT(readFile(kept), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(drive("wait 1\ntexts"), HasSubstr(kept.string()));
}

// Writes each cloud result to the session's output, for example "0 No saved game was found.;", so
// that it reaches the test as the return value of live(). It makes itself the current listener
// when built and must be alive while results come in.
struct CloudWitness : DataStorageListener {
    explicit CloudWitness(std::ostream& out) : out(out) { setCurrentListener(this); }
    void onCloudLoadResult(bool success, const std::string& text) override { out << success << ' ' << text << ';'; }
    void onCloudSaveResult(bool success, const std::string& text) override { onCloudLoadResult(success, text); }

    std::ostream& out;
};

TEST(GamesServices, KeepTheBestScoreAndTheSavedGameForTheNextLaunch) {
    Device device;
    const std::string saved = device.live([](TestSession& session) {
        session.drive(toTitle);
        Game::getInstance()->submitScore("party", 31);
        // The lower score must not replace 31, which the next launch looks for.
        Game::getInstance()->submitScore("party", 7);
        const CloudWitness witness(session.out());
        DataManager& data = *DataManager::getInstance();
        data.loadFromCloud(0);
        session.wait(0.1);
        data.saveData("key", "saved");
        data.saveToCloud();
        session.wait(0.1);
        // Changed after the upload and on this side alone. If the next launch reads "saved", the
        // value came from the cloud copy.
        data.saveData("key", "changed");
    });
    ASSERT_THAT(saved, testing::MatchesRegex("0 No saved game was found.;1 [0-9]+;"));

    const std::string loaded = device.live([](TestSession& session) {
        session.drive("launch\nuntil scene title");
        const CloudWitness witness(session.out());
        DataManager::getInstance()->loadFromCloud(0);
        Game::getInstance()->showLeaderboard("party");
        session.drive("until text \": 31\"");
        EXPECT_EQ(DataManager::getInstance()->loadData("key", ""), "saved");
    });
    // What follows the first semicolon is the report of the save. Loading must give the very same
    // text, which ties it to that save.
    EXPECT_EQ(loaded, saved.substr(saved.find(';') + 1));
}

TEST(GamesServices, NameTheFigureOfALeaderboardThatHasALineOfItsOwn) {
    Device device;
    const std::string shown = device.live([](TestSession& session) {
        session.drive(toTitle);
        Game* game = Game::getInstance();
        game->submitScore(largestPartyLeaderboard, 12);
        game->submitScore("party", 31);
        for (const bool all : {false, true}) {
            game->showLeaderboard(largestPartyLeaderboard, all);
            // Closing the pop-up matters, as the second round waits for the same words and would
            // otherwise find the first round's.
            session.drive(std::string("until text \"on this computer\"\ntexts\n") + tapYes);
        }
    });
    // Title, message and button are separate texts here, printed one to a line, so these line
    // breaks are real ones.
    EXPECT_THAT(shown, HasSubstr("Leaderboard\nThe largest party on this computer: 12\nOK"));
    // Of them all, the plain line for a leaderboard that has none of its own. The driver writes a line break as "\n".
    EXPECT_THAT(shown, HasSubstr(R"(The largest party on this computer: 12\nThe best on this computer: 31)"));
}

TEST(Reminders, AreAnnouncedWhenDueUnlessCancelled) {
    // Declared before the reminders, so that it outlives them and their callback. A promise takes
    // one value, so a second announcement would be an error.
    std::promise<std::string> announced;
    desktop::Reminders reminders([&](const std::string& text) { announced.set_value(text); });
    reminders.schedule("a", "cancelled", 1h);
    reminders.cancelAll();
    reminders.schedule("b", "replaced", 1h);
    reminders.schedule("c", "later", 1h);
    // The same name again replaces the earlier reminder, so "b" is announced after a millisecond
    // with the new text and "c" alone is left waiting.
    reminders.schedule("b", "due", 1ms);
    EXPECT_EQ(announced.get_future().get(), "due");
    EXPECT_THAT(reminders.waitingNames(), testing::ElementsAre("c"));
}

TEST(Reminders, ReachTheSessionBus) {
    const drive::TemporaryFolder folder;
    // Gives up after 1000 tries of 10 ms, about ten seconds, without failing. The expectation at
    // the end then tells.
    const auto waitFor = [](const auto& done) {
        for (int tries = 0; tries < 1000 && !done(); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
    };
    const std::string address = "unix:path=" + folder / "bus";
    // Points this process and those it starts at the private bus, so nothing appears on the
    // desktop of whoever runs the test.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    writeFile(folder / "bus.conf", "<busconfig><listen>" + address + R"(</listen>
        <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/></policy></busconfig>)");
    const Process bus({"dbus-daemon", "--config-file", folder / "bus.conf"}, folder / "bus.log");
    waitFor([&] { return fs::exists(folder / "bus"); });
    const Process monitor({"dbus-monitor", "--session"}, folder / "seen");
    const auto saw = [&](const char* text) { return readFile(folder / "seen").find(text) != std::string::npos; };
    // dbus-monitor loses its own name on the bus when it turns into a monitor. Sending before that
    // could go unseen.
    waitFor([&] { return saw("NameLost"); });

    // The leading dash, quotes, backslash and $HOME would change if the text passed through a
    // shell or were read as an option.
    desktop::showDesktopNotification(R"(-"無料" \ $HOME)");
    // The time-out of -1 is the last argument of a Notify call, so once it is there the whole
    // message has been written.
    waitFor([&] { return saw("int32 -1"); });
    EXPECT_THAT(readFile(folder / "seen"),
                testing::AllOf(HasSubstr("member=Notify"), HasSubstr(R"("-"無料" \ $HOME")")));
}

TEST_F(Desktop, RemindsOfTheFreeDiamondsOnlyWhileTheyAreCoolingDown) {
    const auto leavingSetsAReminder = [this] {
        drive("background");
        // Asked while the game is in the background, because returning to it may change the
        // answer.
        const bool set = bridge().isNotificationScheduled("");
        drive("foreground");
        return set;
    };
    drive("profile graduate\nlaunch");
    EXPECT_FALSE(leavingSetsAReminder()) << "on the splash, where the save has not been read yet";

    SaveLoadManager::getInstance()->receiveVideoRewardCoin();
    // The moves add up: 100 seconds after the reward, then 601, then 2999 before it. By 601 the
    // cooling down is over, and a clock set back to before the reward brings no reminder either.
    for (const auto& [secondsLater, reminded] : {std::pair(100, true), {501, false}, {-3600, false}}) {
        session.host().moveClock(secondsLater);
        EXPECT_EQ(leavingSetsAReminder(), reminded) << secondsLater;
    }
}

}  // namespace
}  // namespace dunmarrow
