/*
 * Keeps scores, achievements and saved games as text records in one map, whose key prefixes tell
 * the kinds apart. The constructor loads the map from a JSON file, and each change goes through
 * keep(), which writes the whole map out again. Results go to the listener before the method
 * returns, and are dropped while none is set. Being signed in is only a flag that is reported; the
 * records can be used without it.
 */
#include "host/desktop/platform/LocalGamesServices.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/services/Files.h"
#include "framework/GameListeners.h"
#include "framework/LocaleManager.h"
#include "framework/ui/Ui.h"
#include "host/desktop/platform/Dialog.h"
#include "platform/Json.h"

namespace dunmarrow::desktop {
namespace {

// Merely has to differ from the connected status.
constexpr int signedOut = gameCenterConnected + 1;

// What the keys of the file begin with
constexpr char scores[] = "score/";
constexpr char unlocked[] = "unlocked/";
constexpr char stepCounts[] = "steps/";
constexpr char savedGames[] = "game/";

}  // namespace

LocalGamesServices::LocalGamesServices(std::string path)
    : path_(std::move(path)), records_(textMembers(parseJson(files().read(path_)))) {}

void LocalGamesServices::signIn(bool) {
    signedIn_ = true;
    report(&Listener::onConnectionStatusChanged, gameCenterConnected);
}

void LocalGamesServices::signOut() {
    signedIn_ = false;
    report(&Listener::onConnectionStatusChanged, signedOut);
}

void LocalGamesServices::submitScore(Text leaderboard, long score) {
    // A board without a record counts as 0, so a first score must be above 0 to be kept. With 120
    // on record, 150 replaces it and another 120 does not.
    const bool best = score > number(scores + leaderboard);
    if (best) keep(scores + leaderboard, std::to_string(score));
    report(&Listener::onScoreSubmitted, leaderboard, score, best, best, best);
}

void LocalGamesServices::getMyScore(const ScoreQuery& query) {
    report(&Listener::onMyScore, query, number(scores + query.leaderboard));
}

void LocalGamesServices::getPlayerCenteredScores(const ScoreQuery& query, int) {
    // The sole player is always first, so the number of entries asked for makes no difference.
    const std::string onlyPlayer = format(R"([{"rank": 1, "score": %ld}])", number(scores + query.leaderboard));
    report(&Listener::onPlayerCenteredScores, query, onlyPlayer);
}

void LocalGamesServices::showLeaderboard(Text leaderboard) {
    // A leaderboard may have a line of its own that names its figure; the plain one only calls it the best.
    const auto describe = [this](Text board) {
        const auto named = LocaleManager::getInstance()->findString("LEADERBOARD_BEST/" + board);
        return format(named ? *named : localized("LEADERBOARD_BEST"), number(scores + board));
    };
    std::string lines;
    for (const auto& [key, value] : records_) {
        // When a board is named, this skips all records, lines stays empty and that board alone is
        // described below. Otherwise each score record gives one line.
        if (!leaderboard.empty() || !key.starts_with(scores)) continue;
        lines += (lines.empty() ? "" : "\n") + describe(key.substr(std::string_view(scores).size()));
    }
    showMessage(localized("LEADERBOARD_TITLE"), lines.empty() ? describe(leaderboard) : lines);
}

void LocalGamesServices::unlockAchievement(Text achievement) {
    // Must be read before keep() sets the record, or no unlock would ever count as new.
    const bool newly = number(unlocked + achievement) == 0;
    keep(unlocked + achievement, "1");
    report(&Listener::onAchievementUnlocked, achievement, newly);
}

void LocalGamesServices::incrementAchievement(Text achievement, int steps) {
    const long total = number(stepCounts + achievement) + steps;
    keep(stepCounts + achievement, std::to_string(total));
    // The listener gets the running total, not the step: 3 on record and 2 more report 5.
    report(&Listener::onIncrementalAchievementStep, achievement, static_cast<double>(total));
}

void LocalGamesServices::saveGameData(const SavedGame& game) {
    // A game of the same name is replaced. If writing fails, the data still stays in memory and
    // goes out with the next write that succeeds.
    const bool saved = keep(savedGames + game.name, game.data);
    report(&Listener::onSaveGameData, saved, saved ? "" : localized("SAVED_GAME_NOT_WRITTEN"));
}

void LocalGamesServices::loadAllGameData() {
    for (const auto& [key, data] : records_) {
        if (!key.starts_with(savedGames)) continue;
        const SavedGame game{key.substr(std::string_view(savedGames).size()), data};
        // The pointer is to a local object and holds only during the call.
        report(&Listener::onLoadGameData, &game, "");
    }
    // A null game marks the end of the list, and is all that comes when there are no saved games.
    report(&Listener::onLoadGameData, nullptr, "");
}

long LocalGamesServices::number(const std::string& key) const {
    const auto record = records_.find(key);
    // A missing record reads as 0, and so does text that does not start with a number.
    return record == records_.end() ? 0 : std::strtol(record->second.c_str(), nullptr, 10);
}

bool LocalGamesServices::keep(const std::string& key, const std::string& value) {
    records_[key] = value;
    const std::string draft = path_ + ".new";
    // The flush makes a failed write show in good(). The stream is a temporary, so the draft is
    // closed before it is renamed.
    const bool written = (std::ofstream(draft) << toJson(records_) << std::flush).good();
    // The rename swaps the finished draft in as one step, so a failed write never touches the old
    // file.
    return written && std::rename(draft.c_str(), path_.c_str()) == 0;
}

}  // namespace dunmarrow::desktop
