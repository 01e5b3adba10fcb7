/*
 * Keeps what one board cell holds, such as an item, a bonus, a fellow or a road block, together
 * with the pictures for it and its piece of the drawn route. The setBlockType overloads store the
 * content and end in addEvent, which picks a frame and builds the pictures. Those are children of
 * the block's parent and not of the block, so a block must be added and positioned before it gets
 * content with a picture. triggerEvent and refreshBlock empty the cell again. The route is kept
 * apart, as a stack of at most two pieces with their directions.
 */
#include "game/stage/board/Block.h"

#include <algorithm>
#include <array>

#include "engine/graphics/DrawNode.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/figures/Character.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr int groundVariants = 4;
constexpr int roadBlockVariants = 2;

struct TallRoadBlock {
    const char* picture;
    const char* top;
};

constexpr std::array<TallRoadBlock, 4> ROUTE_BLOCK_WITH_HEIGHT_PATH{{
    {"panel/bg/field_01_block_00.png", "panel/bg/field_01_block_top_00.png"},
    {"panel/bg/field_04_block_00.png", "panel/bg/field_04_block_top_00.png"},
    {"panel/bg/field_06_block_00.png", "panel/bg/field_06_block_top_00.png"},
    {"panel/bg/field_09_block_00.png", "panel/bg/field_09_block_top_00.png"},
}};

std::string itemFrame(BuffType item) {
    switch (item) {
        case BUFF_TYPE_HERO_TRAP: return "panel/item_16_00_off.png";
        case BUFF_TYPE_TRAP_SMALL: return "panel/item_18_off.png";
        case BUFF_TYPE_MOVE_END: return "panel/item_19_off.png";
        case BUFF_TYPE_WILD_GRASS: return format("panel/item_21_%02d.png", Block::getmyFieldFromMap());
        // File names count one higher than the enum: a value of 4 that has no case above gives
        // panel/item_05.png.
        default: return format("panel/item_%02d.png", item + 1);
    }
}

// Raises the money by one step: small becomes medium and medium becomes big. Everything else, big
// money included, stays as it is.
BuffType withKingsBonus(BuffType item) {
    switch (item) {
        case BUFF_TYPE_MONEY_SMALL: return BUFF_TYPE_MONEY_MEDIUM;
        case BUFF_TYPE_MONEY_MEDIUM: return BUFF_TYPE_MONEY_BIG;
        default: return item;
    }
}

// A route is drawn from a square in the middle of each cell and the arms that join it to the cell's sides.
constexpr int pathDepth = 3000;
constexpr std::uint8_t pathOpacity = 150;
// The middle and two opposite arms add up to 25 + 30 + 25 = 80 along each axis, so a change to one
// rectangle has to be matched in the others.
constexpr Rect pathMiddle{{25, 25}, {30, 30}};

Rect pathArm(PanelPathDirection side) {
    switch (side) {
        case MOVE_DOWN: return {{25, 0}, {30, 25}};
        case MOVE_TOP: return {{25, 55}, {30, 25}};
        case MOVE_LEFT: return {{0, 25}, {25, 30}};
        default: return {{55, 25}, {25, 30}};
    }
}

PanelPathDirection opposite(PanelPathDirection direction) {
    switch (direction) {
        case MOVE_DOWN: return MOVE_TOP;
        case MOVE_TOP: return MOVE_DOWN;
        case MOVE_LEFT: return MOVE_RIGHT;
        default: return MOVE_LEFT;
    }
}

}  // namespace

Block::Block(int cell) {
    // The tag is the cell number; getTag later gives the pictures their depth and the callbacks
    // their cell.
    setTag(cell);
    const std::string groundFrame =
        format("panel/bg/field_%02d_%02d.png", getmyFieldFromMap(), randomBelow(groundVariants));
    Sprite* ground = placeSprite(groundFrame, this, Anchor::BottomLeft, {});
    // The size has to be set before getWidth and getContentSize place the shadow and the cheat
    // label.
    setContentSize({Grid::cellSize, Grid::cellSize});

    shadow_ =
        placeSprite("panel/bg/shadow.png", ground, Anchor::MiddleBottom, {getWidth() / 2, Character::footOffset.y}, 1);
    shadow_->setVisible(false);

    if (Game::getInstance()->isCheat()) {
        place(makeLabel(std::to_string(cell), 24), ground, Anchor::Middle, getContentSize().middle())->setOpacity(150);
    }
}

int Block::getmyFieldFromMap() {
    const GameManager* game = GameManager::getInstance();
    // The loading scene uses field 0 and does not ask for the map set-up.
    return game->getMyCurrentScene() == SCENE_LOADING ? 0 : game->getmyMapSetUp().field;
}

Vec2 Block::getBlockPos() const {
    return getPosition() + getContentSize().at(Anchor::MiddleBottom);
}

