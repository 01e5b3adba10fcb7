/*
 * Drives the engine's services against the paper host: the store, sounds, downloads, the device's
 * locale and files. Most of what is checked is timing, such as which step writes a commit, settles
 * the file or hands over an answer. The host records the commits and settlings it receives, and
 * callbacks write to the trace.
 */
#include "engine/EngineTest.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

using Services = EngineTest;

TEST_F(Services, AFramesWritesAreOneCommitAndUnchangedValuesNone) {
    store().setInt("coins [a: b]", 5);
    store().setString("empty", "");
    engine.step();
    // 6 and then "5" leave the key at the text it already has, so nothing is left to write, and
    // neither is there for removing a key that was absent.
    store().setInt("coins [a: b]", 6);
    store().setString("coins [a: b]", "5");
    store().remove("absent");
    wait(1);
    EXPECT_EQ(host.commits, (std::vector<StoreFile::Changes>{{{"coins [a: b]", "5"}, {"empty", ""}}}));
    // An empty value is present and reads as 0; the fallback of 7 is for keys that are missing.
    EXPECT_EQ(store().getInt("empty", 7), 0);
    EXPECT_EQ(store().getInt("absent", 7), 7);
}

TEST_F(Services, AFailedCommitIsTriedAgainWithWhatCameSince) {
    host.diskFull = true;
    store().setBool("a", true);
    engine.step();
    store().setFloat("b", 0.53f);
    host.diskFull = false;
    engine.step();
    // The refused change goes out together with the later one. 0.53f is written in its short form,
    // not as the 0.5299999... that the float holds.
    EXPECT_EQ(host.commits, (std::vector<StoreFile::Changes>{{{"a", "true"}, {"b", "0.53"}}}));
}

TEST_F(Services, TheFileSettlesOnceAfterTheCommitOfTheFrameThatAskedAndInTheBackground) {
    store().setInt("coins", 5);
    store().settleAtCommit();
    engine.step();
    store().setInt("coins", 6);
    engine.step();
    engine.enterBackground();
    // The first commit is settled because that was asked for, the second only on entering the
    // background, so the request does not carry over.
    EXPECT_EQ(host.settledAfter, (std::vector<std::size_t>{1, 2}));
}

TEST_F(Services, SoundsFinishUnlessLoopedOrPaused) {
    const int once = audio().play("ding.ogg", false, 1);
    const int looped = audio().play("ding.ogg", true, 1);
    const int paused = audio().play("ding.ogg", false, 1);
    for (const int id : {once, looped, paused}) {
        audio().setFinishCallback(id, [&](int finished, auto&) { trace += std::to_string(finished); });
    }
    audio().pause(paused);
    // Twice the length of any sound here: the plain one has ended, the looped one is still
    // playing, and the paused one does neither.
    wait(2);
    EXPECT_EQ(trace, std::to_string(once));
    EXPECT_TRUE(audio().isPlaying(looped));
    EXPECT_FALSE(audio().isPlaying(paused));
    EXPECT_EQ(audio().play("missing.ogg", false, 1), Audio::noSound);
}

TEST_F(Services, ADownloadIsAnsweredLaterAndOnlyWhileItsDownloaderLives) {
    Downloader kept;
    auto dropped = std::make_unique<Downloader>();
    kept.onSuccess = dropped->onSuccess = [&](auto&, const std::string& bytes) { trace += bytes; };
    kept.download("kept", "");
    dropped->download("dropped", "");
    // Both answers have already arrived, since the host gives them before send() returns, but they
    // wait for the step. By then this downloader is gone and its answer must be dropped.
    dropped.reset();
    EXPECT_EQ(trace, "");
    engine.step();
    EXPECT_EQ(trace, "kept");
}

TEST_F(Services, WhatAReplyHandlerHoldsIsLetGoOnTheMainThreadAlone) {
    struct Witness {
        std::thread::id home = std::this_thread::get_id();
        // Copies of the handler carry the same `home`, so each of them is checked when it dies.
        // The host calls back on another thread, where none may be destroyed.
        ~Witness() { EXPECT_EQ(std::this_thread::get_id(), home); }
    };
    sendHttp({.url = "reply"}, [this, held = Witness()](const HttpResponse& response) { trace += response.body; });
    engine.step();
    EXPECT_EQ(trace, "reply");
}

TEST_F(Services, TheLocaleGivesLanguageAndCountry) {
    const std::tuple<const char*, Language, const char*> cases[] = {
        {"C.UTF-8", LanguageEnglish, ""},
        {"de_DE@euro", LanguageEnglish, "DE"},
        {"ja_JP.UTF-8", LanguageJapanese, "JP"},
        {"zh_SG", LanguageSimplifiedChinese, "SG"},
        {"zh-Hans", LanguageSimplifiedChinese, ""},
        {"zh-Hant-CN", LanguageTraditionalChinese, "CN"},
        {"zh_TW", LanguageTraditionalChinese, "TW"},
    };
    for (const auto& [locale, language, country] : cases) {
        // Nothing is restarted between the cases, so the locale must be read anew on each call. A
        // script outranks the country, as in zh-Hant-CN, and German falls back to English but
        // keeps its country.
        host.localeName = locale;
        EXPECT_EQ(deviceLanguage(), language) << locale;
        EXPECT_EQ(deviceCountry(), country) << locale;
    }
}

TEST_F(Services, AFileHasOnePathByWhicheverNameItIsFound) {
    const std::pair<const char*, const char*> names[]{
        {"./a.png", "a.png"},
        {"././a.png", "a.png"},
        {"fonts/../a.png", "a.png"},
        {"fonts//en.otf", "fonts/en.otf"},
    };
    for (const auto& [name, plain] : names) {
        EXPECT_EQ(files().find(name), host.folder + '/' + plain) << name;
    }
    // Where ".." leaves a linked folder, it leads to the folder that holds the link's target.
    namespace fs = std::filesystem;
    fs::create_directories(host.folder + "/deep/inner");
    fs::create_directory_symlink(host.folder + "/deep/inner", host.folder + "/link");
    // The host's folder has a b.png too. Shortening the path as mere text would find that one, so
    // the check below compares the files themselves.
    std::ofstream(host.folder + "/deep/b.png").put('.');
    const auto found = files().find("link/../b.png");
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::equivalent(*found, host.folder + "/deep/b.png")) << *found;
}

TEST_F(Services, AFileLargerThanAnyThatIsReadWholeIsRefused) {
    // A whole table and then zeros, which its reader would pass over. Sparse, so that it costs no disk.
    const std::string table = R"({"KEY": "value"})", path = host.folder + "/table.json";
    const std::pair<std::uintmax_t, bool> lengths[]{{Files::mostBytesRead, true}, {Files::mostBytesRead + 1, false}};
    for (const auto& [length, kept] : lengths) {
        // Opening the file cuts it back to the table alone, and it is closed again before
        // resize_file adds the zeros.
        std::ofstream(path) << table;
        std::filesystem::resize_file(path, length);
        const std::string read = files().read("table.json");
        // The limit itself is still allowed; one byte more and the read gives an empty string, not
        // a shortened one.
        EXPECT_EQ(read.size(), kept ? length : 0) << length;
        EXPECT_EQ(read.starts_with(table), kept) << length;
    }
}

}  // namespace
}  // namespace engine
