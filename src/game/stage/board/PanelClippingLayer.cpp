/*
 * Keeps a stack of lit cells and cuts their shapes out of a dark backdrop by way of an inverted
 * stencil. An entry holds the block and the nodes made for it, so addFingerBlock and
 * removeLastFingerBlock can grow and shrink the route from its end, and both finish by moving the
 * outline to the new last cell. show and hide touch just the dimming, so the caller must empty the
 * stack with clearFingerBlock.
 */
#include "game/stage/board/PanelClippingLayer.h"

#include <algorithm>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/figures/Character.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr std::uint8_t dimOpacity = 100;
constexpr float dimSeconds = 0.2f;
constexpr float outlinedCellSize = 78;
constexpr float outlineWidth = 3;

const Monster* monsterOn(const Block& block) {
    return block.isMonsterBlock() ? PanelManager::getInstance()->findMonsterInBlock(&block) : nullptr;
}

}  // namespace

PanelClippingLayer::PanelClippingLayer()
    : stencil_(make<Node>()),
      clipping_(make<ClippingNode>(stencil_)),
      outline_(make<DrawNode>()),
      icons_(make<Node>()) {
    // Inverted, the clipping draws the backdrop where the stencil is empty. With the threshold,
    // faint mask pixels do not count, so a hole follows its picture and not the picture's
    // rectangle.
    clipping_->setInverted(true);
    clipping_->setAlphaThreshold(0.5f);
    dimming_ = addBackdrop(clipping_, 0);
    clipping_->setVisible(false);
    outline_->setVisible(false);

    // Children of equal depth are drawn in the order they are added: the outline lies beneath the
    // dimming and the lifted icons above it.
    addChild(outline_);
    addChild(clipping_);
    addChild(icons_);
}

void PanelClippingLayer::show() {
    if (showing_) return;
    showing_ = true;
    // hide may still be fading, and its sequence ends by hiding clipping_; left running, it would
    // blank the dimming of the new route.
    dimming_->stopAllActions();
    clipping_->setVisible(true);
    dimming_->setOpacity(0);
    dimming_->run(fadeTo(dimSeconds, dimOpacity));
}

void PanelClippingLayer::hide(bool atOnce) {
    if (!showing_) return;
    showing_ = false;
    dimming_->stopAllActions();
    dimming_->setOpacity(atOnce ? 0 : dimOpacity);
    // dimming_ runs the step that hides clipping_, so that stopAllActions on dimming_ cancels that
    // step too.
    dimming_->run(sequence(fadeOut(atOnce ? 0 : dimSeconds), targeted(clipping_, hideSelf())));
}

void PanelClippingLayer::addFingerBlock(Block* block) {
    LitCell& cell = litCells_.emplace_back(LitCell{block, {}});
    addMask(cell, "clipping_field.png", Anchor::BottomLeft, block->getPosition());

    const Vec2 feet = block->getBlockPos() + Character::footOffset;
    switch (block->getBlockEventType()) {
        case BLOCK_EVENT_TYPE_HERO: addMask(cell, "clipping_hero.png", Anchor::MiddleBottom, feet); break;
        case BLOCK_EVENT_TYPE_BUFF: maskItem(cell); break;
        case BLOCK_EVENT_TYPE_KING_BONUS: liftBonusIcon(cell, "clipping_king.png", maskItem(cell)->getHeight()); break;
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW: {
            const auto* mask =
                addMask(cell, format("fellow/%02d_front.png", block->getFellowType()), Anchor::MiddleBottom, feet);
            liftBonusIcon(cell, "clipping_bunny.png", 0.8f * mask->getHeight());
            break;
        }
        default:
            if (const Monster* monster = monsterOn(*block)) maskMonster(cell, *monster);
    }
    outlineLastCell();
}

void PanelClippingLayer::removeLastFingerBlock() {
    if (litCells_.empty()) return;
    for (Node* shape : litCells_.back().shapes) {
        shape->removeFromParent();
    }
    litCells_.back().block->setBonusIconVisiable(true);
    litCells_.pop_back();
    outlineLastCell();
}

