/*
 * Leads the player through the pages after a finished run: each page reports back through a
 * callback, and that callback opens the next. The rank bar, picks, rewards and money store their
 * step as they open, and show resumes from it. Ranks are gained in memory first, so resuming past
 * the bar replays them silently, and whatever is owed follows from the distance to heldRank_.
 * Rewards and picks collect in rewards_ and picks_ until completeResult pays them.
 */
#include "screens/results/flow/GameResultLayer.h"

#include "framework/storage/DataManager.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/results/flow/GachaOffer.h"
#include "screens/results/flow/ResultGachaThreeChooseOneLayer.h"
#include "screens/results/flow/ResultMoneyLayer.h"
#include "screens/results/flow/ResultPanel.h"
#include "screens/results/flow/ResultPlayerRankLayer.h"
#include "screens/results/flow/ResultProgress.h"
#include "screens/results/flow/ResultRewardLayer.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr const char* firstLossKey = "RESULT_IS_FIRST_TIME_LOSS";
constexpr int lastTipsPage = 1;

}  // namespace

GameResultLayer* GameResultLayer::create() {
    return makeAndSetUp<GameResultLayer>();
}

// The rank must be noted here, before show or a page raises it: picks and rewards are counted from
// this value.
void GameResultLayer::setup() {
    addTouchBlocker(this);
    heldRank_ = PlayerRankManager::getInstance()->getmyRank();
}

void GameResultLayer::show() {
    setVisible(true);
    PlayerRankManager::getInstance()->addRankExp(SaveLoadManager::getInstance()->getResultData().experience);

    const ResultFlow step = ResultProgress::loadResultFlow();
    // The comparison relies on the steps being declared in flow order. At the rank bar itself
    // nothing is skipped, as that page plays the rank-ups.
    if (step > RESULT_FLOW_RANK_BAR) skipPlayerRankUp();
    switch (step) {
        case RESULT_FLOW_COUNT_UP: return createResultPanel();
        case RESULT_FLOW_RANK_BAR: return createPlayerRank(true);
        case RESULT_FLOW_GACHA_CHOICE: return createGachaThreeChooseOne();
        case RESULT_FLOW_RANK_REWARD: return createRewardDialog();
        case RESULT_FLOW_REMAINING_EXP: return createPlayerRank(false);
        case RESULT_FLOW_MONEY: return createMoneyDialog();
    }
}

/// Puts `dialog` in the place of the one before it.
template <class Dialog>
Dialog* GameResultLayer::open(Dialog* dialog) {
    discard(dialog_);
    dialog_ = dialog;
    addChild(dialog);
    return dialog;
}

void GameResultLayer::createResultPanel() {
    open(ResultPanel::create([this] { createPlayerRank(true); }));
}

// The flag only chooses the step that is stored; the page works out by itself whether a rank-up is
// due.
void GameResultLayer::createPlayerRank(bool again) {
    ResultProgress::saveResultFlow(again ? RESULT_FLOW_RANK_BAR : RESULT_FLOW_REMAINING_EXP);
    auto* dialog = open(ResultPlayerRankLayer::create());
    dialog->inputRankUpCallBack([this] { playerRankOnRankUp(); });
    dialog->inputLayerCompleteCallBack([this] { playerRankOnComplete(); });
}

// Callbacks must be in place before show, and show must come last: with one pick taken and none
// left it completes at once, and the reward dialog replaces this page while show is still running.
void GameResultLayer::createGachaThreeChooseOne() {
    ResultProgress::saveResultFlow(RESULT_FLOW_GACHA_CHOICE);
    auto* dialog = open(ResultGachaThreeChooseOneLayer::create(countPicksLeft(), picks_));
    dialog->inputLayerAddGachaCallBack([this](const GACHA_DATA& item) { playerAddGachaCallback(item.id); });
    dialog->inputLayerAddGachaCompleteCallBack([this] { playerAddGachaOnComplete(); });
    dialog->inputLayerCompleteCallBack([this] { playerGachaComplete(); });
    dialog->show();
}

void GameResultLayer::createRewardDialog() {
    ResultProgress::saveResultFlow(RESULT_FLOW_RANK_REWARD);
    // The list starts empty because its size tells grantRewards how many ranks have already been
    // reported.
    rewards_.clear();
    auto* dialog = open(ResultRewardLayer::create(heldRank_));
    dialog->inputLayerAddRewardCallBack([this](PLAYER_RANK_REWARD reward) { playerAddRewardItemCallback(reward); });
    dialog->inputLayerCompleteCallBack([this] { playerRewardOnComplete(); });
    dialog->show();
}

