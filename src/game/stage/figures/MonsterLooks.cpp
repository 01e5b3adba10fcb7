/*
 * Chooses a monster's pictures and lays out its gauge and count-down. generateMonsterImg() settles
 * the size together with the picture, and setMonsterImg() builds the sprites from both. The
 * display comes from outside through setHpLabel() and is placed by board position, since it
 * doesn't move with the monster. Whether the count-down may be seen is decided by tutorialMode_,
 * which showCountDown() and shownDisplayParts() both respect.
 */
#include "engine/text/AtlasLabel.h"
#include "framework/ui/Ui.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

const char* Monster::getMonsterSizeText(MonsterSizeType size) {
    switch (size) {
        case MONSTER_SIZE_TYPE_MEDIUM: return "m";
        case MONSTER_SIZE_TYPE_BOSS: return "boss";
        // Also covers the vertical small boss, which uses the small frames and is told apart by
        // backgroundStretch().
        default: return "s";
    }
}

float Monster::backgroundStretch(MonsterSizeType size) {
    return size == MONSTER_SIZE_TYPE_SMALL_BOSS_VERTICAL ? 1.5f : 1;
}

std::string Monster::findOrRandomMonsterImage(MonsterType type) const {
    return boss_ ? rules_->getMyBossImg_FromMap() : randomPick(rules_->getMyMonsterPath_FromMap(type));
}

/// Chooses the picture, and with it the monster's size.
Monster::myMonsterImg Monster::generateMonsterImg(MonsterType type) {
    const std::string stem = findOrRandomMonsterImage(type);
    if (boss_) {
        sizeType_ = rules_->getMyBossSizeType_FromMap();
        return picturesFor(sizeType_, MonsterManager::bossFrame(stem));
    }
    // The first letter of the stem gives the size: "m01" would be medium, "s01" small.
    sizeType_ = stem.starts_with('m') ? MONSTER_SIZE_TYPE_MEDIUM : MONSTER_SIZE_TYPE_SMALL;
    return picturesFor(sizeType_, MonsterManager::monsterFrame(rules_->getMyMonsterColor_FromMap(), stem));
}

Monster::myMonsterImg Monster::picturesFor(MonsterSizeType size, std::string picture) {
    const char* sizeText = getMonsterSizeText(size);
    // isSound() compares stored records with these names, so after a change here records that hold
    // the old names no longer pass.
    return {.background = format("panel/bg_monster_%s.png", sizeText),
            .picture = std::move(picture),
            .gauge = format("gauge_monster_%s_hp.png", sizeText),
            .bar = format("gauge_monster_%s_hp_bar.png", sizeText)};
}

// Takes its argument by value, which lets updateImg() pass pictures_ itself. The sprites are new,
// so a tint or a running action of the old picture is gone afterwards.
void Monster::setMonsterImg(myMonsterImg pictures) {
    pictures_ = std::move(pictures);
    discard(background_);
    discard(picture_);
    background_ = placeSprite(pictures_.background, this, Anchor::MiddleBottom, {});
    background_->setScaleY(backgroundStretch(sizeType_));
    picture_ = placeSprite(pictures_.picture, this, Anchor::MiddleBottom, footOffset, 1);
}

Size Monster::getMonsterContainsize() const {
    return background_->getContentSize();
}

void Monster::handleMonsterZOrder(const Node* leader) {
    // One step behind the last fellow: with the leader at 100 and 4 fellows the monster gets 95,
    // while the fellow at index 4 attacks at 96.
    setLocalZOrder(leader->getLocalZOrder() - game_->getCurrentFellowCount() - 1);
}

// ---- The gauge and the count-down

void Monster::setHpLabel(Node* container, Label* caption, AtlasLabel* digits, Sprite* gauge, ProgressTimer* bar) {
    display_ = container;
    caption_ = caption;
    digits_ = digits;
    gauge_ = gauge;
    bar_ = bar;

    updateHpLabel();
    play_CD_Animate();
    // A monster restored as dead shows no gauge until playReborn() makes the display visible.
    if (dead_) display_->setVisible(false);
}

void Monster::updateHpLabel() {
    bar_->setPercentage(healthPercent(hitPoints_));
}

void Monster::removeLabel() {
    display_->removeFromParent();
}

void Monster::updateMonsterImg() {
    gauge_->setSpriteFrame(pictures_.gauge);
    bar_->setSpriteFrame(pictures_.bar);
}

float Monster::healthPercent(const TrillionNumber& hitPoints) const {
    // 30 of 120 gives 25. The maximum must not be zero.
    return hitPoints / maxHitPoints_ * 100;
}

void Monster::updateLabelPoistion() {
    const Vec2 foot = panels_->getMonsterPosition(this);
    placeGauge(foot);
    placeCountDown(foot);
}

void Monster::placeGauge(Vec2 foot) {
    // Low enough for the count-down, which stands on it, to leave the face free.
    constexpr Vec2 lift{0, 12};
    gauge_->setPosition(foot + lift);
    bar_->setPosition(foot + lift);
}

void Monster::placeCountDown(Vec2 foot) {
    constexpr float baseline = 18;
    // From either side of the outline.
    constexpr float inset = 7;
    const float width = getMonsterContainsize().width;
    // Measured from the middle of the monster's foot: a width of 100 puts the digits 43 to the
    // right. They are placed before the caption, whose position is derived from theirs.
    digits_->setPosition(foot + Vec2{width / 2 - inset, baseline});

    // Beside the digits of a monster one cell wide, the caption would run over the outline; it stands above them.
    if (footprintSize(sizeType_).columns == 1) {
        fitInto(caption_, {width - 2 * inset, 19}, HAlign::Right, VAlign::Bottom);
        caption_->setPosition(digits_->getPosition() + Vec2{0, digits_->getHeight()});
    } else {
        // Next to the digits the caption gets only the rest of the line: width 100 and digits 20
        // wide leave 66.
        fitInto(caption_, {width - 2 * inset - digits_->getWidth(), 24}, HAlign::Right, VAlign::Bottom);
        caption_->setPosition(digits_->getPosition() - Vec2{digits_->getWidth(), 0});
    }
}

void Monster::setTutorialMode(int step) {
    constexpr int stepThatExplainsIt = 3;
    // Later steps change nothing; they don't end a tutorial mode that is already on.
    if (step >= stepThatExplainsIt) return;
    tutorialMode_ = true;
    showCountDown(false);
}

void Monster::showCountDown(bool visible) {
    // Tutorial mode outranks the request, so resetAttkCD() can't reveal the labels too early.
    caption_->setVisible(visible && !tutorialMode_);
    digits_->setVisible(visible && !tutorialMode_);
}

std::vector<Node*> Monster::shownDisplayParts() const {
    // playReborn() makes every part in this list visible, so the hidden labels have to be left
    // out.
    if (tutorialMode_) return {gauge_, bar_};
    return {gauge_, bar_, caption_, digits_};
}

}  // namespace dunmarrow
