/// The scene in which a stage is played: the board between the header and the footer, the menus behind those two
/// bars, and whatever the end of the stage brings in. Entered after a restart, it picks the stage up where it stopped.
#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "game/stage/board/DamageData.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class AchieveMenuLayer;
class Block;
class BlockInfoLayer;
class ConfigMenuLayer;
class CurrentGameManager;
class FooterMainUI;
class GachaEquipMenuLayer;
class GameManager;
class HeaderMainUI;
class Panel;
class PartyInformationLayer;
class PartyMenuLayer;
class ProcessBarLayer;
class QuestMenuLayer;
class RecordMenuLayer;
class ShopMenuLayer;
class SkillMenuLayer;
class StepsLeftBadge;
class TradeRoomLayer;

class GameScene : public Scene {
public:
    using DamageData = dunmarrow::DamageData;

    /// The tabs behind the header's crown button.
    enum CrownBtnMenuType { CROWN_MENU_ACHIEVEMENT, CROWN_MENU_QUEST };
    /// The tabs behind the header's settings button.
    enum ConfigBtnMenuType { CONFIG_MENU_CONFIG, CONFIG_MENU_RECORD };

    static GameScene* create();
    GameScene();

    // ---- Set-up and life (GameScene.cpp)

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    Panel* getMyPanel() const { return board_; }
    FooterMainUI* getFooterUI() const { return footer_; }
    void showFirstTimeGetTicket();

    // ---- What is drawn over the board (GameSceneEffects.cpp)

    void fingerOnClick(Vec2 position, int stepsLeft, bool popIn);
    void fingerEnd();
    void fingerTriggerBuff(int stepChange);
    void playDamage(const DamageData& hit);
    /// Returns the seconds for which the caption holds the number back.
    float playCritcal(const Monster* monster, Vec2 position);
    void playGetCoin(const TrillionNumber& amount);
    void playdetuctCoin(const TrillionNumber& amount);
    void playItemDrop();
    /// Step 0 drops the bag; each later step shows one kind of what was in it.
    void dropItem(const std::vector<GameConstant::BuffType>& items, int step);
    virtual void playMonsterTrap(const std::vector<Vec2>& positions);
    void playBgPanel_Shake();
    void blockInfoShow(Block* block);
    void blockInfoRefresh(Block* block);
    void blockInfoHide(bool atOnce);

    // ---- From floor to floor, and out of the stage (GameSceneFlow.cpp)

    void playStartTurnAnimate();
    void playNewTurnAnimate();
    void finishStartTurnAnimate();
    /// Hands out the floor's reward, then lets the board's turn end go on with `step`.
    virtual void showWaveClearBonus(int step);
    void waveClearBonusFinish();
    void showStageClear();
    void BoxRoomShow(bool restore);
    void GameEndShow();
    void stageEndFade(float seconds);
    void giveUpThisStageHandle();

    // ---- The menus (GameSceneMenus.cpp)

    // The header's buttons open the tab that was last used, and never close it.
    void achiveClickHandle() { showCrownBtnMenu(lastCrownTab_); }
    void configClickHandle() { showConfigBtnMenu(lastConfigTab_); }
    void showCrownBtnMenu(CrownBtnMenuType tab);
    void showConfigBtnMenu(ConfigBtnMenuType tab);
    void achiveMenuShow() { showCrownBtnMenu(CROWN_MENU_ACHIEVEMENT); }
    void questMenuShow() { showCrownBtnMenu(CROWN_MENU_QUEST); }
    void configMenuShow() { showConfigBtnMenu(CONFIG_MENU_CONFIG); }
    void recordMenuShow() { showConfigBtnMenu(CONFIG_MENU_RECORD); }

    // Each of these opens its screen, or closes it if it is open.
    void partyMenuShow();
    void skillMenuShow();
    void gachaMenuShow();
    void equipMenuShow() { gachaMenuShow(); }
    void shopMenuShow();
    void tradeRoomShow();

    void partyInformationShow(int characterType);
    void partyRefresh();
    void shopRefresh();
    void setTradeRoomClickAble(bool clickable);
    void showProcessBar();
    void refreshNotice();
    /// A new day has begun.
    void dailyLoginUpdate();

protected:
    // The steps that a scene with a board of another kind puts together in its own way.
    virtual void init();
    /// The whole screen but the board and the progress bar, under a black cover.
    void setup();
    /// Stands the board in the play area, listens to it and passes it the touches.
    void installBoard(Panel* board);
    void setBgPanel(int rows);
    void liftEntryCover();
    void playFieldMusic();
    void updateBoardAndBars(float seconds);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch&) {}

    GameManager* const game_;
    CurrentGameManager* const run_;

    Panel* board_ = nullptr;
    HeaderMainUI* header_ = nullptr;
    FooterMainUI* footer_ = nullptr;

    PartyMenuLayer* party_ = nullptr;
    PartyInformationLayer* partyInformation_ = nullptr;
    SkillMenuLayer* skills_ = nullptr;
    GachaEquipMenuLayer* collection_ = nullptr;
    ShopMenuLayer* shop_ = nullptr;
    TradeRoomLayer* tradeRoom_ = nullptr;
    AchieveMenuLayer* achievements_ = nullptr;
    QuestMenuLayer* quests_ = nullptr;
    ConfigMenuLayer* settings_ = nullptr;
    RecordMenuLayer* records_ = nullptr;

private:
    void addLandscape();
    void addBars();
    void addProgressBar();
    void resumeStage();

    void addMenus();
    void wireMenus();
    void menuButtonLink();

    // A tap on the banner or a wait leads on, whichever comes first.
    void stageClearCLick(Button* banner);
    void stageClearAutoHandle(Button* banner);
    void stageClear();
    void stageClearBoxRoomShow();

    Sprite* boardFrame_ = nullptr;
    ProcessBarLayer* progressBar_ = nullptr;
    StepsLeftBadge* stepsLeft_ = nullptr;
    BlockInfoLayer* blockInfo_ = nullptr;
    Sprite* criticalCaption_ = nullptr;
    Layer* stageClearBanner_ = nullptr;
    Sprite* entryCover_ = nullptr;
    Node* entryBlocker_ = nullptr;

    CrownBtnMenuType lastCrownTab_ = CROWN_MENU_ACHIEVEMENT;
    ConfigBtnMenuType lastConfigTab_ = CONFIG_MENU_CONFIG;
    int stepAfterReward_ = 0;
};

}  // namespace dunmarrow
