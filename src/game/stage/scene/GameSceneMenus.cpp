#include <functional>

#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/bars/FooterMainUI.h"
#include "game/stage/bars/HeaderMainUI.h"
#include "game/stage/progress/ProcessBarLayer.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/scene/StageLayout.h"
#include "game/state/GameManager.h"
#include "screens/menus/collection/GachaEquipMenuLayer.h"
#include "screens/menus/goals/AchieveMenuLayer.h"
#include "screens/menus/goals/QuestMenuLayer.h"
#include "screens/menus/party/PartyInformationLayer.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "screens/menus/party/SkillMenuLayer.h"
#include "screens/menus/settings/ConfigMenuLayer.h"
#include "screens/menus/settings/RecordMenuLayer.h"
#include "screens/menus/shop/ShopMenuLayer.h"
#include "screens/menus/shop/TradeRoomLayer.h"

namespace dunmarrow {

using namespace GameConstant;
using std::bind_front;

namespace {

/// Hidden without its own `hide`, which would count as the player having seen what is new in it.
template <class Menu>
Menu* addMenu(Node* scene, int z = StageDepth::screens) {
    Menu* menu = place(Menu::create(), scene, Anchor::Middle, StageLayout::playAreaCentre(), z);
    menu->setVisible(false);
    return menu;
}

template <class Menu>
bool closeIfOpen(Menu* menu) {
    if (!menu->isVisible()) return false;
    playSound("menu_btn_close");
    menu->hide();
    return true;
}

template <class Menu>
void switchTab(Menu* chosen, BaseMenuLayer* other) {
    if (!chosen->isVisible()) chosen->show();
    other->hide();
}

}  // namespace

void GameScene::addMenus() {
    achievements_ = addMenu<AchieveMenuLayer>(this);
    settings_ = addMenu<ConfigMenuLayer>(this);
    records_ = addMenu<RecordMenuLayer>(this);
    quests_ = addMenu<QuestMenuLayer>(this);
    party_ = addMenu<PartyMenuLayer>(this);
    partyInformation_ = addMenu<PartyInformationLayer>(this, StageDepth::overScreens);
    skills_ = addMenu<SkillMenuLayer>(this);
    collection_ = addMenu<GachaEquipMenuLayer>(this);
    shop_ = addMenu<ShopMenuLayer>(this);
    tradeRoom_ = addMenu<TradeRoomLayer>(this, StageDepth::overScreens);
    tradeRoom_->setPosition(Game::SCREEN_CENTER);
    wireMenus();
    menuButtonLink();
}

void GameScene::wireMenus() {
    achievements_->inputMenuShowCallBack(bind_front(&GameScene::showCrownBtnMenu, this));
    quests_->inputMenuShowCallBack(bind_front(&GameScene::showCrownBtnMenu, this));
    settings_->inputMenuShowCallBack(bind_front(&GameScene::showConfigBtnMenu, this));
    records_->inputMenuShowCallBack(bind_front(&GameScene::showConfigBtnMenu, this));
    settings_->inputGiveUpCallBack(bind_front(&GameScene::giveUpThisStageHandle, this));
    party_->inputPartyRefreshCallBack(bind_front(&GameScene::partyRefresh, this));
    party_->inputInformationShowCallBack(bind_front(&GameScene::partyInformationShow, this));
    partyInformation_->inputPartyRefreshCallBack(bind_front(&GameScene::partyRefresh, this));
    shop_->inputTradeRoomShowCallBack(bind_front(&GameScene::tradeRoomShow, this));
    tradeRoom_->inputShopRefreshCallBack(bind_front(&GameScene::shopRefresh, this));
}

void GameScene::menuButtonLink() {
    game_->setMenuLayers({party_, skills_, collection_, shop_, records_, settings_, achievements_, quests_});
    party_->linkWithButton(footer_->getPartyButon());
    skills_->linkWithButton(footer_->getSkillButton());
    collection_->linkWithButton(footer_->getGachaEquipButton());
    shop_->linkWithButton(footer_->getShopButton());
    achievements_->linkWithButton(header_->getAchiveButon());
    quests_->linkWithButton(header_->getAchiveButon());
    settings_->linkWithButton(header_->getConfigButon());
    records_->linkWithButton(header_->getConfigButon());
    // A listener withdraws when it is destroyed, which leaves the next scene's in place.
    Game::getInstance()->setGameCenterListener(records_);
}

void GameScene::showCrownBtnMenu(CrownBtnMenuType tab) {
    lastCrownTab_ = tab;
    tab == CROWN_MENU_ACHIEVEMENT ? switchTab(achievements_, quests_) : switchTab(quests_, achievements_);
}

void GameScene::showConfigBtnMenu(ConfigBtnMenuType tab) {
    lastConfigTab_ = tab;
    tab == CONFIG_MENU_CONFIG ? switchTab(settings_, records_) : switchTab(records_, settings_);
}

void GameScene::partyMenuShow() {
    if (closeIfOpen(party_)) return;
    partyRefresh();
    party_->show();
    footer_->hideNotice(SHOP_TYPE_PARTY);
}

void GameScene::skillMenuShow() {
    if (!closeIfOpen(skills_)) skills_->show();
}

void GameScene::gachaMenuShow() {
    if (closeIfOpen(collection_)) return;
    collection_->show();
    footer_->hideNotice(SHOP_TYPE_GACHA);
    footer_->hideNotice(SHOP_TYPE_EQUIP);
}

void GameScene::shopMenuShow() {
    if (!closeIfOpen(shop_)) shop_->show();
}

void GameScene::tradeRoomShow() {
    if (shop_->isVisible() && !closeIfOpen(tradeRoom_)) tradeRoom_->show();
}

void GameScene::partyInformationShow(int characterType) {
    partyInformation_->setCurrentCharacter(characterType);
    partyInformation_->show();
}

void GameScene::partyRefresh() {
    party_->refreshPartyMenu();
    partyInformation_->refreshData();
}

void GameScene::shopRefresh() {
    shop_->refreshData(false);
}

void GameScene::setTradeRoomClickAble(bool clickable) {
    tradeRoom_->screenBlockShowable(!clickable);
}

void GameScene::showProcessBar() {
    progressBar_->showCurrentStatus();
}

void GameScene::refreshNotice() {
    header_->setAchievementNotice(achievements_->checkHaveRewardCanGet() > 0 || quests_->checkHaveRewardCanGet() > 0);
}

void GameScene::dailyLoginUpdate() {
    quests_->questMenuRefresh();
}

}  // namespace dunmarrow