void PanelClippingLayer::clearFingerBlock() {
    // Goes one by one so that each block gets back the bonus icon that liftBonusIcon may have
    // hidden.
    while (!litCells_.empty()) {
        removeLastFingerBlock();
    }
}

Sprite* PanelClippingLayer::addMask(LitCell& cell, const std::string& frame, Vec2 anchor, Vec2 position) {
    Sprite* mask = placeSprite(frame, stencil_, anchor, position);
    cell.shapes.push_back(mask);
    return mask;
}

Sprite* PanelClippingLayer::maskItem(LitCell& cell) {
    // File numbers run one ahead of the buff types: type 4 uses clipping_item_05.png.
    return addMask(cell, format("clipping_item_%02d.png", cell.block->getBuffType() + 1), Anchor::BottomLeft,
                   cell.block->getPosition() + Block::itemOffset);
}

void PanelClippingLayer::maskMonster(LitCell& cell, const Monster& monster) {
    // The colours of one monster share a silhouette.
    const std::string& picture = monster.getImg().picture;
    // Keeps the file name with its slash: "a/b/07.png" becomes "monster/07.png", or "boss/07.png"
    // for a boss. A picture without a slash gets no silhouette, just the background mask below.
    if (const auto slash = picture.rfind('/'); slash != std::string::npos) {
        addMask(cell, (monster.isBoss() ? "boss" : "monster") + picture.substr(slash), Anchor::MiddleBottom,
                monster.getPosition() + Monster::footOffset);
    }

    const MonsterSizeType size = monster.getMonsterSizeType();
    addMask(cell, format("clipping_monster_%s.png", Monster::getMonsterSizeText(size)), Anchor::MiddleBottom,
            monster.getPosition())
        ->setScaleY(Monster::backgroundStretch(size));
}

/// Puts a copy of the cell's bonus icon above the dimming in its place.
void PanelClippingLayer::liftBonusIcon(LitCell& cell, const char* frame, float height) {
    cell.block->setBonusIconVisiable(false);
    Sprite* icon = placeSprite(frame, icons_, Anchor::MiddleBottom, cell.block->getBlockPos() + Vec2{0, height});
    Block::bobBonusIcon(icon);
    cell.shapes.push_back(icon);
}

// Corners run from the lower left, so the second one holds the width alone, on which
// outlineLastCell relies. A footprint of 2 columns and 1 row gives 156 by 78; extents below 1
// count as 1.
std::vector<Vec2> PanelClippingLayer::getMonsterSizeRect(MonsterSizeType size) {
    const FootprintSize extent = footprintSize(size);
    const float width = outlinedCellSize * std::max(extent.columns, 1);
    const float height = outlinedCellSize * std::max(extent.rows, 1);
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

void PanelClippingLayer::outlineLastCell() {
    outline_->setVisible(!litCells_.empty());
    if (litCells_.empty()) return;

    const Block& block = *litCells_.back().block;
    const Monster* monster = monsterOn(block);
    const auto corners = getMonsterSizeRect(monster ? monster->getMonsterSizeType() : MONSTER_SIZE_TYPE_TOTAL);
    outline_->clear();
    outline_->drawPolygon(corners, Color::Clear, outlineWidth, Color::Red);
    // A monster's position is the middle of its bottom edge, so half the width leads back to the
    // lower left corner: 78 for two columns.
    outline_->setPosition(monster ? monster->getPosition() - corners[1] / 2 : block.getPosition());
}

void PanelClippingLayer::updateWalkRemainUI(Block* block, int stepsLeft, bool routeStart) {
    Vec2 top = block->getBlockPos() + Vec2{0, block->getHeight()};
    if (const Monster* monster = monsterOn(*block)) {
        const float stretch = Monster::backgroundStretch(monster->getMonsterSizeType());
        top = monster->getPosition() + Vec2{0, monster->getMonsterContainsize().height * stretch};
    }
    // The point is in the parent's space, so the layer must have been added to a parent before
    // this is called.
    notify(onStepsLeft_, getParent()->convertToWorldSpace(top), stepsLeft, routeStart);
}

}  // namespace dunmarrow
