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

    for (int index = 0; const int anchor : monsterAnchors) {
        monster(index++).setLocation(anchor);
    }
    rules().customMonsterBlock({});
    rules().customBuffBlock(items);

    CurrentGameManager::getInstance()->rememberCurrentStage(PANEL_TYPE_STAGE, pointers(rules().getBlockList()),
                                                            rules().getMyHero(), pointers(rules().getMyFellowList()),
                                                            pointers(rules().getMonsterList()));
}

}  // namespace dunmarrow
