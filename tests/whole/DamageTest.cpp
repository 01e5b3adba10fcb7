// No damage breaks the game: whatever happens to a save, it launches, can be played on and keeps the collection.
#include <filesystem>
#include <set>

#include "BuildSettings.h"
#include "engine/services/Store.h"
#include "framework/storage/DataEncryptor.h"
#include "game/stage/StageTest.h"
#include "support/FullDisk.h"
#include "support/Process.h"
#include "whole/Situation.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

// Plays a recorded situation up to a chosen commit, harms the save or the disk there, and checks
// that a new life still gets through. MidRunSave holds such a commit: it overwrites whole families
// of keys in a copy, plays a turn and compares the collection keys that it left alone. The tests
// on files cut the log or fill the disk and ask for the recording's own outcome, or cut the store
// itself and ask for a notice and a new game. Recordings and later lives share one luck, or chance
// alone could set them apart.
constexpr unsigned luck = 1;

/// The first commit of a situation that gives a key a value.
struct Moment {
    const char* name;
    const char* situation;
    const char* key;
    const char* value;
};

constexpr Moment inABattle{"InABattle", "ItemsAndABattle", "IS_PLAYER_ATTACKING", "1"};
constexpr Moment inTheResults{"InTheResults", "ADefeatWithRankUps", "RESULT_GACHA_ALREADY_CHOOSE_KEY", "1"};
constexpr Moment moments[]{
    inABattle,
    {"AtAFloorReward", "AFloorReward", "CURRENT_WAVE_CLEAR_HAVE_REWARD", "1"},
    {"InTheBoxRoom", "AStageClearWithBoxes", "ACHIEVEMENT_KEY_TOTAL_BOX_OPEN_IN_BOX_ROOM", "1"},
    {"AtTheContinueOffer", "AContinue", "CURRENT_IN_GAMEOVER", "1"},
    inTheResults,
};

struct Damage {
    const char* name;
    /// Null removes the key.
    const char* text;
};

// The order counts: one test takes these from the end, and another takes the first for the
// removal. 2147483647 is the largest 32-bit int, so one more overflows it, while 999999999 leaves
// room.
constexpr Damage damages[]{
    {"Deleted", nullptr},   {"Rubbish", "%s{tag=\"\xff"},    {"Negative", "-7"},
    {"Huge", "2147483647"}, {"HugeButInRange", "999999999"},
};

/// Keys that the same code reads: those that differ only in their index, and the counters of one table.
std::string familyOf(const std::string& key) {
    // Tested before any index is cut off, so ACHIEVEMENT_KEY_TOTAL_BOX_OPEN_IN_BOX_ROOM counts as
    // ACHIEVEMENT_KEY_.
    for (const char* table : {"QUEST_KEY_", "ACHIEVEMENT_KEY_"}) {
        if (key.starts_with(table)) return table;
    }
    // GAME_HERO_LEVEL_KEY_[KEY_CH_HERO] becomes GAME_HERO_LEVEL_KEY. Without an index find gives
    // npos, and the key stays whole.
    return key.substr(0, key.find("_["));
}

/// Enciphered where the sound value was, or the game would not get as far as reading it.
void spoil(const std::string& key, const Damage& damage) {
    if (!damage.text) return store().remove(key);
    // An empty result means that the stored value was plain. This has to be asked before setString
    // replaces that value.
    const bool enciphered = !DataEncryptor::decrypt(store().getString(key), settings::storeKey).empty();
    store().setString(key, enciphered ? DataEncryptor::encrypt(damage.text, settings::storeKey) : damage.text);
}

/// Through whatever comes first, and then through one whole turn on a board.
void playOn(TestSession& session, const Situation& situation) {
    int turnsBegun = 0;
    bool awaited = false;
    const auto hasPlayedATurn = [&] {
        const bool awaits = drive::boardAwaitsRoute() && game().getMyCurrentScene() == SCENE_GAME;
        // Counts how often the board begins to wait, not the frames for which it waits. The
        // exchange stands first so that awaited is brought up to date on every call. Waiting,
        // moving and waiting again counts 1, 1, 2, and the 2 shows that a whole turn has passed.
        if (!std::exchange(awaited, awaits) && awaits) ++turnsBegun;
        return turnsBegun == 2;
    };
    playThrough(session, {.wishes = situation.wishes, .isOver = hasPlayedATurn}, luck);
}