bool Block::isBonusBlock() const {
    return eventType_ == BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW || eventType_ == BLOCK_EVENT_TYPE_KING_BONUS;
}

bool Block::isBlockBlocked() const {
    return eventType_ == BLOCK_EVENT_TYPE_HERO || eventType_ == BLOCK_EVENT_TYPE_CHAR || isRoadBlock();
}

// ---- What the cell holds

void Block::setBlockType(BlockEventType type) {
    eventType_ = type;
    if (isRoadBlock()) generateRoadBlockID();
    addEvent();
}

void Block::setBlockType(BlockEventType type, int roadBlockId) {
    eventType_ = type;
    roadBlockId_ = roadBlockId;
    addEvent();
}

void Block::setBlockType(BlockEventType type, CharacterType fellow) {
    setBlockTypeCustiom(type, item_, fellow);
}

void Block::setBlockType(BlockEventType type, MonsterSizeType size) {
    eventType_ = type;
    monsterSize_ = size;
    addEvent();
}

void Block::setBlockType(BlockEventType type, BuffType item, CharacterType fellow) {
    // The king's bonus is applied here and not in setBlockTypeCustiom, which stores the item it is
    // given.
    setBlockTypeCustiom(type, GameManager::getInstance()->checkIsKingBonus() ? withKingsBonus(item) : item, fellow);
}

void Block::setBlockTypeCustiom(BlockEventType type, BuffType item, CharacterType fellow) {
    eventType_ = type;
    item_ = item;
    fellow_ = fellow;
    addEvent();
}

void Block::generateRoadBlockID() {
    roadBlockId_ = randomBelow(roadBlockVariants);
}

void Block::triggerEvent() {
    if (eventType_ == BLOCK_EVENT_TYPE_BUFF) return refreshBlock();
    if (!isBonusBlock()) return;

    // The cell is free at once, but its pictures go only when the icon has risen out of sight.
    if (eventType_ == BLOCK_EVENT_TYPE_KING_BONUS) {
        eventImage_->setLocalZOrder(depth::newFellow);
    } else {
        eventImage_->setVisible(false);
    }
    forgetContent();
    constexpr float riseSeconds = 1;
    // In front of the coins that the king gives, which would hide it where the header leaves little room to rise.
    bonusIcon_->setLocalZOrder(depth::takenBonusIcon);
    // The bobbing repeats forever and would go on moving and fading the icon against the rise.
    bonusIcon_->stopAllActions();
    bonusIcon_->run(
        sequence(spawn(moveBy(riseSeconds, {0, 100}), fadeOut(riseSeconds)), call([this] { removePictures(); })));
}

void Block::refreshBlock() {
    forgetContent();
    removePictures();
}

void Block::forgetContent() {
    eventType_ = BLOCK_EVENT_TYPE_NORMAL;
    item_ = BUFF_TYPE_TOTAL;
    fellow_ = CHARACTER_TYPE_TOTAL;
    roadBlockId_ = noRoadBlock;
}

// ---- Its pictures

std::string Block::getEventImagePath() {
    switch (eventType_) {
        case BLOCK_EVENT_TYPE_BUFF:
        case BLOCK_EVENT_TYPE_KING_BONUS: return itemFrame(item_);
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW: return Character::poseFrame(fellow_, "front");
        case BLOCK_EVENT_TYPE_ROADBLOCK:
            // A road block set without a number gets one now; field 3 and number 1 give
            // panel/bg/field_03_block_01.png.
            if (roadBlockId_ == noRoadBlock) generateRoadBlockID();
            return format("panel/bg/field_%02d_block_%02d.png", getmyFieldFromMap(), roadBlockId_);
        default: return {};
    }
}

void Block::addEvent() {
    std::string frame = getEventImagePath();
    // Contents without a frame, such as a hero, leave before the old pictures are touched.
    if (frame.empty()) return;

    removePictures();
    eventFrame_ = std::move(frame);
    const auto show = [this](Vec2 anchor, Vec2 position) {
        eventImage_ =
            placeSprite(eventFrame_, getParent(), anchor, position, PanelManager::getBlockLocalZOrder(getTag()));
    };
    switch (eventType_) {
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW:
            show(Anchor::MiddleBottom, getBlockPos() + Character::footOffset);
            // The image must be up first, since its height decides where the icon goes.
            return addBonusIcon("icon_bunny.png", 0.8f * eventImage_->getHeight());
        case BLOCK_EVENT_TYPE_KING_BONUS:
            show(Anchor::BottomLeft, getPosition() + itemOffset);
            return addBonusIcon("icon_king.png", eventImage_->getHeight());
        case BLOCK_EVENT_TYPE_ROADBLOCK: show(Anchor::BottomLeft, getPosition()); return addRoadBlockTop();
        default: return show(Anchor::BottomLeft, getPosition() + itemOffset);
    }
}

