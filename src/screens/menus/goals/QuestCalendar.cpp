/*
 * Builds one page per area and one button per calendar day, and redraws them from the quest
 * manager's data. The constructor fills blocks_ in calendar order, so a block's place there is the
 * index that onSelect receives. It leaves the blocks in their first look: the owner calls
 * refreshBlocks for locks, boxes and badges, then showBlockQuestInformation to mark the chosen
 * day. Arrow clicks and scrolling both end in showArrowsFor.
 */
#include "screens/menus/goals/QuestCalendar.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/state/QuestManager.h"
#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/goals/QuestProgress.h"

namespace dunmarrow {
namespace {

constexpr Size pageSize{460, 150};
constexpr float blockPitch = 92;
/// Where the top of a box lies, measured from the top of its block.
constexpr float restingBox = -6;
// Lies 18 units above restingBox, which is how far the chosen day's box rises.
constexpr float raisedBox = 12;

// Area 3 with state "on" gives quest/btn_quest03_on.png.
std::string blockPicture(int area, const char* state) {
    return format("quest/btn_quest%02d_%s.png", area, state);
}

std::string boxPicture(const DAY_QUEST& day) {
    return format("quest/quest_reward_%02d%s.png", day.boxPicture, isEmptied(day) ? "_get" : "");
}

}  // namespace

QuestCalendar::QuestCalendar(float width, const std::function<void(int)>& onSelect) {
    setContentSize({width, 130});
    leftArrow_ = addArrow("quest/btn_arrow_l_off.png", Anchor::BottomLeft, 15, -1);
    rightArrow_ = addArrow("quest/btn_arrow_r_off.png", Anchor::BottomRight, width - 14, +1);

    pages_ = place(make<PageView>(pageSize), this, Anchor::MiddleBottom, {width / 2, 10}, -1);
    // The pages must exist before the days are read below, since each block goes onto the page
    // that its area names. A day's area therefore has to be under questAreaCount.
    for (int area = 0; area < questAreaCount; ++area) {
        auto* page = make<Layout>();
        page->setContentSize(pageSize);
        pages_->insertPage(page, area);
    }
    pages_->onScroll([this](ScrollEvent) { pageViewCallback(); });

    for (const DAY_QUEST& day : QuestManager::getInstance()->getMyTotalDataQuest()) {
        // Taken before push_back, so the first day gets 0.
        const int index = static_cast<int>(blocks_.size());
        blocks_.push_back(addBlock(pages_->getItem(day.area), day));
        blocks_.back().button->onClick([=] { onSelect(index); });
    }
}

QuestCalendar::AreaButton QuestCalendar::addBlock(Node* page, const DAY_QUEST& day) {
    auto* button =
        make<Button>(blockPicture(day.area, "off"), blockPicture(day.area, "on"), blockPicture(day.area, "lock"));
    // Groups count from 1 and blocks from 0: group 3 becomes block 2 and stands at 11 + 92 * 2 =
    // 195.
    place(button, page, Anchor::BottomLeft, {11 + blockPitch * static_cast<float>(day.group - 1), 20});

    // The badge is a child of the box and the box a child of one button face, so each face needs
    // its own pair.
    const auto addBox = [&](Sprite* face) {
        const Vec2 top{button->getWidth() / 2, button->getHeight() + raisedBox};
        Sprite* box = placeSprite(boxPicture(day), face, Anchor::MiddleTop, top);
        return AreaBox{box, placeSprite("icon_notice.png", box, Anchor::BottomLeft, {40, 40})};
    };
    return {day.area, day.group - 1, button, addBox(button->getNormalSprite()), addBox(button->getPressedSprite())};
}

// Returns a copy of the widget pointers. A missing block gives an entry full of nulls, so a caller
// that isn't sure of the block must test the button first.
QuestCalendar::AreaButton QuestCalendar::findBlock(int area, int block) const {
    const auto found =
        std::ranges::find_if(blocks_, [=](const AreaButton& each) { return each.area == area && each.block == block; });
    return found == blocks_.end() ? AreaButton{} : *found;
}

void QuestCalendar::refreshBlocks() {
    for (const DAY_QUEST& day : QuestManager::getInstance()->getMyTotalDataQuest()) {
        refreshBlock(day);
    }
}

// Uses the pointers untested, relying on the day coming from the same calendar that the
// constructor read.
void QuestCalendar::refreshBlock(const DAY_QUEST& day) {
    const int block = day.group - 1;
    getBlockQuestButton(day.area, block)->setEnabled(isReached(day));
    for (Sprite* box : {getBlockBoxSprite(day.area, block), getBlockBoxSpritePress(day.area, block)}) {
        box->setVisible(isReached(day));
        box->setSpriteFrame(boxPicture(day));
    }
    setBlockBoxNotice(day.area, block, countReadyRewards(day) > 0);
}

void QuestCalendar::setBlockBoxNotice(int area, int block, bool shown) {
    const AreaButton found = findBlock(area, block);
    if (!found.button) return;
    found.box.notice->setVisible(shown);
    found.pressedBox.notice->setVisible(shown);
}

void QuestCalendar::showBlockQuestInformation(const DAY_QUEST& chosen) {
    for (const AreaButton& block : blocks_) {
        const bool lit = block.area == chosen.area && block.block == chosen.group - 1;
        // Only the normal face changes. The pressed face was built with the "on" picture and a
        // raised box, and keeps both.
        block.button->loadTextureNormal(blockPicture(block.area, lit ? "on" : "off"));
        // On a button 80 high the chosen box has its top at 92, the others at 74.
        block.box.picture->setPositionY(block.button->getHeight() + (lit ? raisedBox : restingBox));
    }
}

Button* QuestCalendar::addArrow(const std::string& picture, Vec2 anchor, float x, int step) {
    Button* arrow = place(make<Button>(picture, picture), this, anchor, {x, 36});
    arrow->onClick([=, this] { questRoomArrowBtnCallback(step); });
    return arrow;
}

void QuestCalendar::questRoomArrowBtnCallback(int step) {
    BaseMenuLayer::playBtnClickSound();
    // The step isn't clamped; it relies on showArrowsFor hiding the left arrow on the first page
    // and the right one on the last.
    refreshScrollPage(pages_->getCurrentPageIndex() + step);
}

void QuestCalendar::refreshScrollPage(int page) {
    pages_->scrollToPage(page);
    // Sets the arrows for the target page at once, without waiting for a scroll event.
    showArrowsFor(page);
}

void QuestCalendar::pageViewCallback() {
    showArrowsFor(pages_->getCurrentPageIndex());
}

void QuestCalendar::showArrowsFor(int page) {
    leftArrow_->setVisible(page > 0);
    rightArrow_->setVisible(page < questAreaCount - 1);
}

}  // namespace dunmarrow
