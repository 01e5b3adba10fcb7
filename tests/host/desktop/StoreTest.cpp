#include <csignal>
#include <filesystem>
#include <random>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "BuildSettings.h"
#include "framework/storage/DataEncryptor.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

/// Another program, which takes the name `taken` just before the store moves a file there.
struct Meanwhile {
    static void takeIfDue(const char* name) {
        if (taken.empty() || taken != name) return;
        taken.clear();
        writeFile(name, "appeared meanwhile");
    }

    static inline std::string taken;
    /// As on NFS, which knows no RENAME_NOREPLACE.
    static inline bool refusesNoReplace = false;
};

template <class Function>
Function* fromTheCLibrary(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace dunmarrow

// Whichever of these the store moves files with, `Meanwhile` comes first.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = dunmarrow::fromTheCLibrary(rename, "rename");
    dunmarrow::Meanwhile::takeIfDue(to);
    return next(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static const auto next = dunmarrow::fromTheCLibrary(renameat2, "renameat2");
    if (dunmarrow::Meanwhile::refusesNoReplace && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    dunmarrow::Meanwhile::takeIfDue(to);
    return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    static const auto next = dunmarrow::fromTheCLibrary(link, "link");
    dunmarrow::Meanwhile::takeIfDue(to);
    return next(from, to);
}

namespace dunmarrow {
namespace {

using desktop::SqliteStore;
using engine::store;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Values = SqliteStore::Values;

class SavedGame : public testing::Test {
protected:
    SavedGame() { settings.dataFolder = folder.path(); }

    Values onDisk() { return SqliteStore(folder.path()).load(); }

    TestSession& start() {
        session.emplace(settings);
        engine::director().createView({});
        return *session;
    }

    drive::TemporaryFolder folder;
    drive::Settings settings = testSettings();
    std::optional<TestSession> session;
};

TEST_F(SavedGame, AnyTextComesBackAndDeletedKeysDoNot) {
    const std::string awkward("it's\0 \"万\" \xff", 13);
    {
        SqliteStore file(folder.path());
        ASSERT_TRUE(file.commit({{"A_[1]: b", awkward}, {"empty", ""}, {"007", "007"}, {"gone", "1"}}));
        ASSERT_TRUE(file.commit({{"gone", std::nullopt}}));
    }
    EXPECT_EQ(onDisk(), (Values{{"A_[1]: b", awkward}, {"empty", ""}, {"007", "007"}}));
}

TEST_F(SavedGame, AKillAtAnyMomentLeavesASumIntact) {
    constexpr int total = 1'000'000;
    const auto moveAmountsForever = [this] {
        start();
        engine::scheduler().schedule(this, "move", 0, [](float) {
            store().setInt("a purse", store().getInt("a purse", total) - 7);
            // Between the two in the file, and large, so that a commit spans many pages.
            store().setString("ballast", std::string(40'000, 'a' + store().getInt("vault") % 26));
            store().setInt("vault", store().getInt("vault") + 7);
        });
        session->step();
        writeFile(folder / "running", "");
        for (;;) {
            session->step();
        }
    };

    std::minstd_rand chance;
    int vault = 0;
    for (int life = 0; life < 40; ++life) {
        Process child(moveAmountsForever);
        ASSERT_TRUE(eventually([&] { return std::filesystem::remove(folder / "running"); }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 20'000));
        child.signal(SIGKILL);
        ASSERT_EQ(child.wait(), 128 + SIGKILL);

        const Values saved = onDisk();
        ASSERT_GT(std::stoi(saved.at("vault")), vault);
        vault = std::stoi(saved.at("vault"));
        ASSERT_EQ(std::stoi(saved.at("a purse")) + vault, total);
    }
}

TEST_F(SavedGame, AFullDiskLosesNothingAndThePlayerIsToldOnce) {
    // The first time there is no file yet; the second time it has to be read on the full disk.
    for (const int coins : {5, 10}) {
        std::vector<std::string> told;
        int commits = 0;
        {
            const FullDisk full;
            start();
            store().setInt("coins", store().getInt("coins") + 5);
            session->wait(1);
            told = drive::visibleTexts();
            commits = session->host().commitCount();
        }
        EXPECT_THAT(told, ElementsAre(HasSubstr("can't be saved")));
        EXPECT_EQ(commits, 0);

        session->wait(20);
        EXPECT_EQ(session->host().commitCount(), 1);
        EXPECT_THAT(drive::visibleTexts(), IsEmpty());
        session.reset();
        EXPECT_EQ(onDisk().at("coins"), std::to_string(coins));
    }
}

TEST_F(SavedGame, AnUnreadableFileIsSetAsideUntouchedAndThePlayerIsTold) {
    SqliteStore(folder.path()).commit({{"coins", std::string(20'000, '9')}});
    const std::string sound = readFile(folder / "store.db");
    const std::string damaged[]{"These are not the bytes of a database.", sound.substr(0, sound.size() / 2)};

    for (const std::string& bytes : damaged) {
        writeFile(folder / "store.db", bytes);
        start().wait(1);
        EXPECT_THAT(store().values(), IsEmpty());
        EXPECT_THAT(drive::visibleTexts(), ElementsAre(HasSubstr("couldn't be read")));
        store().setInt("coins", 1);
        session.reset();
        EXPECT_EQ(onDisk(), (Values{{"coins", "1"}}));
    }
    EXPECT_EQ(readFile(folder / "store.db.unreadable-1"), damaged[0]);
    EXPECT_TRUE(readFile(folder / "store.db.unreadable-2") == damaged[1]);
}

/// Coins under `count` keys, of which the first `foreign` were enciphered by a build with another key.
Values savedWithKeys(int count, int foreign) {
    Values values{{"TUTORIAL", "3"}};
    for (int i = 0; i < count; ++i) {
        const std::string key = i < foreign ? "another key" : settings::storeKey;
        values["COINS_[" + std::to_string(i) + "]"] = DataEncryptor::encrypt(std::to_string(1000 + i), key);
    }
    return values;
}

TEST_F(SavedGame, AFileOfAnotherKeyIsSetAsideUntouchedButOneWithAFewBadValuesIsRead) {
    const struct {
        int count, foreign;
        const char* keptAs;
    } cases[]{{20, 0, nullptr},
              {20, 5, nullptr},
              // Too few to tell enciphered values from plain texts that read as Base64.
              {3, 3, nullptr},
              {20, 20, "store.db.unreadable-1"},
              {20, 15, "store.db.unreadable-2"}};

    for (const auto& [count, foreign, keptAs] : cases) {
        SCOPED_TRACE(testing::Message() << foreign << " of " << count);
        session.reset();
        std::filesystem::remove(folder / "store.db");
        const Values saved = savedWithKeys(count, foreign);
        ASSERT_TRUE(SqliteStore(folder.path()).commit({saved.begin(), saved.end()}));
        const std::string bytes = readFile(folder / "store.db");

        start().wait(1);
        if (!keptAs) {
            EXPECT_EQ(store().values(), saved);
            EXPECT_THAT(drive::visibleTexts(), IsEmpty());
            continue;
        }
        EXPECT_THAT(store().values(), IsEmpty());
        EXPECT_THAT(drive::visibleTexts(), ElementsAre(HasSubstr("couldn't be read")));
        store().setInt("coins", 1);
        session.reset();
        EXPECT_EQ(onDisk(), (Values{{"coins", "1"}}));
        EXPECT_TRUE(readFile(folder / keptAs) == bytes);
    }
}

TEST_F(SavedGame, ASetAsideFileAndItsCompanionsTakeNamesThatAreAllFree) {
    // Each companion of a file set aside before holds the first name on its own.
    for (const char* taken : {"-wal", "-shm", "-journal"}) {
        SCOPED_TRACE(taken);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        const std::string before = folder / "store.db.unreadable-1" + taken;
        writeFile(before, "a companion of a file set aside before");
        writeFile(folder / "store.db", "These are not the bytes of a database.");
        writeFile(folder / "store.db-wal", "its log");
        writeFile(folder / "store.db-shm", "its index");
        start().wait(1);
        session.reset();

        EXPECT_EQ(readFile(before), "a companion of a file set aside before");
        EXPECT_FALSE(std::filesystem::exists(folder / "store.db.unreadable-1"));
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2"), "These are not the bytes of a database.");
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2-wal"), "its log");
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2-shm"), "its index");
        EXPECT_FALSE(std::filesystem::exists(folder / "store.db-shm"));
    }
}

TEST_F(SavedGame, ANameTakenWhileAFileIsSetAsideIsLeftAloneAndTheNextFreeOneIsTaken) {
    const struct {
        const char* taken;
        bool refusesNoReplace;
    } cases[]{{"store.db.unreadable-1", false}, {"store.db.unreadable-1-shm", false}, {"store.db.unreadable-1", true}};

    for (const auto& [taken, refusesNoReplace] : cases) {
        SCOPED_TRACE(testing::Message() << taken << (refusesNoReplace ? " without RENAME_NOREPLACE" : ""));
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        writeFile(folder / "store.db", "These are not the bytes of a database.");
        writeFile(folder / "store.db-wal", "its log");
        writeFile(folder / "store.db-shm", "its index");
        Meanwhile::taken = folder / taken;
        Meanwhile::refusesNoReplace = refusesNoReplace;
        start().wait(1);
        session.reset();
        Meanwhile::refusesNoReplace = false;

        EXPECT_EQ(readFile(folder / taken), "appeared meanwhile");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::string name = std::string("store.db.unreadable-1") + suffix;
            EXPECT_EQ(std::filesystem::exists(folder / name), name == taken) << name;
        }
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2"), "These are not the bytes of a database.");
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2-wal"), "its log");
        EXPECT_EQ(readFile(folder / "store.db.unreadable-2-shm"), "its index");
    }
}

/// Made by another user, or made read-only: the game may not change it, so it must not take it for a damaged one.
TEST_F(SavedGame, AFileThatMayNotBeReadAndWrittenStaysWhereItIsAndTheGameEnds) {
    const struct {
        const char* file;
        std::filesystem::perms mode;
    } cases[]{{"store.db", std::filesystem::perms::none},
              {"store.db", std::filesystem::perms::owner_write},
              {"store.db", std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                               std::filesystem::perms::others_read},
              {"store.db-wal", std::filesystem::perms::owner_read}};

    // Anyone else is bound by the modes already; root runs the game without the powers that pass them over.
    std::vector<std::string> command;
    if (geteuid() == 0) {
        command = {"setpriv", "--inh-caps=-dac_override,-dac_read_search",
                   "--bounding-set=-dac_override,-dac_read_search"};
    }
    command.insert(command.end(),
                   {DUNMARROW_PROGRAMS "/dunmarrow-drive", "--data-dir", folder.path(), folder / "script"});
    writeFile(folder / "script", "");

    for (const auto& [file, mode] : cases) {
        SCOPED_TRACE(file);
        SqliteStore(folder.path()).commit({{"coins", "5"}});
        writeFile(folder / "store.db-wal", "");
        const std::string bytes = readFile(folder / "store.db");
        std::filesystem::permissions(folder / file, mode);

        const Outcome outcome = runToEnd(command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.printed, "dunmarrow-drive: cannot open " + folder / file + ": Permission denied\n");

        std::filesystem::permissions(folder / file, std::filesystem::perms::owner_all);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename());
        }
        EXPECT_THAT(names, testing::UnorderedElementsAre("store.db", "store.db-wal", "script"));
        EXPECT_TRUE(readFile(folder / "store.db") == bytes);
    }
}

}  // namespace
}  // namespace dunmarrow
