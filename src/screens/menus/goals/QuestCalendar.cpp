#include "screens/menus/goals/QuestCalendar.h"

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
constexpr float raisedBox = 12;

std::string blockPicture(const DAY_QUEST& day, const char* state) {
    return format("quest/btn_quest%02d_%s.png", day.area, state);
}

std::string boxPicture(const DAY_QUEST& day) {
    return format("quest/quest_reward_%02d%s.png", day.boxPicture, isEmptied(day) ? "_get" : "");
}

}  // namespace

QuestCalendar::QuestCalendar(float width, std::function<void(int)> onSelect) {
    setContentSize({width, 130});
    leftArrow_ = addArrow("quest/btn_arrow_l_off.png", Anchor::BottomLeft, 15, -1);
    rightArrow_ = addArrow("quest/btn_arrow_r_off.png", Anchor::BottomRight, width - 14, +1);

    pages_ = place(make<PageView>(pageSize), this, Anchor::MiddleBottom, {width / 2, 10}, -1);
    for (int area = 0; area < questAreaCount; ++area) {
        auto* page = make<Layout>();
        page->setContentSize(pageSize);
        pages_->insertPage(page, area);
    }
    pages_->onScroll([this](ScrollEvent) { pageViewCallback(); });

    for (const DAY_QUEST& day : QuestManager::getInstance()->getMyTotalDataQuest()) {
        const int index = static_cast<int>(blocks_.size());
        blocks_.push_back(addBlock(pages_->getItem(day.area), day));
        blocks_.back().button->onClick([=] { onSelect(index); });
    }
}

QuestCalendar::AreaButton QuestCalendar::addBlock(Node* page, const DAY_QUEST& day) {
    auto* button = make<Button>(blockPicture(day, "off"), blockPicture(day, "on"), blockPicture(day, "lock"));
    place(button, page, Anchor::BottomLeft, {11 + blockPitch * static_cast<float>(day.group - 1), 20});

    const auto addBox = [&](Sprite* face) {
        const Vec2 top{button->getWidth() / 2, button->getHeight() + raisedBox};
        Sprite* box = placeSprite(boxPicture(day), face, Anchor::MiddleTop, top);
        return AreaBox{box, placeSprite("icon_notice.png", box, Anchor::BottomLeft, {48, 38})};
    };
    return {button, addBox(button->getNormalSprite()), addBox(button->getPressedSprite())};
}

void QuestCalendar::refreshBlocks(int selected) {
    const auto& days = QuestManager::getInstance()->getMyTotalDataQuest();
    for (int i = 0; i < std::ssize(blocks_); ++i) {
        refreshBlock(blocks_[i], days[i], i == selected);
    }
}

void QuestCalendar::refreshBlock(const AreaButton& block, const DAY_QUEST& day, bool selected) {
    block.button->setEnabled(isReached(day));
    block.button->loadTextureNormal(blockPicture(day, selected ? "on" : "off"));
    block.box.picture->setPositionY(block.button->getHeight() + (selected ? raisedBox : restingBox));
    for (const AreaBox& box : {block.box, block.pressedBox}) {
        box.picture->setVisible(isReached(day));
        box.picture->setSpriteFrame(boxPicture(day));
        box.notice->setVisible(countReadyRewards(day) > 0);
    }
}

Button* QuestCalendar::addArrow(const std::string& picture, Vec2 anchor, float x, int step) {
    Button* arrow = place(make<Button>(picture, picture), this, anchor, {x, 36});
    arrow->onClick([=, this] { questRoomArrowBtnCallback(step); });
    return arrow;
}

void QuestCalendar::questRoomArrowBtnCallback(int step) {
    BaseMenuLayer::playBtnClickSound();
    refreshScrollPage(pages_->getCurrentPageIndex() + step);
}

void QuestCalendar::refreshScrollPage(int page) {
    pages_->scrollToPage(page);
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