void Block::addBonusIcon(const char* frame, float height) {
    bonusIcon_ =
        placeSprite(frame, getParent(), Anchor::MiddleBottom, getBlockPos() + Vec2{0, height}, depth::bonusIcon);
    bobBonusIcon(bonusIcon_);
}

void Block::bobBonusIcon(Node* icon) {
    constexpr float beat = 0.4f;
    // The moves add up to -10 + 10 - 10 + 15 - 5 = 0, so a round ends at its start. The last 5 are
    // a jump made while the icon is faded out. A round takes five beats of 0.4 and a pause of 0.2,
    // 2.2 seconds.
    icon->run(
        repeatForever(sequence(fadeIn(beat), moveBy(beat, {0, -10}), moveBy(beat, {0, 10}), moveBy(beat, {0, -10}),
                               spawn(moveBy(beat, {0, 15}), fadeOut(beat)), moveBy(0, {0, -5}), delay(0.2f))));
}

/// The top of a tall road block is drawn again above the figures, so that they can pass behind it.
void Block::addRoadBlockTop() {
    // Looked up by the frame's name: field 4 with number 0 has a top, with number 1 it has none.
    const auto tall = std::ranges::find(ROUTE_BLOCK_WITH_HEIGHT_PATH, eventFrame_, &TallRoadBlock::picture);
    if (tall == ROUTE_BLOCK_WITH_HEIGHT_PATH.end()) return;
    roadBlockTop_ = placeSprite(tall->top, getParent(), Anchor::TopLeft,
                                getPosition() + Vec2{0, eventImage_->getHeight()}, depth::roadBlockTop);
}

void Block::removePictures() {
    eventFrame_.clear();
    discard(eventImage_);
    discard(bonusIcon_);
    discard(roadBlockTop_);
}

void Block::setMyEventImg(const std::string& frame) {
    eventFrame_ = frame;
    if (eventImage_) eventImage_->setSpriteFrame(frame);
}

void Block::setEventImgUnderHero(int heroZ) {
    if (eventImage_) eventImage_->setLocalZOrder(heroZ - 1);
}

void Block::HideItemImage() {
    if (eventImage_) eventImage_->setOpacity(0);
}

void Block::setBonusLayer(BonusLayer layer) {
    // Indexed by the enum, so the order here must match BonusLayer's.
    constexpr std::array depths{depth::bonusIcon, depth::liftedBonusIcon, depth::overlay};
    if (bonusIcon_) bonusIcon_->setLocalZOrder(depths[layer]);
}

void Block::setBonusIconVisiable(bool visible) {
    if (bonusIcon_) bonusIcon_->setVisible(visible);
}

void Block::showBlockShadow() {
    // A shadow already showing is left alone, so repeated calls do not restart the shrinking.
    if (shadow_->isVisible()) return;
    shadow_->setVisible(true);
    shadow_->setScale(1);
    shadow_->run(sequence(delay(0.1f), scaleTo(0.2f, 0.6f)));
}

void Block::hideBlockShadow() {
    shadow_->setVisible(false);
}

// ---- Its share of the route

void Block::drawPath(PanelPathDirection direction, bool fromRouteStart) {
    // Two pieces are enough for a cell: the way in and the way out. A route that comes in moving
    // right draws the left arm joined to the middle, from (0, 25) and 55 by 30; leaving upwards it
    // adds just the top arm, at (25, 55) and 30 by 25. At the route's start there is no way in, so
    // the arm out carries the middle.
    if (direction == PANEL_PATH_DIRECTION_INVALID || pathPieces_.size() >= 2) return;

    const bool entering = !fromRouteStart && pathPieces_.empty();
    Rect shape = pathArm(entering ? opposite(direction) : direction);
    // The middle belongs to the first piece alone, because a second see-through layer would show
    // darker.
    if (entering || fromRouteStart) shape = shape.united(pathMiddle);

    auto* piece = make<DrawNode>();
    piece->drawRect(shape, Color::Red);
    piece->setOpacity(pathOpacity);
    addChild(piece, pathDepth);
    pathPieces_.push_back(piece);
    directions_.push_back(direction);
}

void Block::erasePath() {
    if (pathPieces_.empty()) return;
    // Directions and pieces are pushed and popped together, so getDirection gives the way of the
    // newest piece left.
    pathPieces_.back()->removeFromParent();
    pathPieces_.pop_back();
    directions_.pop_back();
}

void Block::clearPath() {
    while (!pathPieces_.empty()) {
        erasePath();
    }
}

PanelPathDirection Block::getDirection() const {
    return directions_.empty() ? PANEL_PATH_DIRECTION_INVALID : directions_.back();
}

void Block::showBlockInfo() {
    notify(onShowInfo_, getTag());
}

void Block::BlockTouchHandle(TouchEvent event) {
    notify(onTouch_, getTag(), event);
}

}  // namespace dunmarrow
