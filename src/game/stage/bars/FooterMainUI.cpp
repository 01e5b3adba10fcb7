/*
 * Lays out four menu tabs and keeps their badges in step with stored notices. setup makes the
 * buttons before it registers the callbacks and loads the stored flags, because both reach for the
 * badges. Later changes come from the callbacks or from the per-frame skill check and run through
 * setNotice, which stores the flag and shows or hides the badge. In the tutorial it does neither.
 */
#include "game/stage/bars/FooterMainUI.h"

#include "framework/ui/Ui.h"
#include "game/stage/bars/BarButton.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

bool inTutorial() {
    return GameManager::getInstance()->getMyCurrentScene() == SCENE_TUTORIAL;
}

void onClickParty() {
    tellStage(&GameScene::partyMenuShow);
}

void onClickSkill() {
    tellStage(&GameScene::skillMenuShow);
}

void onClickGachaEquip() {
    tellStage(&GameScene::gachaMenuShow);
}

void onClickShop() {
    tellStage(&GameScene::shopMenuShow);
}

}  // namespace

FooterMainUI* FooterMainUI::create() {
    return makeAndSetUp<FooterMainUI>();
}

void FooterMainUI::setup() {
    addTab(Party, "btn_party", onClickParty);
    addTab(Skills, "btn_skill", onClickSkill);
    addTab(Collection, "btn_item", onClickGachaEquip);
    addTab(Shop, "btn_shop", onClickShop);
    listenForNotices();
    if (!inTutorial()) loadNotice();
}

void FooterMainUI::addTab(TabIndex index, const char* stem, void (*onClick)()) {
    Button* button = makeButton(stem, onClick);
    // Tabs stand side by side by index: the third, index 2, starts two button widths from the
    // left. This needs pictures of equal width.
    place(button, this, Anchor::BottomLeft, {button->getWidth() * static_cast<float>(index), 0});
    tabs_[index] = {button, addNoticeBadge(button)};
}

void FooterMainUI::listenForNotices() {
    const auto show = [this](ShopType type) { showNotice(type); };
    GameManager::getInstance()->inputFooterNoticeCallback(show, this);
    GameManager::getInstance()->inputFooterNoticeOffCallback([this](ShopType type) { hideNotice(type); }, this);
    PanelManager::getInstance()->inputPartyNoticeCallback(show, this);
}

void FooterMainUI::loadNotice() {
    for (ShopType type : {SHOP_TYPE_PARTY, SHOP_TYPE_SKILL, SHOP_TYPE_GACHA, SHOP_TYPE_EQUIP, SHOP_TYPE_SHOP}) {
        if (SaveLoadManager::getInstance()->loadNoticeData(type)) badgeOf(type)->setVisible(true);
    }
}

void FooterMainUI::update(float) {
    const bool due = checkSkillNotice();
    // Compared with the badge itself so that the flag is saved on a change and not in every frame.
    if (due != tabs_[Skills].badge->isVisible()) setNotice(SHOP_TYPE_SKILL, due);
}

void FooterMainUI::setNotice(ShopType type, bool shown) {
    if (inTutorial()) return;
    SaveLoadManager::getInstance()->saveNoticeData(type, shown);
    if (Sprite* badge = badgeOf(type)) badge->setVisible(shown);
}

Sprite* FooterMainUI::badgeOf(ShopType type) const {
    switch (type) {
        case SHOP_TYPE_PARTY: return tabs_[Party].badge;
        case SHOP_TYPE_SKILL: return tabs_[Skills].badge;
        // Two shop types share this tab's badge, though their notices are stored apart.
        case SHOP_TYPE_GACHA:
        case SHOP_TYPE_EQUIP: return tabs_[Collection].badge;
        case SHOP_TYPE_SHOP: return tabs_[Shop].badge;
    }
    // A type without a tab gets null, which setNotice checks; loadNotice asks just for the five
    // types above.
    return nullptr;
}

bool FooterMainUI::checkSkillNotice() {
    const GameManager* game = GameManager::getInstance();
    for (HeroSkill skill : each(SKILL_TOTAL)) {
        if (game->getSkillCount(skill) == 0 && game->canSkillLevelUp(skill)) return true;
    }
    return false;
}

}  // namespace dunmarrow