// No step is stored for the tips, so a restart returns to the rank bar, and since the key is
// cleared only by the last page's OK, the tips then start again from page 0.
void GameResultLayer::showFirstTimeTipsDialog(int page) {
    auto* picture = open(Sprite::fromFrame(format("select/result/tips_gameover%d.png", page + 1)));
    auto* text = makeText(localized("RESULT_FIRST_TIME_LOSS_PLAY_TIPS", page), 23);
    place(text, picture, Anchor::Middle, picture->getContentSize().middle());
    addOkButton(picture, 28, [=, this] {
        if (page < lastTipsPage) return dismiss(picture, [=, this] { showFirstTimeTipsDialog(page + 1); });
        DataManager::getInstance()->saveData(firstLossKey, false);
        dismiss(picture, [this] { createMoneyDialog(); });
    });
    popIn(picture);
}

void GameResultLayer::createMoneyDialog() {
    ResultProgress::saveResultFlow(RESULT_FLOW_MONEY);
    auto* dialog = open(ResultMoneyLayer::create());
    dialog->inputLayerCompleteCallBack([this] { playerMoneyDialogOnComplete(); });
    dialog->show();
}

// Several ranks in one run each get their own bar, and the picks are counted only after the last.
// From rank 3 to 5 that is two bars, then two picks.
void GameResultLayer::playerRankOnRankUp() {
    if (PlayerRankManager::getInstance()->checkCanUpRank()) return createPlayerRank(true);
    takeStockOfPicks();
    createGachaThreeChooseOne();
}

void GameResultLayer::playerRankOnComplete() {
    const bool firstLoss = DataManager::getInstance()->loadData(firstLossKey, true);
    run(after(dialogGapSeconds, [=, this] { firstLoss ? showFirstTimeTipsDialog(0) : createMoneyDialog(); }));
}

void GameResultLayer::playerAddGachaCallback(HeroGacha pick) {
    picks_.push_back(pick);
    ResultProgress::saveSelectedGacha(picks_);
}

// Zero picks left still opens the pick page, which then deals with the list of those taken. With
// two earned, the counts after the picks are 1 and 0, so both lead back there.
void GameResultLayer::playerAddGachaOnComplete() {
    countPicksLeft() < 0 ? createRewardDialog() : createGachaThreeChooseOne();
}

void GameResultLayer::playerRewardOnComplete() {
    PlayerRankManager::getInstance()->checkStillHaveExpAfterRank() ? createPlayerRank(false) : completeResult();
}

void GameResultLayer::skipPlayerRankUp() {
    auto* rank = PlayerRankManager::getInstance();
    while (rank->checkCanUpRank())
        rank->rankUpHandle();
    takeStockOfPicks();
}

// The sentinel keeps a resumed flow from overwriting its stored counts; the picks are loaded
// either way.
void GameResultLayer::takeStockOfPicks() {
    if (ResultProgress::getMaxCanChooseGacha() == ResultProgress::picksNotCounted) {
        ResultProgress::saveMaxCanChooseGacha(countPicksEarned());
        ResultProgress::saveAlreadyChooseGachaTime(0);
    }
    picks_ = ResultProgress::loadSelectedGacha();
}

int GameResultLayer::countPicksEarned() const {
    return PlayerRankManager::getInstance()->getmyRank() - heldRank_;
}

int GameResultLayer::countPicksLeft() const {
    return countPicksEarned() - static_cast<int>(picks_.size());
}

void GameResultLayer::grantRewards() {
    // A flow that was resumed after the boxes has not been told what was in them.
    for (int box = static_cast<int>(rewards_.size()); box < countPicksEarned(); ++box)
        playerAddRewardItemCallback(PlayerRankManager::handleReward(heldRank_ + box));

    auto* game = GameManager::getInstance();
    for (const PLAYER_RANK_REWARD& reward : std::exchange(rewards_, {})) {
        game->addDiamon(TrillionNumber(reward.diamonds));
        game->addUpgradeTicket(reward.tickets);
    }
    // Each pick is valued after the earlier ones were added, so a duplicate whose first copy
    // reached the maximum is paid in tickets.
    for (HeroGacha pick : std::exchange(picks_, {})) {
        const RewardData reward = RewardData::asGranted(pick);
        if (reward.isTickets()) {
            game->addUpgradeTicket(reward.count);
        } else {
            game->addGacha(pick);
        }
    }
}

// Paying comes first, while the stored result and flow still exist; the callback comes last, when
// both are cleared and the layer is hidden.
void GameResultLayer::completeResult() {
    grantRewards();
    PlayerRankManager::getInstance()->addExpHandle();
    PlayerRankManager::getInstance()->savePlayerRankData();
    // Counted with the record's end, since a restart shows the same result again.
    SaveLoadManager::getInstance()->addGameOverCount();
    SaveLoadManager::getInstance()->cleanResultData();
    ResultProgress::reset();

    discard(dialog_);
    hide();
    notify(onComplete_);
}

}  // namespace dunmarrow
