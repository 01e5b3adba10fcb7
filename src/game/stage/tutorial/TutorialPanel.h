/// The tutorial's board. Each turn is one lesson of `totalTutorial`, laid out by hand and opened by the king:
///
///     TutorialPanel.cpp         the lesson is set up, begins and ends
///     TutorialPanelDialog.cpp   the king explains it, and after the last one says goodbye
///     TutorialPanelMenus.cpp    the player is led through a menu, one lit button at a time
///     TutorialPanelRoute.cpp    a hand traces the route, and no other can be drawn
///
/// The walk and the battle are the stage board's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/stage/board/Panel.h"
#include "game/stage/tutorial/TutorialData.h"

namespace dunmarrow {

class SmartText;
class TutorialScene;

class TutorialPanel : public Panel {
public:
    /// The steps of startTurnAnimation.
    enum LessonStep { LESSON_BEGIN, LESSON_MONSTERS = TURN_START_MONSTERS, LESSON_TALK, LESSON_SHOW, LESSON_PLAY };
    /// The steps of endTurnAnimation. The visit to the shop returns to LESSON_TALK, as every visit to a menu does.
    enum EndingStep { ENDING_TALK, ENDING_SHOP, ENDING_GIFTS, ENDING_NEXT_LINE };

    static TutorialPanel* create();
    TutorialPanel();
    void setup();

    void inputTradeRoomShowCallBack(std::function<void()> callback) { tradeRoomShowCallBack_ = std::move(callback); }

    void update(float seconds) override;
    void startTurnAnimation(int step) override;
    void turnEndHandle(int step) override;

    void onTouchBegan(Vec2 touch) override;
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;
    /// Seconds until the hand traces the route again.
    int fingerGudieRemain() const;

private:
    // ---- TutorialPanel.cpp

    TutorialScene* scene() const;
    void createNoneData(int step);
    void customPanel();
    void nextTutorial();
    /// Whether the monster is the one that got away in the lesson before, and so needs no entrance.
    bool monsterStays() const;
    void enterStep(int step);
    void talk();
    void createMonsterUI(Monster* monster, bool visible) override;
    void createFellow(Fellow* fellow, bool* joins, bool animate) override;
    float start_MonsterReborn() override;
    bool refreshPanel(bool reborn) override;
    void battleFlowDidFinish() override;

    // ---- TutorialPanelDialog.cpp

    void playTutorialLog(bool autoAdvance);
    void playDamageLog();
    void playEndLog();
    void beginText(std::string key, bool autoAdvance);
    /// Shows the next line: in a new box if `linesInBox` is 0, else in the box that has shown so many.
    void playLog(bool autoAdvance, int linesInBox);
    void buildDialogBox();
    void canClickNotice();
    void takeDialogTap();
    void closeDialog(std::function<void()> next);
    void startActionClick();
    void playNotice();
    void endTurnAnimation(int step);
    void endActionClick();

    // ---- TutorialPanelMenus.cpp

    bool checkButtonTutorialEnd() const { return questIndex_ >= std::ssize(lesson_.buttonQuests); }
    const TutorailButtonQuest& quest() const { return lesson_.buttonQuests[questIndex_]; }
    void afterGuide(void (TutorialPanel::*next)());
    void toggleQuestMenu();
    void playClickButton();
    void showMenuCanClick();
    void menuSelectAndShow();
    void showMenuBtnCanClick();
    void afterMenuBtnClick();
    void showBoxRoomCanClick();
    void afterOpenBoxClick();
    void showTradeCloseBtnCanClick();
    void afterTradeCloseBtnClick();
    void showCloseCanClick();
    void afterCloseBtnClick();

    // ---- TutorialPanelRoute.cpp

    bool canExtendRouteTo(const Block& block) const override;
    /// Returns the seconds after which the player may draw.
    float guideFingerStartMoving();
    void movingLoop(int index);
    void lightCell(Block* block);
    void unlightCells();
    void fingerUpdate();
    void resetFingerGuideTime();

    Tutorial_DATA lesson_;          ///< A copy, in which the guides are ticked off as they are shown.
    int guideStep_ = LESSON_BEGIN;  ///< A LessonStep or an EndingStep.
    bool restartAfterTurn_ = false;
    int questIndex_ = 0;
    std::function<void()> tradeRoomShowCallBack_;

    std::string textKey_;
    int logLines_ = 0;  ///< How many the text has.
    int logIndex_ = 0;  ///< The next line.
    int noticeIndex_ = 0;
    Sprite* dialogBox_ = nullptr;
    SmartText* dialogText_ = nullptr;
    Sprite* dialogArrow_ = nullptr;
    Button* dialogTapButton_;
    Sprite* noticeBanner_ = nullptr;

    PanelClippingLayer* guideSpotlight_;
    Sprite* guideHand_ = nullptr;
    bool fingerGuideRepeat_ = false;  ///< The hand has made its pass, and makes another if the player stays idle.
    std::int64_t lastTouchTime_ = 0;  ///< Whole seconds.
};

}  // namespace dunmarrow
