#include "game/stage/tutorial/TutorialPanel.h"

#include <algorithm>
#include <utility>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/PanelClippingLayer.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/tutorial/TutorialScene.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// What the lessons before a step leave the player with.
struct StartingState {
    int coins;
    int hearts;
    int attackItems;
    int heroLevel;
    int skillLevel;
    int firstNotice;
};
constexpr StartingState startingStates[CurrentGameManager::tutorialSteps]{
    {.coins = 1000, .hearts = 3, .attackItems = 0, .heroLevel = 1, .skillLevel = 0, .firstNotice = 0},
    {.coins = 1000, .hearts = 3, .attackItems = 0, .heroLevel = 1, .skillLevel = 0, .firstNotice = 1},
    {.coins = 1080, .hearts = 3, .attackItems = 1, .heroLevel = 1, .skillLevel = 0, .firstNotice = 2},
    {.coins = 60, .hearts = 2, .attackItems = 1, .heroLevel = 2, .skillLevel = 1, .firstNotice = 4},
};
/// The price of the one box that the ending opens.
constexpr int startingDiamonds = 10;

}  // namespace

// ---- Setting a lesson up

TutorialPanel* TutorialPanel::create() {
    return makeAndSetUp<TutorialPanel>();
}

TutorialPanel::TutorialPanel()
    : Panel(PANEL_TYPE_TUTORIAL),
      lesson_(totalTutorial[run_->getTutorial()]),
      dialogTapButton_(addTouchBlocker(this, depth::overlay)),
      guideSpotlight_(PanelClippingLayer::create()) {
    boardLayer_->addChild(guideSpotlight_, depth::guideSpotlight);
    dialogTapButton_->onClick([this] { startActionClick(); });
}

void TutorialPanel::setup() {
    game_->setCurrentStage(tutorialStage);
    finalFloor_ = game_->getFinalFloor();
    game_->setCurrentFloor(currentFloor_);
    game_->setItemHeartMaxSpawnLimit(game_->getStageNum());
    createNoneData(lesson_.step);
    customPanel();
    game_->setGameStatus(GAME_STATUS_PLAYING);
}

/// Overwrites the player's state, so that a resumed lesson begins as it did the first time.
void TutorialPanel::createNoneData(int step) {
    const StartingState& state = startingStates[step - 1];
    game_->setCoin(state.coins);
    game_->setDiamond(startingDiamonds);
    game_->setHeart(state.hearts);
    game_->setTotalAtkItem(state.attackItems);
    game_->setLevel(CHARACTER_TYPE_HERO, state.heroLevel);
    game_->setSkill(EFFECT_ATK_UP, state.skillLevel);
    for (const HeroGacha item : each(GACHA_TOTAL)) {
        game_->setGachaCount(item, 0);
    }
    run_->resetCurrentHandle();
    noticeIndex_ = state.firstNotice;
}

void TutorialPanel::customPanel() {
    buildBoard(panels_->grid(), lesson_.heroCell);
    for (const CurrentMonsterData& record : lesson_.monsters) {
        addMonster(Monster::createCustom(record), monsterStays());
    }
    handOverToManager();
    panels_->setHeroLocation(lesson_.heroCell);
    panels_->customMonsterBlock({});
    panels_->customRoadblockBlock(tutorialBlockData);
    panels_->customBuffBlock(lesson_.itemBlocks);
}

void TutorialPanel::createMonsterUI(Monster* monster, bool visible) {
    Panel::createMonsterUI(monster, visible);
    monster->setTutorialMode(lesson_.step);
}

void TutorialPanel::createFellow(Fellow* fellow, bool* joins, bool /*animate*/) {
    Panel::createFellow(fellow, joins, true);
}

bool TutorialPanel::monsterStays() const {
    return lesson_.step == CurrentGameManager::tutorialSteps;
}

TutorialScene* TutorialPanel::scene() const {
    return static_cast<TutorialScene*>(getParent());
}

// ---- Its beginning

void TutorialPanel::enterStep(int step) {
    battleFlowDidStart();
    dialogTapButton_->setEnabled(false);
    guideStep_ = step;
}

void TutorialPanel::startTurnAnimation(int step) {
    enterStep(std::max<int>(step, LESSON_MONSTERS));
    switch (guideStep_) {
        case LESSON_MONSTERS: return later(start_MonsterReborn(), [this] { startTurnAnimation(LESSON_TALK); });

        case LESSON_TALK: return talk();

        case LESSON_SHOW:
            if (!checkButtonTutorialEnd()) return playClickButton();
            return later(guideFingerStartMoving(), [this] { startTurnAnimation(LESSON_PLAY); });

        case LESSON_PLAY: return battleFlowDidFinish();
    }
}

float TutorialPanel::start_MonsterReborn() {
    constexpr float pause = 0.3f;
    return pause + (monsterStays() ? 0 : Panel::start_MonsterReborn());
}

void TutorialPanel::talk() {
    if (logIndex_ != 0) return playLog(false, 0);
    if (!std::exchange(lesson_.coffinGuide, false)) return playTutorialLog(run_->getTutorial() == 0);

    afterGuide(&TutorialPanel::talk);
    scene()->playCoffinGuide();
}

/// Ends both a turn and a lesson's introduction. A turn that has brought a new lesson goes on with its introduction.
void TutorialPanel::battleFlowDidFinish() {
    questIndex_ = 0;
    newTurnHandle();
    if (std::exchange(restartAfterTurn_, false)) startTurnAnimation(guideStep_);
}

// ---- Its end

void TutorialPanel::turnEndHandle(int step) {
    if (step == TURN_END_BEGIN && lesson_.heartGuide) {
        afterGuide(&TutorialPanel::playDamageLog);
        scene()->playHeartGuide();
    } else if (step == TURN_END_FADE_OUT && !lesson_.endQuests.empty()) {
        endTurnAnimation(ENDING_TALK);
    } else {
        Panel::turnEndHandle(step);
    }
}

bool TutorialPanel::refreshPanel(bool /*reborn*/) {
    if (noticeBanner_) shrinkOut(noticeBanner_);
    cleanRoute();
    setBlackBattleLayer(false);
    panels_->refreshBlock();
    panels_->refreshFellowList(fellows_);
    nextTutorial();
    resetZOrder(true);
    rememberBoard(TurnPhase::MonstersEntering);
    return false;
}

void TutorialPanel::nextTutorial() {
    run_->setTutorial(std::min(run_->getTutorial() + 1, CurrentGameManager::tutorialSteps - 1));
    lesson_ = totalTutorial[run_->getTutorial()];

    for (Block* block : std::exchange(blocks_, {})) {
        block->refreshBlock();
        block->removeFromParent();
    }
    for (Monster* monster : std::exchange(monsters_, {})) {
        monster->removeLabel();
        monster->removeFromParent();
    }
    for (Character* member : std::exchange(characters_, {})) {
        member->removeFromParent();
    }
    fellows_.clear();
    customPanel();

    restartAfterTurn_ = true;
    guideStep_ = LESSON_BEGIN;
    logIndex_ = 0;
}

}  // namespace dunmarrow
