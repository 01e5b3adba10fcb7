/*
 * Fills the rank bar with the experience gained, up to the next rank at most, and ends in one of
 * two callbacks: onRankUp_ after a rank-up, onComplete_ after the OK button. The standing before
 * the gain is shown first; a second later, or after a guide on the first time, playerRankAnimation
 * picks the case. Counting changes only the display, and PlayerRankManager is updated once it has
 * ended. One layer plays one rank-up, and the owner opens another for the next.
 */
#include "screens/results/flow/ResultPlayerRankLayer.h"

#include <algorithm>

#include "framework/storage/DataManager.h"
#include "framework/widgets/SmartText.h"
#include "game/state/PlayerRankManager.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {
namespace {

constexpr const char* guideDueKey = "RESULT_IS_FIRST_EXP_GUIDE";
constexpr const char* markerFrame = "process_stage_clear.png";
constexpr float rowSize = 26;
constexpr float rowLeft = 55;
constexpr float quickPourSeconds = 0.3f;
constexpr float slowPourSeconds = 0.5f;

/// The rank manager's figures at one moment.
struct Standing {
    // These are read when the Standing is made and do not follow the manager, so take a new one
    // after changing it. The rank has to be declared before the goal, which is computed from it.
    int rank = PlayerRankManager::getInstance()->getmyRank();
    int held = PlayerRankManager::getInstance()->getmyExp();
    int gained = PlayerRankManager::getInstance()->getmyExpBuffer();
    int goal = PlayerRankManager::getRankTotalExp(rank + 1);

    bool isTopRank() const { return rank >= maxPlayerRank; }
    int needed() const { return std::max(goal - held, 0); }
    // With 30 held of 120, adding 60 gives 0.75; anything beyond the goal stops at 1.
    float fillWith(int added) const {
        return std::min(static_cast<float>(held + added) / static_cast<float>(goal), 1.0f);
    }
};

}  // namespace

ResultPlayerRankLayer* ResultPlayerRankLayer::create() {
    return makeAndSetUp<ResultPlayerRankLayer>();
}

void ResultPlayerRankLayer::setup() {
    background_ = placeSprite("select/result/bg_playerRank_process.png", this, Anchor::Middle, {});
    rankLabel_ = place(makeLabel("", 24), background_, Anchor::TopLeft, {56, background_->getHeight() - 26});
    gainedValue_ = addExpRow("RESULT_EXP_GET", 189);
    neededValue_ = addExpRow("RESULT_EXP_NEED_NEXT_RANK", 158);
    setupBar();
    handlePlayerRank();

    popIn(background_);
    run(after(1, [this] { startPlayerRankAnimation(); }));
}

void ResultPlayerRankLayer::setupBar() {
    const Vec2 middle{background_->getWidth() / 2, 251};
    placeSprite("slider.png", background_, Anchor::Middle, middle)->setScale(1.2f);
    bar_ = place(ProgressTimer::fromFrame("process_bar.png"), background_, Anchor::Middle, middle);
    bar_->setScale(1.3f);

    const Vec2 start = bar_->getContentSize().at(Anchor::MiddleLeft);
    const Vec2 end = bar_->getContentSize().at(Anchor::MiddleRight);
    movingMarker_ = placeSprite(markerFrame, bar_, Anchor::Middle, start);
    for (Vec2 position : {start, end})
        placeSprite(markerFrame, bar_, Anchor::Middle, position)->setScale(1.5f);
    placeSprite("result/rank_reward_gacha.png", bar_, Anchor::MiddleBottom, end)->setScale(0.76f);
    heroIcon_ =
        placeSprite("icon_process_hero.png", bar_, Anchor::MiddleBottom, {0, 1.5f * movingMarker_->getHeight() + 3});
    heroIcon_->setScale(0.76f);
}

Label* ResultPlayerRankLayer::addExpRow(const char* captionKey, float y) {
    place(makeLabel(localized(captionKey), rowSize), background_, Anchor::BottomLeft, {rowLeft, y});
    return place(makeLabel("", rowSize), background_, Anchor::BottomRight, {background_->getWidth() - 33, y});
}

void ResultPlayerRankLayer::handlePlayerRank() {
    const Standing now;
    if (now.isTopRank()) {
        bar_->setPercentage(100);
    } else {
        showFill(now.fillWith(0));
    }
    // At the top rank the row shows the total held, which the animation then raises; below it, the
    // gain that is still to be poured in.
    updateExpText(now.isTopRank() ? now.held : now.gained);
    udpateExpNextText(now.needed());
    refreshText();
}

