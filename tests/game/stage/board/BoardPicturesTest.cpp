/// Shows all that a board can hold, however rare. The driver objects to any picture, sound or text that is missing.
#include "game/stage/StageTest.h"
#include "game/stage/board/BlockInfoLayer.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/board/PanelClippingLayer.h"
#include "game/stage/rules/MonsterManager.h"

namespace dunmarrow {
namespace {

// Most of these tests assert nothing themselves: showing a thing is the check, because the driver
// objects when its picture, sound or text is missing.
class BoardPictures : public StageTest {
protected:
    BoardPictures() { enter(1); }

    // Builds both layers for the block without adding them to the board. Filling them is enough to
    // ask for the pictures and texts they use.
    static void lightAndDescribe(Block* block) {
        PanelClippingLayer::create()->addFingerBlock(block);
        BlockInfoLayer::create()->updateInfoData(block);
    }

    // The animation gets a sprite of its own on the board and is not awaited, so the test must let
    // time pass before it ends.
    static void play(const ActionPtr& animation) {
        auto* sprite = make<Sprite>();
        board().addChild(sprite);
        sprite->run(animation);
    }

    const PanelAnimationManager& animations = *PanelAnimationManager::getInstance();
};

TEST_F(BoardPictures, EveryStageHasItsGroundObstaclesAndItems) {
    for (int stage = 0; stage < stageCount; ++stage) {
        game().setCurrentStage(stage);
        // A block of its own, put beside the board's cells, takes on one content after another, so
        // the stage's own cells stay as they were.
        Block* block = Block::create(0);
        rules().getPanelBlock(0)->getParent()->addChild(block);
        lightAndDescribe(block);
        for (const int variant : {0, 1}) {
            block->setBlockType(BLOCK_EVENT_TYPE_ROADBLOCK, variant);
        }
        for (const BuffType kind : game().getCurrentMapItemList()) {
            block->setBlockType(BLOCK_EVENT_TYPE_BUFF, kind, CHARACTER_TYPE_TOTAL);
            lightAndDescribe(block);
        }
        // Tried on every stage, whether or not the stage's item list holds it.
        block->setBlockType(BLOCK_EVENT_TYPE_BUFF, BUFF_TYPE_WILD_GRASS, CHARACTER_TYPE_TOTAL);
        lightAndDescribe(block);
        play(animations.getAnimate_wildGrass());
    }
    drive("wait 1");
}

TEST_F(BoardPictures, EveryClassWaitsWalksFightsAndFalls) {
    layOut(0, {33});
    Block* block = rules().getPanelBlock(1);
    std::vector<Character*> party{rules().getMyHero()};
    for (const CharacterType type : each(CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_TOTAL)) {
        block->setBlockType(BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, type);
        lightAndDescribe(block);
        rules().triggerBlockEvent(1);
        // Relies on a new fellow joining at the front of the list. Were it added at the back, the
        // same fellow would be collected again and again.
        party.push_back(rules().getMyFellowList().front());
    }
    for (const PanelPathDirection way : {MOVE_DOWN, MOVE_TOP, MOVE_LEFT, MOVE_RIGHT}) {
        std::ranges::for_each(party, [way](Character* member) { member->changeDirection(way); });
        // Lets the walking pictures of this direction play before the party is halted and turned
        // to the next.
        drive("wait 0.4");
        std::ranges::for_each(party, &Character::pauseMove);
    }
    monster().playBattle(party);
    drive("wait 4");
    std::ranges::for_each(party, &Character::playCharacterDead);
    drive("wait 0.1");
}

TEST_F(BoardPictures, EveryMonsterHasItsColoursAndASilhouette) {
    std::vector<std::string> frames;
    for (const MonsterType type : each(BOSS)) {
        // One type can have several picture stems, and each needs three coloured frames and one
        // plain one.
        for (const std::string& stem : game().getMonsterManager()->getMyMonsterPath_FromMap(type)) {
            for (const char* colour : {"a", "b", "c"}) {
                frames.push_back(MonsterManager::monsterFrame(colour, stem));
            }
            frames.push_back("monster/monster_" + stem + ".png");
        }
    }
    for (const BOSS_DATA& boss : totalBoss) {
        frames.push_back(MonsterManager::bossFrame(boss.picture));
        frames.push_back("boss/" + std::string(boss.picture));
    }
    // Nothing is drawn here. The names are collected first and then looked up, so that one missing
    // frame does not hide the others.
    for (const std::string& frame : frames) {
        EXPECT_TRUE(pictures().hasFrame(frame)) << frame;
    }
}

}  // namespace
}  // namespace dunmarrow
