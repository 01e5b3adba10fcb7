/*
 * Steers the running game into a known state: a launch brings it to the title, a stage is entered
 * directly, and its board is then rearranged cell by cell. clearFloor chains launchToTitle,
 * enterStage and layOut in that order, since each relies on the state the one before left in the
 * singletons behind game() and rules(). layOut ends by storing the board it made, so a restarted
 * game can come back to that arrangement. expectBoardAtRest only reads and asserts, and holds only
 * between two turns.
 */
#include "game/stage/StageTest.h"

#include "game/stage/scene/GameScene.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {
namespace {

template <class T>
std::vector<T*> pointers(const std::vector<Ref<T>>& references) {
    return {references.begin(), references.end()};
}

}  // namespace

void launchToTitle(TestSession& session) {
    session.drive("profile graduate\nlaunch\nuntil scene title");
    game().setTotalAtkItem(5);
    rules().addFellow(CHARACTER_TYPE_WARRIOR);
    rules().addFellow(CHARACTER_TYPE_KNIGHT);
    SaveLoadManager::getInstance()->saveDataFellow();
}

void enterStage(TestSession& session, int stageNumber) {
    CurrentGameManager::getInstance()->resetCurrentHandle();
    // Tests count stages from 1 and the game from 0, so stage 25 is stored as 24.
    game().setCurrentStage(stageNumber - 1);
    game().goToScene(GameScene::create(), true);
    session.drive("until turn");
}

void resumeStage(TestSession& session) {
    session.drive("launch\nuntil button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene stage");
}

void layOut(int heroCell, const std::vector<int>& monsterAnchors, const std::vector<CurrentBlockData>& items) {
    rules().refreshBlock();
    for (Character* member : rules().getMyCharaList()) {
        member->setLocation(heroCell);
        member->setPosition(rules().getPanelBlockPos(heroCell));
    }
    rules().setHeroLocation(heroCell);

    // Anchors are dealt out in the order of the monster list: {33, 1} puts monster 0 on cell 33
    // and monster 1 on cell 1. More anchors than monsters make at() throw.
    for (int index = 0; const int anchor : monsterAnchors) {
        monster(index++).setLocation(anchor);
    }
    rules().customMonsterBlock({});
    rules().customBuffBlock(items);

    // Comes last, so that what is stored has the party, monsters and items where they were just
    // put.
    CurrentGameManager::getInstance()->rememberCurrentStage(PANEL_TYPE_STAGE, pointers(rules().getBlockList()),
                                                            rules().getMyHero(), pointers(rules().getMyFellowList()),
                                                            pointers(rules().getMonsterList()));
}

void clearFloor(TestSession& session) {
    launchToTitle(session);
    enterStage(session, 25);
    // Monster 0 loses all its HP at once and monster 1 keeps a single point, so the one-step walk
    // from 0 into cell 1 ends the floor.
    monster(0).damage(monster(0).getMonsterHP());
    monster(1).setHP(1, 1);
    layOut(0, {33, 1});
    session.drive("route 0 1");
    session.waitUntil([] { return game().getCurrentFloor() == 2; }, "the floor's end");
}

void expectBoardAtRest() {
    const int heroCell = rules().getMyHero()->getLocation();
    for (const Character* member : rules().getMyCharaList()) {
        // A failed ASSERT leaves only this function. A caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(member->getLocation(), heroCell);
        ASSERT_LT(member->getPosition().distance(rules().getPanelBlockPos(heroCell)), 0.1f);
    }
    for (const Block* block : rules().getBlockList()) {
        // Checked both ways: a marked cell without a monster fails, and so does a monster on an
        // unmarked cell.
        ASSERT_EQ(block->isMonsterBlock(), rules().findMonsterInBlock(block) != nullptr) << block->getTag();
        ASSERT_EQ(block->getBlockEventType() == BLOCK_EVENT_TYPE_HERO, block->getTag() == heroCell) << block->getTag();
        ASSERT_TRUE(block->getDirectionList().empty());
    }
    for (const Monster* each : rules().getMonsterList()) {
        if (each->isDead()) continue;
        ASSERT_TRUE(each->isShown() && each->getOpacity() == 255);
        ASSERT_LT(each->getPosition().distance(rules().getMonsterPosition(each)), 0.1f);
    }
}

}  // namespace dunmarrow
