/*
 * Tests how the game's saved values survive kills, full disks, damaged files and names taken by
 * others. The C library's calls that move and sync files are replaced for the whole test program
 * and passed on after a hook has had its turn: one hook makes a file appear just before a move,
 * the other kills the process at a chosen sync. Both are steered through static fields that are
 * set beforehand. The fixture gives each test one folder, where the test commits, damages or
 * blocks the store's files, starts sessions on them and reads back what is on disk.
 */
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
    // The name is compared just as the store passes it, so `taken` has to be spelled the same way,
    // folder included. Empty means that nothing is due.
    static void takeIfDue(const char* name) {
        if (taken.empty() || taken != name) return;
        // Cleared so that it strikes once, and the store's next attempt goes through undisturbed.
        taken.clear();
        writeFile(name, "appeared meanwhile");
    }

    static inline std::string taken;
    /// As on NFS, which knows no RENAME_NOREPLACE.
    static inline bool refusesNoReplace = false;
};

/// A kill just as the store starts to fold its log into the file. SQLite syncs a new log once its header is written,
/// and again first thing in a fold.
struct KillAtSync {
    static void killIfDue(int file) {
        std::error_code error;
        // A descriptor has no name of its own, but its entry in /proc links to the open file. If
        // the link can't be read, the path is empty and matches nothing.
        const std::string path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
        // Syncs are counted only while armed and only for the log, so the sync of the new log's
        // header must fall into the armed commit too. The one that opens the fold is then the
        // second, and the kill comes before it is passed on.
        if (armed && path.ends_with("-wal") && ++logSyncs == 2) std::raise(SIGKILL);
    }

    static inline bool armed = false;
    static inline int logSyncs = 0;
};

// The first argument only gives the type. RTLD_NEXT finds the definition after this program's own;
// a plain lookup could find the replacement again, which would then call itself without end.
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
    // Refused before the hook runs, so `taken` is still due when the store falls back on another
    // call. EINVAL is what the kernel answers where a file system does not know the flag.
    if (dunmarrow::Meanwhile::refusesNoReplace && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    dunmarrow::Meanwhile::takeIfDue(to);
    return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    static const auto next = dunmarrow::fromTheCLibrary(link, "link");
    // Unlike rename(), this call fails if the name exists, so the file that appears here is not
    // overwritten.
    dunmarrow::Meanwhile::takeIfDue(to);
    return next(from, to);
}

extern "C" int fdatasync(int file) noexcept {
    static const auto next = dunmarrow::fromTheCLibrary(fdatasync, "fdatasync");
    dunmarrow::KillAtSync::killIfDue(file);
    return next(file);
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

    // Opens a store of its own, so it sees only what has reached the files. The tests call it once
    // the session or store before it is closed or its process is dead.
    Values onDisk() { return SqliteStore(folder.path()).load(); }

    TestSession& start() {
        // emplace() ends a session that is still open before it makes the next, so the two do not
        // share the files.
        session.emplace(settings);
        engine::director().createView({});
        return *session;
    }

    // Declared before the session and so destroyed after it: a session that saves as it ends still
    // needs the folder.
    drive::TemporaryFolder folder;
    drive::Settings settings = testSettings();
    std::optional<TestSession> session;
};

/// The store's files as a kill leaves them after these commits, or as the last of them begins a fold.
void commitAndDie(const std::string& folder, const std::vector<SqliteStore::Changes>& commits, bool atAFold = false) {
    Process child([&] {
        SqliteStore file(folder);
        for (const SqliteStore::Changes& changes : commits) {
            // Compared by address, so that equal changes earlier in the list do not arm the kill.
            KillAtSync::armed = atAFold && &changes == &commits.back();
            file.commit(changes);
        }
        // No destructor runs after SIGKILL, so the store is not closed, and SQLite leaves the log
        // beside the file instead of folding it in.
        std::raise(SIGKILL);
    });
    ASSERT_EQ(child.wait(), 128 + SIGKILL);
}

