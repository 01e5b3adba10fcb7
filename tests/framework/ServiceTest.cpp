/*
 * Tests the localisation, time and audio managers on files and settings held by the test host.
 * Order matters: the locale, the stored language and the stored volumes are set before the manager
 * is first used, so that it starts from them. Strings and Sound add their files in the
 * constructor, ClockKeeper moves host.clock by hand, and wait() lets fades and effects run on.
 */
#include "framework/AudioManager.h"
#include "framework/LocaleManager.h"
#include "framework/storage/DataManager.h"
#include "support/BridgeTest.h"

namespace dunmarrow {
namespace {

class Strings : public BridgeTest {
protected:
    Strings() {
        // The repeated "name" checks that the first value wins.
        addFile("locale/localized_en.json",
                R"({"name": "en", "number": 7, "list": ["a", ["b", "c"], 3], "name": "x"})");
        addFile("locale/localized_ja.json", R"({"name": "ja"})");
        addFile("locale/localized_sh.json", R"({"name": "sh"})");
    }
};

TEST_F(Strings, FallBackOnWhateverIsNotAText) {
    host.localeName = "fr_FR";
    const LocaleManager& locale = *LocaleManager::getInstance();
    // The indexes walk into nested arrays: {1, 1} reaches "c". A path that leaves the array, stops
    // on a non-text or goes past a text gives the fallback, while a plain text such as "name"
    // ignores its indexes.
    const std::tuple<const char*, std::vector<int>, const char*> cases[] = {
        {"name", {5}, "en"}, {"list", {0}, "a"},  {"list", {1, 1}, "c"}, {"list", {1}, "?"}, {"list", {2}, "?"},
        {"list", {3}, "?"},  {"list", {-1}, "?"}, {"list", {0, 0}, "?"}, {"list", {}, "?"},  {"number", {}, "?"}};
    for (const auto& [key, indexes, text] : cases) {
        EXPECT_EQ(locale.getString(key, indexes, "?"), text) << key << testing::PrintToString(indexes);
    }
    EXPECT_EQ(locale.getString("absent"), "absent");
    EXPECT_EQ(locale.getStringArraySize("list"), 3);
    EXPECT_EQ(locale.getStringArraySize("name"), 0);
}

TEST_F(Strings, FollowTheDeviceUntilALanguageIsChosen) {
    host.localeName = "zh_CN";
    LocaleManager& locale = *LocaleManager::getInstance();
    EXPECT_EQ(locale.getString("name"), "sh");
    EXPECT_FALSE(locale.setLanguage(3));
    EXPECT_TRUE(locale.setLanguage(LanguageTraditionalChinese));
    EXPECT_EQ(locale.getString("name"), "ja") << "the table that stands in for a missing one";
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_LANGUAGE", -1), 1);
}

TEST_F(Strings, StartInTheStoredLanguage) {
    DataManager::getInstance()->saveData("KEY_LANGUAGE", 10);
    EXPECT_EQ(LocalizedString("name"), "ja");
    // False because this language is already in use, not because it is unknown.
    EXPECT_FALSE(LocaleManager::getInstance()->setLanguage(LanguageJapanese));
}

class ClockKeeper : public BridgeTest, public TimeUpdateListener {
protected:
    void onTimeUpdated(SmartTime) override {}
    void onTimeUpdateFailed() override {}
    void onSleepTimeUpdated(long long seconds) override { slept = seconds; }

