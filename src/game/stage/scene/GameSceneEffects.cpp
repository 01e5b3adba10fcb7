/*
 * Shows the short-lived effects over the board: the steps badge, damage numbers, the critical
 * caption, coin changes, item drops, sprung traps and the block information. Many of these methods
 * are the callbacks that installBoard hands to the board. Damage numbers, drops and traps are new
 * nodes that remove themselves, while the badge, the caption and the information layer are single
 * objects used again and again. An item drop is a chain in which dropItem schedules its own next
 * step.
 */
#include <iterator>

#include "engine/text/AtlasLabel.h"
#include "framework/ui/Ui.h"
#include "game/stage/bars/HeaderMainUI.h"
#include "game/stage/board/BlockInfoLayer.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/scene/StageLayout.h"
#include "game/stage/scene/StepsLeftBadge.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/QuestManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Also the time a critical number waits, so it appears just as the caption stops rising and starts
// to fade.
constexpr float riseSeconds = 0.4f;
constexpr float bagOpensAfter = 0.2f;

/// What a slain monster's bag can hold, in the order in which it comes out.
struct Drop {
    BuffType kind;
    // Animates the given sprite and returns the seconds that takes, which dropItem needs for its
    // timing.
    float (PanelManager::*play)(Sprite*) const;
};
// The position sets the order: step 1 plays the first entry, step 2 the second and so on.
constexpr Drop drops[]{
    {BUFF_TYPE_MONEY_MEDIUM, &PanelManager::playCoinDrop},
    {BUFF_TYPE_ATTACK, &PanelManager::playAtkUp},
    {BUFF_TYPE_HEART, &PanelManager::playAddHeart},
};

ActionPtr riseAndFade() {
    // Takes 0.4 + 0.2 = 0.6 seconds. It begins by showing the node, so a node can be hidden while
    // it waits for its turn.
    return sequence(showSelf(), moveBy(riseSeconds, {0, 30}), fadeOut(0.2f));
}

bool isBossSized(const Monster* monster) {
    return monster->getMonsterSizeType() == MONSTER_SIZE_TYPE_BOSS;
}

void countHit(const DamageData& hit) {
    QuestManager* quests = QuestManager::getInstance();
    quests->handleQuestUpdate(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, hit.damage);
    quests->handleQuestUpdate(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, hit.damage);
    quests->handleQuestUpdate(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 1);
    if (hit.isCritical) AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_FIRST_CRITIAL, 1);
}

}  // namespace

void GameScene::fingerOnClick(Vec2 position, int stepsLeft, bool popIn) {
    stepsLeft_->showAt(position, stepsLeft, popIn);
}

void GameScene::fingerEnd() {
    stepsLeft_->setVisible(false);
}

void GameScene::fingerTriggerBuff(int stepChange) {
    stepsLeft_->flashChange(stepChange);
}

void GameScene::playDamage(const DamageData& hit) {
    // In the tutorial a hit shows no number and counts towards no quest or achievement.
    if (run_->checkInTutorial()) return;
    countHit(hit);

    AtlasLabel* number = makeDigits(0);
    number->setString(hit.damage.toString());
    place(number, this, Anchor::Middle, hit.position - Vec2{0, number->getHeight() / 2}, StageDepth::effects);
    number->setCeiling(StageLayout::headerLine());
    // Kept hidden during the wait; riseAndFade shows it.
    number->setVisible(false);

    float wait = 0;
    if (hit.isCritical) {
        wait = playCritcal(hit.monster, hit.position + Vec2{0, 10});
        number->setScale(isBossSized(hit.monster) ? 1.5f : 1.2f);
        number->setColor(Color::Yellow);
    }
    // A plain hit is gone after 0.6 seconds, a critical one after 0.4 + 0.6 = 1 second.
    number->run(sequence(delay(wait), riseAndFade(), removeSelf()));
}

float GameScene::playCritcal(const Monster* monster, Vec2 position) {
    // The caption is shared by all hits, so a second critical cuts the first one short. Its
    // opacity has to be restored below, because the last fade may have left it at 0.
    criticalCaption_->stopAllActions();
    criticalCaption_->setPosition(position - Vec2{0, criticalCaption_->getHeight() / 2});
    criticalCaption_->setScale(isBossSized(monster) ? 1.5f : 1);
    criticalCaption_->setOpacity(255);
    criticalCaption_->run(sequence(riseAndFade(), hideSelf()));
    return riseSeconds;
}

void GameScene::playGetCoin(const TrillionNumber& amount) {
    header_->playGetCoinAnimation(amount);
}

void GameScene::playdetuctCoin(const TrillionNumber& amount) {
    header_->playDetuctCoinAnimation(amount);
}

void GameScene::playItemDrop() {
    dropItem(board_->getDropKinds(), 0);
}

void GameScene::dropItem(const std::vector<BuffType>& items, int step) {
    // Ends the chain. With three entries in drops, step 0 is the bag, steps 1 to 3 are the kinds,
    // and step 4 returns here.
    if (step < 0 || step > std::ssize(drops)) return;
    const PanelManager* rules = PanelManager::getInstance();
    Sprite* effect =
        placeSprite("effect/drop_kill_00.png", this, Anchor::Middle, board_->getDropPosition(), StageDepth::effects);
    effect->setVisible(false);

    float seconds = 0;
    if (step == 0) {
        seconds = rules->playBagDrop(effect);
    } else {
        const Drop& drop = drops[step - 1];
        for (BuffType item : items) {
            // A kind that is not in the bag leaves the time at 0, so its sprite goes at once and
            // the next step follows. Repeated items add up their times.
            if (item == drop.kind) seconds += (rules->*drop.play)(effect);
        }
    }
    effect->run(sequence(delay(seconds), removeSelf()));
    // The copy capture is needed: items is a reference and may be gone when the timer fires. Step
    // 1 starts 0.2 seconds after the bag appears, without waiting for its animation to end; later
    // steps wait for the one before.
    run(after(step == 0 ? bagOpensAfter : seconds, [=, this] { dropItem(items, step + 1); }));
}

void GameScene::playMonsterTrap(const std::vector<Vec2>& positions) {
    for (Vec2 position : positions) {
        Sprite* trap = placeSprite("panel/item_16_00_on.png", this, Anchor::Middle, position, StageDepth::effects);
        // Rising and fading run side by side, so the trap is gone after 0.2 seconds, not 0.4.
        trap->run(sequence(spawn(moveBy(0.2f, {0, 20}), fadeOut(0.2f)), removeSelf()));
    }
}

void GameScene::playBgPanel_Shake() {
    boardFrame_->run(Panel::shakeAction());
}

void GameScene::blockInfoShow(Block* block) {
    // Filled before it is shown, so the layer does not open with the previous block's data. If it
    // is already open, only the contents change.
    blockInfoRefresh(block);
    if (!blockInfo_->checkIsShowing()) blockInfo_->show();
}

void GameScene::blockInfoRefresh(Block* block) {
    blockInfo_->updateInfoData(block);
}

void GameScene::blockInfoHide(bool atOnce) {
    blockInfo_->hide(atOnce);
}

}  // namespace dunmarrow
