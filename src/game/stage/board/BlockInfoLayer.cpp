/*
 * Fills and places a balloon that describes one cell of the board. updateInfoData looks up the
 * monster on the block, moves the frame over whichever of the two it describes, clears the old
 * texts and writes new ones by event type. The describe methods choose the wording, while
 * addHeading and addBody fit it into boxes measured from the frame. show and hide only animate the
 * frame and keep the showing_ flag, so the texts have to be set separately through updateInfoData.
 */
#include "game/stage/board/BlockInfoLayer.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/stage/board/Block.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float headingSize = 20;
constexpr float gapAboveCell = 7;
constexpr float bodyLineSpacing = 2.5f;

// Passed as the last index to localized, so the order must match the columns of ITEM_NAME_TEXT: 0
// for the name, 1 for the effect.
enum ItemTextColumn { itemName, itemEffect };

// Coin items have an amount formatted into their text, worked out by the game manager from the
// item's base coins. Other texts are returned unformatted.
std::string effectText(BuffType item) {
    std::string text = localized("ITEM_NAME_TEXT", item, itemEffect);
    const auto* game = GameManager::getInstance();
    if (isCoinGain(item)) return format(text, game->calAddCoint(GameManager::getBagCoins(item)).toStringWithUnit(2));
    if (isCoinLoss(item)) return format(text, game->calDeductCoint(GameManager::getBagCoins(item)).toStringWithUnit(2));
    return text;
}

}  // namespace

BlockInfoLayer::BlockInfoLayer() : frame_(placeSprite("panel_tap_frame.png", this, Anchor::Middle, {})) {
    frame_->setVisible(false);
}

// Actions still running from an earlier hide are stopped first, or they would go on shrinking the
// frame while it pops in.
void BlockInfoLayer::show() {
    showing_ = true;
    frame_->stopAllActions();
    popIn(frame_);
}

void BlockInfoLayer::hide(bool atOnce) {
    showing_ = false;
    if (atOnce) frame_->setVisible(false);
    frame_->stopAllActions();
    shrinkOut(frame_);
}

void BlockInfoLayer::updateInfoData(Block* block) {
    // Looked up once and shared: a monster decides both where the balloon goes and, in the default
    // case, what it says. It may be null.
    const Monster* monster = PanelManager::getInstance()->findMonsterInBlock(block);
    placeOver(*block, monster);
    // The frame owns the labels of the previous cell. Without this the new texts would be drawn
    // over the old ones.
    frame_->removeAllChildren();

    switch (block->getBlockEventType()) {
        case BLOCK_EVENT_TYPE_NORMAL: addHeading(localized("MAP_FIELD_NAME", Block::getmyFieldFromMap())); break;
        case BLOCK_EVENT_TYPE_BUFF: describeItem(*block); break;
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW:
            describeBonus("BUNNY_BONUS_NAME", localized("CHARACTER_NAME_TEXT", block->getFellowType()));
            break;
        case BLOCK_EVENT_TYPE_KING_BONUS:
            describeBonus("KING_BONUS_NAME", localized("ITEM_NAME_TEXT", block->getBuffType(), itemName));
            break;
        case BLOCK_EVENT_TYPE_ROADBLOCK: describeRoadBlock(); break;
        default:
            // An event type with no case of its own and no monster on the block leaves the balloon
            // empty.
            if (monster) describeMonster(*monster);
    }
}

void BlockInfoLayer::placeOver(const Block& block, const Monster* monster) {
    Vec2 anchor = Anchor::Middle;
    Vec2 top;
    if (monster) {
        // A monster can cover several rows, so its height in cells is added to its position: one
        // of 2 rows puts the balloon above the second row, not the first.
        top = monster->getPosition() + Vec2{0, footprintSize(monster->getMonsterSizeType()).rows * Grid::cellSize};
    } else {
        // Over the outer columns the balloon hangs inwards.
        const int column = Grid::columnOf(block.getTag());
        if (column == 0) anchor = Anchor::MiddleLeft;
        if (column == Grid::columns - 1) anchor = Anchor::MiddleRight;
        // The anchor also picks the point on the cell's top edge, so in the first column the
        // balloon starts at the cell's left corner and in the last it ends at the right one.
        top = block.getPosition() + block.getContentSize().at({anchor.x, 1});
    }

    // The three anchors used here are all at middle height, hence half the frame's height on top
    // of the gap. The result is a world position but is set on the frame as a local one, so this
    // layer has to share the world's origin and scale.
    Vec2 position = block.getParent()->convertToWorldSpace(top + Vec2{0, gapAboveCell + frame_->getHeight() / 2});
    // A monster's balloon keeps the middle anchor even at the board's edge, so it is pushed back
    // between the layer's sides instead. The clamp needs a frame no wider than the layer.
    if (monster) position.x = std::clamp(position.x, frame_->getWidth() / 2, getWidth() - frame_->getWidth() / 2);
    // On a short screen there is no room above the top row.
    position.y = std::min(position.y, getHeight() - frame_->getHeight() / 2);
    frame_->setAnchorPoint(anchor);
    frame_->setPosition(position);
}

void BlockInfoLayer::describeItem(const Block& block) {
    addHeading(localized("ITEM_NAME_TEXT", block.getBuffType(), itemName));
    addBody(format(localized("ITEM_EFFECT_INIT_TEXT"), effectText(block.getBuffType())), 18);
}

void BlockInfoLayer::describeBonus(const char* headingKey, const std::string& gift) {
    addHeading(localized(headingKey));
    addBody(format(localized("GET_TEXT"), gift), 18);
}

void BlockInfoLayer::describeRoadBlock() {
    // Built with makeText rather than addHeading because the string carries a style tag.
    place(makeText("{tag=\"r\"}移動禁止{/tag}", headingSize), frame_, Anchor::TopLeft, headingPosition());
}

void BlockInfoLayer::describeMonster(const Monster& monster) {
    addHeading(localized("MONSTER_NAME_TEXT"));
    addBody(format("HP:%s/%s\natk: %d", monster.getMonsterHP().toStringWithUnit(1),
                   monster.getMonsterMaxHP().toStringWithUnit(1), monster.getAttkPower()),
            20);
}

void BlockInfoLayer::addHeading(const std::string& text) {
    Label* heading = fitInto(makeLabel(text, headingSize), {textWidth(), 24}, HAlign::Left, VAlign::Top);
    place(heading, frame_, Anchor::TopLeft, headingPosition());
}

void BlockInfoLayer::addBody(const std::string& text, float fontSize) {
    // The box is two lines high: 36 for a font size of 18, and 40 for the monster's two lines at
    // 20.
    SmartText* body = fitInto(makeText(text, fontSize), {textWidth(), 2 * fontSize}, HAlign::Left, VAlign::Top);
    body->getVirtualRenderer()->setLineSpacing(bodyLineSpacing);
    // The body starts 35 below the heading's top, which clears the heading's 24-high box by 11.
    place(body, frame_, Anchor::TopLeft, headingPosition() - Vec2{0, 35});
}

float BlockInfoLayer::textWidth() const {
    return 0.9f * frame_->getWidth();
}

Vec2 BlockInfoLayer::headingPosition() const {
    return {10, frame_->getHeight() - 15};
}

}  // namespace dunmarrow