    // Starts at -1 so that a reported 0 can be told from no report.
    long long slept = -1;
};

TEST_F(ClockKeeper, TrustsOnlyAClockThatGoesForwardOrChangesZoneBackwards) {
    TimeManager& keeper = *TimeManager::getInstance();
    keeper.setTimeUpdateListener(this);
    keeper.pause();
    host.clock += 120;
    keeper.resume();
    EXPECT_EQ(slept, 120);

    keeper.pause();
    // A clock set back counts as no sleep, and the stored stamp keeps the later 12:02:00 instead
    // of falling to 12:01:00.
    host.clock -= 60;
    keeper.resume();
    EXPECT_EQ(slept, 0);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_TIMESTAMP", 0LL), 20240515120200);

    // The stored stamp is 12:02:00 on the 15th; in zone -8 a reading 27 hours behind it still
    // passes, and one second more does not.
    EXPECT_TRUE(keeper.isValidTime(TimeManager::loadSmartTime(20240514090200, -8)));
    EXPECT_FALSE(keeper.isValidTime(TimeManager::loadSmartTime(20240514090159, -8)));
    EXPECT_FALSE(keeper.isValidTime(TimeManager::loadSmartTime(20240515130000, 1)));
    EXPECT_EQ(TimeManager::loadSmartTime(20240307153005, 9).date, "2024-3-7");
    EXPECT_EQ(TimeManager::loadSmartTime(20171013185200, 9).year, 0);
}

/// The engine numbers the sounds from 0 as they start.
class Sound : public BridgeTest {
protected:
    Sound() {
        addFile("sound.json", R"({"BGM": [{"name": "a", "file": "ding.ogg"}, {"name": "b", "file": "ding.ogg"}],
                                  "SFX": [{"name": "ding", "file": "ding.ogg"}, {"name": "lost", "file": "lost.ogg"}]})");
        sounds.loadConfigFile("sound.json");
    }
    static int countPlaying() {
        int count = 0;
        for (int id = 0; id < 100; ++id) {
            count += audio().isPlaying(id);
        }
        return count;
    }
    void playMany(const std::string& name) {
        for (int i = 0; i < 25; ++i) {
            sounds.playSfx(name);
        }
    }

    AudioManager& sounds = *AudioManager::getInstance();
};

TEST_F(Sound, OneMusicPlaysAndCrossFadesIntoTheNext) {
    // Asking for the same music or an unknown name leaves sound 0 playing, with no second sound
    // started.
    for (const char* name : {"a", "a", "unknown"}) {
        sounds.playBgm(name);
    }
    EXPECT_TRUE(audio().isPlaying(0));
    EXPECT_EQ(countPlaying(), 1);

    sounds.playBgm("b", 1, 0.5f);
    wait(0.35f);
    EXPECT_NEAR(audio().getVolume(0), 0.4, 0.1);
    EXPECT_NEAR(audio().getVolume(1), 0.3, 0.05);
    wait(1);
    EXPECT_FALSE(audio().isPlaying(0));
    EXPECT_EQ(audio().getVolume(1), 1);

    sounds.pauseAll();
    sounds.playBgm("b");
    EXPECT_TRUE(audio().isPlaying(1));
    // The immediate stop must also cancel the running five-second fade, whose key holds the name
    // and the sound's number.
    sounds.stopBgm(5);
    sounds.stopBgm();
    EXPECT_FALSE(scheduler().isScheduled(&sounds, "audio_key_bgm_b_1"));
}

using SoundSettings = BridgeTest;

// Uses the bare BridgeTest because Sound would create the manager before these values are stored.
TEST_F(SoundSettings, ADamagedVolumeIsFullVolume) {
    store().setString("KEY_AUDIO_BGM_VOLUME", "nan");
    store().setString("KEY_AUDIO_SFX_VOLUME", "2147483647");
    EXPECT_EQ(AudioManager::getInstance()->getBgmVolume(), 1);
    EXPECT_EQ(AudioManager::getInstance()->getSfxVolume(), 1);
}

TEST_F(Sound, TwentyEffectsPlayAtOnceAndFailedOnesTakeNoRoom) {
    playMany("lost");
    playMany("ding");
    EXPECT_EQ(countPlaying(), 20);
    // The first twenty, 0 to 19, end in this time, so the next batch is 20 to 39 and sound 30
    // belongs to it.
    wait(1.1f);
    playMany("ding");
    sounds.stopSfx("ding");
    EXPECT_EQ(countPlaying(), 19);

    sounds.setSfxVolume(0.25f, true);
    EXPECT_EQ(audio().getVolume(30), 0.25f);
    EXPECT_EQ(store().getFloat("KEY_AUDIO_SFX_VOLUME"), 0.25f);
    sounds.setAudio(false);
    playMany("ding");
    EXPECT_EQ(countPlaying(), 0);
    // The default of true makes a missing entry fail the check.
    EXPECT_FALSE(store().getBool("KEY_AUDIO_SFX", true));
}

}  // namespace
}  // namespace dunmarrow