TEST_F(SavedGame, AnyTextComesBackAndDeletedKeysDoNot) {
    // The length is given because the text holds a zero byte, where a plain literal would end. It
    // is 13 bytes, three of them for the Chinese character, and the last is not valid UTF-8.
    const std::string awkward("it's\0 \"万\" \xff", 13);
    {
        SqliteStore file(folder.path());
        ASSERT_TRUE(file.commit({{"A_[1]: b", awkward}, {"empty", ""}, {"007", "007"}, {"gone", "1"}}));
        // No value means delete, while an empty string is a value, so the key "empty" must stay.
        // "007" must not come back as the number 7.
        ASSERT_TRUE(file.commit({{"gone", std::nullopt}}));
    }
    EXPECT_EQ(onDisk(), (Values{{"A_[1]: b", awkward}, {"empty", ""}, {"007", "007"}}));
}

TEST_F(SavedGame, AKillAtAnyMomentLeavesASumIntact) {
    constexpr int total = 1'000'000;
    const auto moveAmountsForever = [this] {
        start();
        engine::scheduler().schedule(this, "move", 0, [](float) {
            // The default applies only until the first commit, when the purse holds the whole
            // total. Both amounts change within one step, so a file that held one change without
            // the other would not add up.
            store().setInt("a purse", store().getInt("a purse", total) - 7);
            // Between the two in the file, and large, so that a commit spans many pages.
            store().setString("ballast", std::string(40'000, 'a' + store().getInt("vault") % 26));
            // Steps of 7 share no factor with 26, so the ballast's letter changes on every step
            // and its pages have to be written again.
            store().setInt("vault", store().getInt("vault") + 7);
        });
        session->step();
        // Written after a whole step, so the kill can't come before this life has moved something.
        writeFile(folder / "running", "");
        for (;;) {
            session->step();
        }
    };

    // Seeded the same way on each run, so the sequence of delays repeats.
    std::minstd_rand chance;
    int vault = 0;
    for (int life = 0; life < 40; ++life) {
        Process child(moveAmountsForever);
        // remove() is true only if the marker was there, so this waits for it and clears it for
        // the next life in one go.
        ASSERT_TRUE(eventually([&] { return std::filesystem::remove(folder / "running"); }));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 20'000));
        child.signal(SIGKILL);
        ASSERT_EQ(child.wait(), 128 + SIGKILL);

        const Values saved = onDisk();
        // Each life goes on from the file of the one before and must have kept at least one move
        // of its own.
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
            // In the second round the 5 has to be read from the file while the disk is full, and
            // becomes 10.
            store().setInt("coins", store().getInt("coins") + 5);
            session->wait(1);
            // Taken down while the disk is full, and checked once it has room again.
            told = drive::visibleTexts();
            commits = session->host().commitCount();
        }
        EXPECT_THAT(told, ElementsAre(HasSubstr("can't be saved")));
        EXPECT_EQ(commits, 0);

        // With room again, the store tries once more without a new change: one commit brings the
        // coins to disk, and the notice goes.
        session->wait(20);
        EXPECT_EQ(session->host().commitCount(), 1);
        EXPECT_THAT(drive::visibleTexts(), IsEmpty());
        session.reset();
        EXPECT_EQ(onDisk().at("coins"), std::to_string(coins));
    }
}

TEST_F(SavedGame, ADiskWithRoomForTheSaveButNotForItsLogSavesEveryCommit) {
    // Each commit adds some five pages to the log, which would fill the room within a few.
    constexpr rlim_t room = 96 * 1024;
    std::vector<bool> saved;
    {
        SqliteStore file(folder.path());
        {
            const FullDisk nearlyFull(room);
            // 30 rounds of 16,000 bytes are 480,000, about five times the room of 98,304, so the
            // log has to be folded into the file and used again on the way. The rounds overwrite
            // the same two keys, so the file itself stays small.
            for (int round = 0; round < 30; ++round) {
                const std::string ballast(16'000, static_cast<char>('a' + round % 26));
                saved.push_back(file.commit({{"round", std::to_string(round)}, {"ballast", ballast}}));
            }
        }
        // A trouble noted beside the commits fails the test too, even if each commit says that it
        // succeeded.
        for (const desktop::StoreTrouble& trouble : file.takeTroubles()) {
            ADD_FAILURE() << trouble.detail;
        }
    }
    EXPECT_THAT(saved, testing::Each(true));
    EXPECT_EQ(onDisk().at("round"), "29");
}

/// On a file system of its own, where the log and the file share the room: the file must take its new pages while the
/// log leaves room for them. Any user may mount one in a namespace of their own, where the system allows that.
TEST_F(SavedGame, OnANearlyFullDiskTheGameSavesWheneverTheSaveFits) {
    // A trial with the same options as the real run below, which does nothing once inside.
    if (runToEnd({"unshare", "--map-root-user", "--mount", "true"}).status != 0) {
        GTEST_SKIP() << "this system lets no user mount a file system of their own";
    }
    const std::string drive = DUNMARROW_PROGRAMS "/dunmarrow-drive";
    writeFile(folder / "elsewhere", "profile champion\nlaunch\nplay 2\n");
    ASSERT_EQ(runToEnd({drive, "--data-dir", folder / "made", folder / "elsewhere"}).status, 0);
    // The share of the room that the save takes, below, rests on this size.
    ASSERT_EQ(std::filesystem::file_size(folder / "made/store.db"), 64 * 1024);

    // 256 kB, of which the save takes 64.
    writeFile(folder / "play", "launch\nplay 4\n");
    writeFile(folder / "look", "launch\nwait 1\nget USER_MAX_STAGE_CLEAR_KEY\n");
    std::filesystem::create_directory(folder / "small");
    // The words after the script are its $0 to $5: a filler, the mount point, the save, the driver
    // and two scripts. The mount belongs to the shell's own namespace and goes with it. Since &&
    // joins the steps, status 0 says that each succeeded. The save was made at stage 2, so the 4
    // that the second launch prints was saved on the small disk.
    const Outcome outcome = runToEnd(
        {"unshare", "--map-root-user", "--mount", "sh", "-c",
         R"(mount -t tmpfs -o size=256k small "$1" && cp "$2" "$1" && "$3" --data-dir "$1" "$4" && "$3" --data-dir "$1" "$5")",
         "-", folder / "small", folder / "made/store.db", drive, folder / "play", folder / "look"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.printed, "USER_MAX_STAGE_CLEAR_KEY=4\n");
}

TEST_F(SavedGame, AKillInTheFirstCommitOfANewGameStartsANewGameWithoutAWord) {
    // The commit adds pages to the file, which the store takes in at once: the kill comes as it begins.
    commitAndDie(folder.path(), {{{"coins", std::string(20'000, '5')}}}, true);
    const std::string log = readFile(folder / "store.db-wal");
    // The value is still in the log, so the kill came before the log was emptied.
    ASSERT_GT(log.size(), 20'000);
    const std::string file = readFile(folder / "store.db");

    // Past the header, the frames are cut anywhere; its first 32 bytes stand for the header's own damage.
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, std::size_t{32}, std::size_t{33},
                                     std::size_t{5'000}, log.size() / 2, log.size() - 1}) {
        // 0 and 20 leave no whole header, 32 leaves the header alone, 33 adds a single byte, and
        // the last cut takes only the final byte. The commit is incomplete each time, so the game
        // begins with no values.
        SCOPED_TRACE(testing::Message() << "log cut to " << length);
        // Both files are put back for each length, as the session before has worked on them.
        writeFile(folder / "store.db", file);
        writeFile(folder / "store.db-wal", log.substr(0, length));
        start().wait(1);
        EXPECT_EQ(store().values().size(), 0);
        EXPECT_THAT(drive::visibleTexts(), IsEmpty());
        session.reset();
    }
    // An unfinished first commit is no damage, so nothing may be set aside for it.
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db.unreadable-1"));
}

TEST_F(SavedGame, ALogWhoseHeaderDoesNotCheckIsSetAsideWithItsFileAndThePlayerIsTold) {
    const struct {
        const char* damage;
        // Offsets in the log's header, with `to` left out: 8 and 16 flip the bytes 8 to 15.
        std::size_t from, to;
    } cases[]{{"page size and fold count flipped", 8, 16}, {"magic number flipped", 0, 4}, {"sums flipped", 24, 32}};

    for (const auto& [damage, from, to] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        // These commits were complete, so unlike the unfinished one above, this log held values
        // that are now lost, and the player has to hear of it.
        commitAndDie(folder.path(), {{{"coins", "5"}}, {{"coins", "6"}}});
        std::string log = readFile(folder / "store.db-wal");
        for (std::size_t at = from; at < to; ++at) {
            // Flipping all the bits changes a byte for certain, whatever it held.
            log[at] = static_cast<char>(~log[at]);
        }
        writeFile(folder / "store.db-wal", log);
        const std::string file = readFile(folder / "store.db");

        start().wait(1);
        EXPECT_THAT(store().values(), IsEmpty());
        EXPECT_THAT(drive::visibleTexts(), ElementsAre(HasSubstr("couldn't be read")));
        session.reset();
        // Both are kept byte for byte and under matching names, since a log is of use only beside
        // its own file.
        EXPECT_TRUE(readFile(folder / "store.db.unreadable-1-wal") == log);
        EXPECT_TRUE(readFile(folder / "store.db.unreadable-1") == file);
    }
}

/// A phone ends a game without a word; the log that this leaves is cut short here, as damage would.
TEST_F(SavedGame, ALogCutShortAfterAKillCostsOnlyWhatCameAfterTheLastFold) {
    const struct {
        const char* moment;
        std::vector<std::string> lives;
        const char* kept;
    } cases[]{
        {"after a launch",
         {"profile champion\nset GAME_COIN_KEY 1234\nlaunch\nwait 1", "launch\nwait 1"},
         "GAME_COIN_KEY=1234"},
        {"in the background",
         {"profile champion\nset GAME_COIN_KEY 1234\nlaunch\nwait 1\nbackground"},
         "GAME_COIN_KEY=1234"},
        {"on the world map after two stages", {"profile champion\nlaunch\nplay 2"}, "USER_MAX_STAGE_CLEAR_KEY=2"}};

    // Each script runs in a process of its own on the same folder, so a life starts from the files
    // that the one before it left.
    const auto live = [this](const std::string& script) {
        writeFile(folder / "script", script);
        const Outcome outcome =
            runToEnd({DUNMARROW_PROGRAMS "/dunmarrow-drive", "--data-dir", folder.path(), folder / "script"});
        EXPECT_EQ(outcome.status, 0) << outcome.printed;
        return outcome.printed;
    };
    const std::string tell = "\nget GAME_COIN_KEY\nget USER_MAX_STAGE_CLEAR_KEY\n";
    for (const auto& [moment, lives, kept] : cases) {
        SCOPED_TRACE(moment);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        std::string printed;
        for (const std::string& life : lives) {
            // Only the last life's output is kept. The values are printed just before the kill, so
            // it shows what the game held then.
            printed = live(life + tell + "kill\n");
        }
        // The value has to be there before the cut, or finding it afterwards would show nothing.
        ASSERT_THAT(printed, HasSubstr(kept));
        const std::string log = folder / "store.db-wal";
        // The smaller of the two sizes, since resize_file() would fill up a shorter log with
        // zeros.
        std::filesystem::resize_file(log, std::min<std::uintmax_t>(5'000, std::filesystem::file_size(log)));

        const std::string after = live("launch\nwait 1" + tell + "texts\n");
        EXPECT_THAT(after, HasSubstr(kept));
        EXPECT_THAT(after, testing::Not(HasSubstr("couldn't be read")));
    }
}

TEST_F(SavedGame, AnUnreadableFileIsSetAsideUntouchedAndThePlayerIsTold) {
    // The temporary store closes at the end of this statement, so its log is folded in and the
    // file alone is the whole save.
    SqliteStore(folder.path()).commit({{"coins", std::string(20'000, '9')}});
    const std::string sound = readFile(folder / "store.db");
    const std::string damaged[]{"These are not the bytes of a database.", sound.substr(0, sound.size() / 2)};

    for (const std::string& bytes : damaged) {
        writeFile(folder / "store.db", bytes);
        start().wait(1);
        EXPECT_THAT(store().values(), IsEmpty());
        EXPECT_THAT(drive::visibleTexts(), ElementsAre(HasSubstr("couldn't be read")));
        // The new game must be able to save under the old name, with nothing of the damaged file
        // in it.
        store().setInt("coins", 1);
        session.reset();
        EXPECT_EQ(onDisk(), (Values{{"coins", "1"}}));
    }
    // The first file still holds number 1 when the second is set aside, so that one gets number 2.
    EXPECT_EQ(readFile(folder / "store.db.unreadable-1"), damaged[0]);
    EXPECT_TRUE(readFile(folder / "store.db.unreadable-2") == damaged[1]);
}

/// Coins under `count` keys, of which the first `foreign` were enciphered by a build with another key.
Values savedWithKeys(int count, int foreign) {
    Values values{{"TUTORIAL", "3"}};
    for (int i = 0; i < count; ++i) {
        // With 20 and 15, the keys 0 to 14 are foreign and 15 to 19 are the game's own. TUTORIAL
        // stays plain text.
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

    // Of 20 enciphered values, 5 foreign ones are let pass and 15 are not. The folder is not
    // emptied between cases, so the number of the file set aside goes up.
    for (const auto& [count, foreign, keptAs] : cases) {
        SCOPED_TRACE(testing::Message() << foreign << " of " << count);
        // A case whose file is read leaves its session open, which has to end before its file is
        // replaced.
        session.reset();
        std::filesystem::remove(folder / "store.db");
        const Values saved = savedWithKeys(count, foreign);
        ASSERT_TRUE(SqliteStore(folder.path()).commit({saved.begin(), saved.end()}));
        const std::string bytes = readFile(folder / "store.db");

        start().wait(1);
        if (!keptAs) {
            // The foreign values are handed over as they stand, not dropped.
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
        // The name without a suffix is free, but there the file would stand beside a companion
        // that is not its own, and SQLite would take that for part of the database. So the whole
        // set has to go to number 2.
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
        // The file appears only as the store moves its own there, so a look beforehand finds the
        // name free.
        Meanwhile::taken = folder / taken;
        Meanwhile::refusesNoReplace = refusesNoReplace;
        start().wait(1);
        session.reset();
        // A static field outlives the case, so it is put back. `taken` clears itself when it
        // strikes.
        Meanwhile::refusesNoReplace = false;

        // This also shows that the hook did strike.
        EXPECT_EQ(readFile(folder / taken), "appeared meanwhile");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::string name = std::string("store.db.unreadable-1") + suffix;
            // Of the first set of names only the one that appeared may exist: whatever had already
            // moved there must have moved on with the rest.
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
    // For any other user the list is still empty, and the driver itself is the command.
    command.insert(command.end(),
                   {DUNMARROW_PROGRAMS "/dunmarrow-drive", "--data-dir", folder.path(), folder / "script"});
    writeFile(folder / "script", "");

    for (const auto& [file, mode] : cases) {
        SCOPED_TRACE(file);
        SqliteStore(folder.path()).commit({{"coins", "5"}});
        // The log has to exist for the last case to take its mode away, and gives all the cases
        // the same files.
        writeFile(folder / "store.db-wal", "");
        const std::string bytes = readFile(folder / "store.db");
        std::filesystem::permissions(folder / file, mode);

        const Outcome outcome = runToEnd(command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.printed, "dunmarrow-drive: cannot open " + folder / file + ": Permission denied\n");

        // Given back so that the checks can read the file and the next case can write it.
        std::filesystem::permissions(folder / file, std::filesystem::perms::owner_all);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename());
        }
        // Nothing was set aside and nothing new was left behind.
        EXPECT_THAT(names, testing::UnorderedElementsAre("store.db", "store.db-wal", "script"));
        EXPECT_TRUE(readFile(folder / "store.db") == bytes);
    }
}

}  // namespace
}  // namespace dunmarrow