void ResultPlayerRankLayer::refreshText() {
    rankLabel_->setString(format(localized("RESULT_PLAYER_RANK"), Standing{}.rank));
}

void ResultPlayerRankLayer::showFill(float fill) {
    bar_->setPercentage(100 * fill);
    for (Sprite* rider : {movingMarker_, heroIcon_})
        rider->setPositionX(bar_->getWidth() * fill);
}

void ResultPlayerRankLayer::startPlayerRankAnimation() {
    if (!DataManager::getInstance()->loadData(guideDueKey, true)) return playerRankAnimation();
    // Marked as seen before it opens, so a guide that is cut short does not come back.
    DataManager::getInstance()->saveData(guideDueKey, false);
    showFirstTimeExpGuideDialog([this] { playerRankAnimation(); });
}

void ResultPlayerRankLayer::showFirstTimeExpGuideDialog(std::function<void()> onClosed) {
    auto* guide = placeSprite("dialog.png", this, Anchor::Middle, {});
    addBackdrop(guide, backdropOpacity, -1);
    place(makeText(localized("RSSULT_FIRST_TIME_EXP_TIPS"), 20), guide, Anchor::MiddleTop,
          {guide->getWidth() / 2, guide->getHeight() - 22});
    addOkButton(guide, 25, [guide, onClosed = std::move(onClosed)] { dismiss(guide, onClosed); });
    popIn(guide);
}

void ResultPlayerRankLayer::playerRankAnimation() {
    playSound("show_result");
    const Standing now;
    if (now.isTopRank()) {
        run(sequence(countInto(gainedValue_, quickPourSeconds, now.held, now.held + now.gained),
                     call([this] { expAddHandle(); })));
        offerOk(quickPourSeconds);
    } else if (PlayerRankManager::getInstance()->checkCanUpRank()) {
        // Pours only what the goal lacks: 80 held of 100 with 50 gained fills the bar, takes the
        // gain from 50 to 30 and the need from 20 to 0. The other 30 wait for the next bar. No OK
        // is offered, as the rank-up leads on by itself.
        run(sequence(pour(quickPourSeconds, now.needed()), after(0.3f, [this] { rankUpgradeHandle(); })));
    } else {
        // Too little for a rank, so the whole gain goes in: 80 of 100 with 10 gained ends at 0.9.
        // With nothing to pour, OK comes sooner.
        run(sequence(pour(slowPourSeconds, now.gained), call([this] { expAddHandle(); })));
        offerOk(now.gained == 0 ? 0.2f : 1);
    }
}

// Start and end values are fixed when the action is built. The manager is not changed here; the
// callers do that in the step that follows.
ActionPtr ResultPlayerRankLayer::pour(float seconds, int amount) {
    const Standing now;
    return spawn(countFloat(seconds, now.fillWith(0), now.fillWith(amount), [this](float fill) { showFill(fill); }),
                 countInto(gainedValue_, seconds, now.gained, now.gained - amount),
                 countInto(neededValue_, seconds, now.needed(), now.needed() - amount));
}

void ResultPlayerRankLayer::offerOk(float delaySeconds) {
    revealAfter(delaySeconds, addOkButton(background_, 28, [this] { hide(); }));
}

void ResultPlayerRankLayer::expAddHandle() {
    PlayerRankManager::getInstance()->addExpHandle();
}

void ResultPlayerRankLayer::rankUpgradeHandle() {
    PlayerRankManager::getInstance()->rankUpHandle();
    playSound("player_rank_up");
    // Read after rankUpHandle, so this is the new rank, and the line shows for instance 4 -> 5.
    const int rank = Standing{}.rank;
    place(makeLabel(localized("RESULT_UPGRADE_TEXT"), rowSize), background_, Anchor::BottomLeft, {rowLeft, 98});
    place(makeLabel(format("%d -> %d", rank - 1, rank), rowSize, Color::Yellow), background_, Anchor::BottomLeft,
          {300, 98});
    refreshText();
    run(after(dialogGapSeconds, [this] { handleReward(); }));
}

// The callback comes last because the owner puts another page in this layer's place.
void ResultPlayerRankLayer::handleReward() {
    setVisible(false);
    notify(onRankUp_);
}

void ResultPlayerRankLayer::hide() {
    setVisible(false);
    notify(onComplete_);
}

}  // namespace dunmarrow
