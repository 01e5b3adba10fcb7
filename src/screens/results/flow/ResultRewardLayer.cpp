/*
 * Shows the rewards for a rise in rank, one box after another. The first OK starts
 * loopAnimateTime, which opens a box, has showRewardText reveal its reward and then calls itself
 * again until nextRow_ has caught up with the player's current rank. A second OK then ends the
 * layer through completeReward. The reward callback hears of each reward while the boxes open, so
 * it has to be set before the first OK.
 */
#include "screens/results/flow/ResultRewardLayer.h"

#include <algorithm>

#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerRankManager.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {
namespace {

constexpr float textSize = 26;
constexpr float textLeft = 55;
constexpr float okY = 28;
/// Between the longer caption and the amounts' column, room for an amount of four digits and its unit.
constexpr float amountsSpan = 110;

int currentRank() {
    return PlayerRankManager::getInstance()->getmyRank();
}

std::string boxFrame(int rank, const char* suffix = "") {
    // A suffix of "_%02d" passes through unformatted, so rank 3 gives "reward_rank03_%02d.png", a
    // pattern that frameNames can fill in.
    return format("select/result/reward_icon/reward_rank%02d%s.png", std::min(rank, maxPlayerRank), suffix);
}

ActionPtr openBox(int rank) {
    std::vector<std::string> frames = frameNames(boxFrame(rank, "_%02d"), 0, 5);
    // Ending on the first frame again leaves the box closed.
    frames.push_back(frames.front());
    return animate(std::move(frames), 0.1f);
}

}  // namespace

ResultRewardLayer* ResultRewardLayer::create(int heldRank) {
    return makeAndSetUp<ResultRewardLayer>(heldRank);
}

void ResultRewardLayer::setup(int heldRank) {
    nextRow_ = heldRank;
    std::string text = localized("RESULT_REWARD_GET");
    // A rise from 3 to 5 opens two boxes and names both ranks; a rise of one rank goes without
    // this line.
    if (currentRank() - heldRank >= 2) {
        text += "\n\n" + format(localized("RESULT_REWARD_GET_REWARD_RANK_LOG"), heldRank, currentRank());
    }

    background_ = placeSprite("select/result/bg_playerRank_reward.png", this, Anchor::Middle, {});
    const Size size = background_->getContentSize();
    mainText_ = place(makeText(text, textSize), background_, Anchor::TopLeft, {textLeft, size.height - 213});
    // A box is drawn for the rank reached, while its reward is looked up by the rank left, hence
    // the + 1 here and in loopAnimateTime.
    box_ = placeSprite(boxFrame(heldRank + 1), background_, Anchor::MiddleBottom, {size.width / 2, 249});
    firstOk_ = addOkButton(background_, okY, [this] { onClickPlayRewardAnimation(); });
}

void ResultRewardLayer::show() {
    popIn(background_);
}

void ResultRewardLayer::onClickPlayRewardAnimation() {
    discard(mainText_);
    discard(firstOk_);
    loopAnimateTime();
}

void ResultRewardLayer::loopAnimateTime() {
    // Held rank 3 and current rank 5 give two boxes, for rows 3 and 4; at 5 the closing OK
    // appears.
    if (nextRow_ >= currentRank()) {
        addOkButton(background_, okY, [this] { completeReward(); });
        if (tickets_.total > 0) GameManager::getInstance()->announceTickets();
        return;
    }
    box_->setSpriteFrame(boxFrame(nextRow_ + 1));
    // showRewardText must come before the next turn, because it is what moves nextRow_ on. openBox
    // gets its rank while the sequence is being built, so it still sees the old value.
    box_->run(sequence(delay(0.3f), soundAction("box_open"), openBox(nextRow_ + 1), call([this] { showRewardText(); }),
                       after(0.5f, [this] { loopAnimateTime(); })));
}

void ResultRewardLayer::showRewardText() {
    const PLAYER_RANK_REWARD reward = PlayerRankManager::handleReward(nextRow_++);
    notify(onReward_, reward);
    // The labels are made with the first reward, when the opening text has already gone.
    if (!diamonds_.value) setupTallies();
    addToTally(diamonds_, reward.diamonds);
    addToTally(tickets_, reward.tickets);
}

void ResultRewardLayer::setupTallies() {
    float captionsEnd = 0;
    // Both captions are measured before either amount is placed, since the wider one sets the
    // column for both.
    for (const Tally* tally : {&diamonds_, &tickets_}) {
        const auto* caption = place(makeLabel(localized(tally->captionKey), textSize), background_, Anchor::BottomLeft,
                                    {textLeft, tally->y});
        captionsEnd = std::max(captionsEnd, caption->getBoundingBox().right());
    }
    // Flush right, so that the digits line up however long the captions and the amounts are.
    amountsRight_ = captionsEnd + amountsSpan;
    for (Tally* tally : {&diamonds_, &tickets_}) {
        tally->value = place(makeLabel("0" + localized(tally->unitKey), textSize, Color::Yellow), background_,
                             Anchor::BottomRight, {amountsRight_, tally->y});
    }
    place(makeLabel(localized("RESULT_REWARD_END_TEXT"), textSize), background_, Anchor::BottomLeft, {textLeft, 96});
}

void ResultRewardLayer::addToTally(Tally& tally, int gain) {
    if (gain == 0) return;

    place(makeLabel(format("+%d", gain), textSize, Color::Yellow), background_, Anchor::BottomLeft,
          {amountsRight_ + 10, tally.y})
        ->run(sequence(moveBy(0.2f, {0, 10}), fadeOut(0.3f), removeSelf()));
    // The label needs 0.3 seconds, less than the 0.5 before the next box, so two counts never run
    // on it at once. A total of 4 and a gain of 3 count from 4 to 7.
    run(countInto(tally.value, 0.3f, tally.total, tally.total + gain, localized(tally.unitKey)));
    tally.total += gain;
}

void ResultRewardLayer::completeReward() {
    // The layer only hides here and stays in its parent.
    setVisible(false);
    notify(onComplete_);
}

}  // namespace dunmarrow
