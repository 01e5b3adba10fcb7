#include "whole/Save.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "framework/numbers/TrillionNumber.h"
#include "framework/storage/DataEncryptor.h"
#include "host/desktop/services/SqliteStore.h"

namespace dunmarrow {
namespace {

constexpr const char* unimportantKeys[]{
    // These hang on the clock.
    "KEY_TIMESTAMP", "KEY_GAME_LAST_DAILY_LOGIN_TIME",
    // What an emptied undo log leaves behind.
    "CURRENT_ROUTE_BUFF_DATA_[", "CURRENT_ROUTE_BUFF_VALUE_[", "CURRENT_ROUTE_START_",
    // It lags behind where the figures stand. What lies on a cell shows in the cell's other keys.
    "CURRENT_TARGET_BLOCK_EVENT_ID",
    // It counts how often the results were shown, and they are shown again.
    "USER_GAME_OVER_TIME_KEY"};
/// Nothing reads these outside a stage.
constexpr const char* boardKeys[]{"CURRENT_TARGET_", "CURRENT_GAME_TURN"};
/// These may keep what they counted on a walk that was taken back.
constexpr const char* tallyKeys[]{"QUEST_KEY_", "ACHIEVEMENT_"};

constexpr const char* collectionKeys[]{"GAME_DIAMON_KEY",         "GAME_TICKET_KEY",         "USER_GACHA_KEY",
                                       "USER_SKILL_KEY",          "GAME_HERO_ATK_LEVEL_KEY", "PLATER_RANK_KEY",
                                       "USER_MAX_STAGE_CLEAR_KEY"};

bool startsWithAny(const std::string& key, const auto& prefixes) {
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return key.starts_with(prefix); });
}

void complain(const std::string& key, const std::string& found, const std::string& expected) {
    ADD_FAILURE() << "  " << key << " is " << found << ", not " << expected;
}

}  // namespace

Save readSave(const std::string& folder) {
    Save save;
    for (const auto& [key, value] : desktop::SqliteStore(folder).load()) {
        const std::string deciphered = DataEncryptor::decrypt(value, settings::storeKey);
        save[key] = deciphered.empty() ? value : deciphered;
    }
    return save;
}

void expectSameOutcome(Save found, Save expected) {
    std::set<std::string> keys;
    for (const Save* save : {&found, &expected}) {
        for (const auto& [key, value] : *save) {
            keys.insert(key);
        }
    }

    const bool inStage = expected["IS_PLAYER_IN_CURRENT_GAME"] == "1";
    for (const std::string& key : keys) {
        if (found[key] == expected[key] || startsWithAny(key, unimportantKeys)) continue;
        if (!inStage && startsWithAny(key, boardKeys)) continue;
        if (startsWithAny(key, tallyKeys) && TrillionNumber(found[key]) > TrillionNumber(expected[key])) continue;
        complain(key, found[key], expected[key]);
    }
}

void expectCollectionKept(Save after, const Save& before) {
    for (const auto& [key, value] : before) {
        if (startsWithAny(key, collectionKeys) && TrillionNumber(after[key]) < TrillionNumber(value)) {
            complain(key, after[key], value);
        }
    }
}

}  // namespace dunmarrow