class MidRunSave {
public:
    // Members are built in the order of their declaration, which matters here: the folder comes
    // from the recording, and the save is read from the folder.
    explicit MidRunSave(const Moment& moment)
        : situation_(situationNamed(moment.situation)),
          recording_(situation_, luck),
          folder_(recording_.firstFolderWith(moment.key, moment.value)),
          save_(readSave(folder_)) {}

    std::set<std::string> families() const {
        std::set<std::string> families;
        for (const auto& [key, value] : save_) {
            families.insert(familyOf(key));
        }
        return families;
    }

    void expectToSurvive(const Damage& damage, const std::set<std::string>& families) const {
        // Only keys outside the damaged families are compared afterwards, as an overwritten value
        // can't be expected back.
        Save spared = save_;
        std::erase_if(spared, [&](const auto& entry) { return families.contains(familyOf(entry.first)); });
        const Save after = liveOnCopyOf(folder_, [&](TestSession& session) {
            for (const auto& [key, value] : save_) {
                if (!spared.contains(key)) spoil(key, damage);
            }
            playOn(session, situation_);
        });
        expectCollectionKept(after, spared);
    }

private:
    const Situation& situation_;
    Recording recording_;
    std::string folder_;
    Save save_;
};

// ---- Values

/// Everything at once, but for the flags and the board that bring the game back to this moment.
TEST(Damage, ToAllButTheWayBackIsSurvived) {
    // A family that starts with one of these prefixes is left sound. CURRENT_IN_GAMEOVER is one,
    // so the game can come back to the continue offer.
    constexpr const char* wayBack[]{
        "IS_PLAYER_",         "KEY_USER_CONSENT",   "RESULT_IS_OPEN_KEY", "RECORD_PLAY_GAME_COUNT", "CURRENT_IN_",
        "CURRENT_GAME_STAGE", "CURRENT_GAME_FLOOR", "CURRENT_HERO_",      "CURRENT_MONSTER_SPAWN",  "CURRENT_TOTAL_",
        "CURRENT_TARGET_"};
    for (int index = 0; const Moment& moment : moments) {
        // Pairs the moments with the damages from the far end: the first moment gets damages[5 -
        // 1], HugeButInRange, and the fifth gets damages[0], Deleted. With more moments than
        // damages the index would fall below zero.
        const Damage& damage = damages[std::size(damages) - ++index];
        SCOPED_TRACE(format("damaged: %s %s", moment.name, damage.name));
        const MidRunSave save(moment);
        std::set<std::string> families = save.families();
        for (const char* prefix : wayBack) {
            std::erase_if(families, [&](const std::string& family) { return family.starts_with(prefix); });
        }
        save.expectToSurvive(damage, families);
    }
}

TEST(Damage, ToTheFurthestStageLeavesTheWayOnInView) {
    MidRunSave(inTheResults).expectToSurvive(damages[0], {"USER_MAX_STAGE_CLEAR_KEY"});
}

using DamageSoak = testing::TestWithParam<std::tuple<Moment, Damage>>;

TEST_P(DamageSoak, ToAnyKeyFamilyIsSurvived) {
    const auto& [moment, damage] = GetParam();
    const MidRunSave save(moment);
    std::cout << save.families().size() << " families" << std::endl;
    for (const std::string& family : save.families()) {
        SCOPED_TRACE("damaged: " + family);
        save.expectToSurvive(damage, {family});
    }
}

