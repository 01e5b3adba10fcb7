/*
 * Fills a column of labels with lifetime counts read from the save and from DataManager, and links
 * to the leaderboard. setup creates the labels, and refreshData writes them by position, so the
 * order of the labels and that of the texts must agree. The ranking button and the rank follow the
 * connection events, which need setup to have run, since they use the widgets it creates.
 */
#include "screens/menus/settings/RecordMenuLayer.h"

#include "framework/Game.h"
#include "framework/storage/DataManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {
namespace {

constexpr auto largestPartyKey = "ACHIEVEMENT_KEY_MAX_FELLOW_GET_IN_ONE_GAME";
constexpr int gameCenterDisconnected = 1001;
constexpr int gameCenterFailed = 1002;

// A count that was never stored reads as 0.
int storedCount(const char* key) {
    return DataManager::getInstance()->loadData(key, 0);
}

std::string withUnit(long long count, const char* unitKey) {
    return std::to_string(count) + localized(unitKey);
}

}  // namespace

void RecordMenuLayer::setup() {
    OptionsMenuLayer::setup();
    const Size frame = getBG()->getContentSize();
    Sprite* panel = placeSprite("bg_record.png", getBG(), Anchor::Middle, frame.middle());
    const auto [width, height] = panel->getContentSize();

    // The first record stands at the panel's upper left, the other eight at the right edge. The
    // heights run downwards, which gives values_ the order refreshData relies on.
    values_ = {place(makeLabel("", 21), panel, Anchor::TopLeft, {110, height - 27})};
    for (int y : {335, 287, 240, 192, 145, 97, 48, 0}) {
        values_.push_back(place(makeLabel("", 21), panel, Anchor::BottomRight, {width - 14, y}));
    }
    rankingButton_ =
        place(makeButton("btn_ranking", showGameCenter), panel, Anchor::TopRight, {width - 11, height - 18});
    rank_ = place(makeLabel("", 18, Color::Orange), getBG(), Anchor::TopRight, {frame.width - 24, frame.height - 30});
    refreshData();
}

void RecordMenuLayer::show() {
    showAs(GameScene::CONFIG_MENU_RECORD);
    refreshData();
}

void RecordMenuLayer::refreshData() {
    const SaveLoadManager* saves = SaveLoadManager::getInstance();
    // The coins are stored as text, so the default is the string "0" and not a number.
    const TrillionNumber coins(DataManager::getInstance()->loadData("QUEST_KEY_V_TOTAL_MONEY_GETCOUNT", "0"));
    // Held as long long, so that the sum of the two counts below cannot overflow an int.
    const long long pots = storedCount("ACHIEVEMENT_KEY_TOTAL_HIT_ITEM_POT");
    const long long traps = storedCount("ACHIEVEMENT_KEY_FIRST_HIT_ITEM_TRAP_BIG");
    const std::string texts[] = {
        std::to_string(saves->loadMaxStage()),
        withUnit(saves->getPlayGameCount(), "RECORD_UNIT_ROUND_TEXT"),
        saves->getMaxTotalAtk().toStringWithUnit(2),
        withUnit(storedCount(largestPartyKey), "RECORD_UNIT_PEOPLE_TEXT"),
        withUnit(storedCount("QUEST_KEY_E_TOTAL_FELLOW_COUNT"), "RECORD_UNIT_PEOPLE_TEXT"),
        withUnit(saves->getTotalAtkCount(), "RECORD_UNIT_ROUND_TEXT"),
        withUnit(storedCount("QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT"), "RECORD_UNIT_MONSTER_TEXT"),
        coins.toStringWithUnit(2) + localized("RECORD_UNIT_MONEY_TEXT"),
        withUnit(pots + traps, "RECORD_UNIT_ITEM_TEXT"),
    };
    // The labels set the number of turns, so there must be a text for each: a tenth label would
    // need a tenth entry in texts.
    for (std::size_t row = 0; row < values_.size(); ++row) {
        values_[row]->setString(texts[row]);
    }
}

void RecordMenuLayer::showGameCenter() {
    Game* game = Game::getInstance();
    // The score is posted before the leaderboard is opened. The rank is not returned here;
    // onGameCenterRankRetrieved writes it to the label.
    game->postLeaderboardScore(largestPartyLeaderboard, storedCount(largestPartyKey));
    game->showLeaderboard(largestPartyLeaderboard, false);
    game->getLeaderboardRanking(largestPartyLeaderboard);
}

void RecordMenuLayer::onGameCenterConnectionStatusChanged(int status) {
    const bool connected = status == gameCenterConnected;
    // A status other than the three known ones leaves the button and the rank as they are.
    if (!connected && status != gameCenterDisconnected && status != gameCenterFailed) return;
    rankingButton_->setVisible(connected);
    rank_->setVisible(connected);
}

// The leaderboard's name is not used, so any rank received goes to the label, even while the label
// is hidden.
void RecordMenuLayer::onGameCenterRankRetrieved(const std::string&, long rank) {
    rank_->setString(format(localized("GAME_CENTER_HIGHERST_RANK_TEXT"), rank));
}

}  // namespace dunmarrow
