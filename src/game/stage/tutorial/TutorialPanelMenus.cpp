/*
 * Leads the player through one menu quest: open the menu, buy something, close it again. Each step
 * has the scene light one button and gives afterGuide the method to run after the tap. That method
 * does the button's work itself, because the tap lands on a copy that the scene lays over the real
 * button. A shop quest passes through the trade room before the menu closes.
 */
#include <functional>

#include "game/stage/tutorial/TutorialPanel.h"
#include "game/stage/tutorial/TutorialScene.h"
#include "game/state/GameManager.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "screens/menus/party/SkillMenuLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// Between a tap and the next lit button.
constexpr float breathSeconds = 0.1f;

/// By ShopType.
constexpr void (GameScene::*menuToggles[])(){&GameScene::partyMenuShow, &GameScene::skillMenuShow,
                                             &GameScene::gachaMenuShow, &GameScene::equipMenuShow,
                                             &GameScene::shopMenuShow};

}  // namespace

// The scene keeps a single callback, so each step replaces the one before. It holds a bare pointer
// to this panel, which must still exist when the tap comes.
void TutorialPanel::afterGuide(void (TutorialPanel::*next)()) {
    scene()->inputTutorailMenuShowCallBack(std::bind_front(next, this));
}

// Called once to open the menu and once to close it, so the quest must not change in between. A
// shop quest has type 4 and so calls shopMenuShow.
void TutorialPanel::toggleQuestMenu() {
    std::invoke(menuToggles[quest().type], scene());
}

// ---- Into the menu

void TutorialPanel::playClickButton() {
    if (checkButtonTutorialEnd()) return later(0.5f, [this] { startTurnAnimation(LESSON_TALK); });
    later(breathSeconds, [this] { showMenuCanClick(); });
}

void TutorialPanel::showMenuCanClick() {
    setScreenBlock(false);
    scene()->showMenuCanClick(quest().type);
    afterGuide(&TutorialPanel::menuSelectAndShow);
}

void TutorialPanel::menuSelectAndShow() {
    game_->setMenuEnableTouch(false);
    toggleQuestMenu();
    later(popInSeconds, [this] { showMenuBtnCanClick(); });
}

// ---- The purchase

void TutorialPanel::showMenuBtnCanClick() {
    scene()->showMenuBtnCanClick(quest().type, quest().index);
    afterGuide(&TutorialPanel::afterMenuBtnClick);
}

void TutorialPanel::afterMenuBtnClick() {
    const auto [type, row] = quest();
    const std::vector<BaseMenuLayer*> menus = game_->getMenuLayers();
    switch (type) {
        case SHOP_TYPE_PARTY:
            // The type can serve as index here because party (0) and skills (1) have the same
            // places in the menu list. The shop does not: its type is 4 and its place 3.
            static_cast<PartyMenuLayer*>(menus[type])->onClickLevelUp_tutorial(static_cast<CharacterType>(row));
            return later(breathSeconds, [this] { showCloseCanClick(); });

        case SHOP_TYPE_SKILL:
            static_cast<SkillMenuLayer*>(menus[type])->levelUp_tutorial(row);
            return later(breathSeconds, [this] { showCloseCanClick(); });

        case SHOP_TYPE_SHOP:
            BaseMenuLayer::playBtnClickSound();
            notify(tradeRoomShowCallBack_);
            return later(breathSeconds, [this] { showBoxRoomCanClick(); });

        default: return;
    }
}

// ---- The trade room

void TutorialPanel::showBoxRoomCanClick() {
    scene()->showBoxRoomCanClick();
    afterGuide(&TutorialPanel::afterOpenBoxClick);
}

void TutorialPanel::afterOpenBoxClick() {
    const float seconds = scene()->playTradeOne();
    scene()->setTradeRoomClickAble(false);
    // The room takes no clicks while the draw plays, and its close button is lit after that.
    later(seconds, [this] {
        scene()->setTradeRoomClickAble(true);
        showTradeCloseBtnCanClick();
    });
}

void TutorialPanel::showTradeCloseBtnCanClick() {
    scene()->showBoxRoomCloseClick();
    afterGuide(&TutorialPanel::afterTradeCloseBtnClick);
}

void TutorialPanel::afterTradeCloseBtnClick() {
    scene()->shopRefresh();
    scene()->tradeRoomShow();
    later(breathSeconds, [this] { showCloseCanClick(); });
}

// ---- And out again

void TutorialPanel::showCloseCanClick() {
    scene()->showMenuCloseCanClick();
    afterGuide(&TutorialPanel::afterCloseBtnClick);
}

void TutorialPanel::afterCloseBtnClick() {
    // The toggle reads the present quest, so the index may move on only after it.
    toggleQuestMenu();
    scene()->releaseScreen();
    ++questIndex_;
    startTurnAnimation(LESSON_TALK);
}

}  // namespace dunmarrow