std::string nameOf(const testing::TestParamInfo<DamageSoak::ParamType>& test) {
    return std::string(std::get<Moment>(test.param).name) + std::get<Damage>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(, DamageSoak, testing::Combine(testing::ValuesIn(moments), testing::ValuesIn(damages)),
                         nameOf);

// ---- Files

/// A copy of a data folder with one file cut down to a share of its length.
class Truncated : public drive::TemporaryFolder {
public:
    Truncated(const std::string& folder, const char* file, double share) {
        fs::copy(folder, path());
        const auto length = static_cast<double>(fs::file_size(*this / file));
        // The cast rounds down: 1001 bytes at a share of 0.9 leave 900. A share of 0 empties the
        // file.
        fs::resize_file(*this / file, static_cast<std::uintmax_t>(length * share));
    }
};

void expectCutLogToCostNothing(const Situation& situation, const std::vector<double>& shares) {
    const Recording recording(situation, luck);
    for (const double share : shares) {
        SCOPED_TRACE(format("damaged: log cut to %g", share));
        // Nothing has read the last commit's folder since it was copied, so its log is still a
        // file of its own. Whatever the cut takes has to be won again by playing on.
        const Truncated folder(recording.folderAfter(recording.commitCount()), "store.db-wal", share);
        const auto finish = [&](TestSession& session) { playThrough(session, situation, luck); };
        expectSameOutcome(liveOnCopyOf(folder.path(), finish), recording.outcome());
    }
}

void expectCutFileToBeSetAside(const std::vector<double>& shares) {
    const Situation& situation = situationNamed(inABattle.situation);
    const Recording recording(situation, luck);
    const std::string sound = recording.firstFolderWith(inABattle.key, inABattle.value);
    // Reading it leaves everything in the one file.
    readSave(sound);

    for (const double share : shares) {
        SCOPED_TRACE(format("damaged: file cut to %g", share));
        const Truncated folder(sound, "store.db", share);
        liveOnCopyOf(folder.path(), [&](TestSession& session) {
            bool told = false;
            // Looks again at every interval and keeps a yes, since the notice may be gone by the
            // time a board awaits a route.
            scheduler().schedule(&told, "notice", 1, [&](float) { told |= drive::showsText("couldn't be read"); });
            playThrough(session, {.isOver = drive::boardAwaitsRoute}, luck);
            EXPECT_TRUE(told);
            // The file set aside must be the cut one, byte for byte. The life ran on a copy, so
            // folder still holds it.
            EXPECT_TRUE(readFile(session.settings().dataFolder + "/store.db.unreadable-1") ==
                        readFile(folder / "store.db"));
        });
    }
}

void expectFullDiskToCostNothing(const Situation& situation) {
    const Recording recording(situation, luck);
    const Save outcome = liveOnCopyOf(recording.folderAfter(1), [&](TestSession& session) {
        // Gone when this callback returns, before the save is read. What couldn't be stored until
        // then must still reach the disk, or the outcomes differ.
        const FullDisk full;
        playThrough(session, situation, luck);
    });
    expectSameOutcome(outcome, recording.outcome());
}

TEST(Damage, ACutLogOnlyTakesTheGameBackALittle) {
    expectCutLogToCostNothing(situationNamed("ATenDraw"), {0.9});
}

TEST(Damage, ACutFileIsSetAsideAndANewGameBegins) {
    expectCutFileToBeSetAside({0.999});
}

TEST(Damage, AFullDiskCostsNothingIfThereIsRoomAgainByTheEnd) {
    expectFullDiskToCostNothing(situationNamed("APurchase"));
}

TEST(DiskSoak, ACutLog) {
    for (const Situation& situation : situations()) {
        SCOPED_TRACE(situation.name);
        expectCutLogToCostNothing(situation, {0, 0.3, 0.6, 0.999});
    }
}

TEST(DiskSoak, ACutFile) {
    // 0 isn't among the shares, as SQLite takes an empty file for a valid, empty database. Even
    // 0.99999 costs at least one byte, because the length is rounded down.
    expectCutFileToBeSetAside({0.00002, 0.001, 0.05, 0.25, 0.5, 0.75, 0.97, 0.999, 0.99999});
}

TEST(DiskSoak, AFullDisk) {
    for (const Situation& situation : situations()) {
        SCOPED_TRACE(situation.name);
        expectFullDiskToCostNothing(situation);
    }
}

}  // namespace
}  // namespace dunmarrow
