#include <utility>

#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/scene/StageLayout.h"
#include "game/stage/tutorial/TutorialPanel.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "scenes/map/WorldMapScene.h"

namespace dunmarrow {

namespace {

constexpr float lineFadeSeconds = 0.3f;
constexpr float readingSeconds = 2;
constexpr float boxHeight = 160;

constexpr int giftHearts = 1;
constexpr int giftAttackItems = 4;

}  // namespace

// ---- The king's lines

void TutorialPanel::playTutorialLog(bool autoAdvance) {
    beginText(format("TUTORIAL_%02d_DIALOG_TEXT", run_->getTutorial()), autoAdvance);
}

void TutorialPanel::playDamageLog() {
    beginText("TUTORIAL_02_DAMGE_TEXT", false);
}

void TutorialPanel::playEndLog() {
    beginText("TUTORIAL_03_END_TEXT", false);
}

void TutorialPanel::beginText(std::string key, bool autoAdvance) {
    textKey_ = std::move(key);
    logLines_ = LocaleManager::getInstance()->getStringArraySize(textKey_);
    logIndex_ = 0;
    playLog(autoAdvance, 0);
}

void TutorialPanel::playLog(bool autoAdvance, int linesInBox) {
    if (linesInBox == 0) buildDialogBox();
    setTaggedText(dialogText_, localized(textKey_, logIndex_++));

    const auto onceRead = [=, this] {
        if (autoAdvance && logIndex_ < logLines_) return playLog(true, linesInBox + 1);
        canClickNotice();
    };
    dialogBox_->setOpacity(0);
    dialogBox_->run(sequence(fadeIn(lineFadeSeconds), after(readingSeconds, onceRead)));
}

void TutorialPanel::buildDialogBox() {
    discard(dialogBox_);
    // It stands on the footer, where it hides nothing that the king talks about.
    const Vec2 foot{Game::SCREEN_CENTER.x, StageLayout::footerLine() + StageLayout::footerHeight};
    dialogBox_ = placeSprite("tutorial/tutorial_bg_text.png", this, Anchor::MiddleBottom, convertToNodeSpace(foot),
                             depth::overlay);
    dialogBox_->setContentSize({Game::SCREEN_SIZE.x, boxHeight});
    dialogBox_->setCascadeOpacityEnabled(true);

    const Vec2 middle = dialogBox_->getContentSize().middle();
    placeSprite("tutorial/king.png", dialogBox_, Anchor::MiddleBottom, {middle.x - 245, 7});
    dialogText_ = fitInto(makeText("", 22), {440, boxHeight - 30}, HAlign::Left);
    place(dialogText_, dialogBox_, Anchor::MiddleLeft, middle - Vec2{165, 0});
    dialogArrow_ = placeSprite("tutorial/text_arrow.png", dialogBox_, Anchor::BottomRight, {middle.x + 305, 15});
    dialogArrow_->run(repeatForever(blink(0.3f, 1)));
}

void TutorialPanel::canClickNotice() {
    dialogTapButton_->setEnabled(true);
    dialogArrow_->stopAllActions();
    dialogArrow_->setVisible(true);
}

void TutorialPanel::takeDialogTap() {
    playSound("click_show_text");
    dialogTapButton_->setEnabled(false);
}

void TutorialPanel::closeDialog(std::function<void()> next) {
    dialogBox_->run(sequence(fadeOut(0.2f), hideSelf(), call(std::move(next))));
}

void TutorialPanel::startActionClick() {
    takeDialogTap();
    if (guideStep_ == LESSON_TALK) {
        // Each visit to a menu has a banner of its own, and the route after the last visit has none.
        const bool menusVisited = questIndex_ > 0 && checkButtonTutorialEnd();
        if (menusVisited) discard(noticeBanner_);
        closeDialog([=, this] {
            if (!menusVisited) playNotice();
            startTurnAnimation(LESSON_SHOW);
        });
    } else if (logIndex_ < logLines_) {
        playLog(false, 0);
    } else {
        lesson_.heartGuide = false;
        closeDialog([this] { turnEndHandle(TURN_END_BEGIN); });
    }
}

// ---- The banner that sums a lesson up

void TutorialPanel::playNotice() {
    discard(noticeBanner_);
    noticeBanner_ = placeSprite("tutorial/tutorial_title.png", this, Anchor::Middle, {0, Game::SCREEN_SIZE.y * 0.32f},
                                depth::overlay);
    Label* noticeLabel = makeLabel(localized(format("TUTORIAL_%02d_NOTICE_TEXT", noticeIndex_++)), 22, Color::Yellow);
    const Size size = noticeBanner_->getContentSize();
    place(fitInto(noticeLabel, {size.width * 0.85f, size.height}), noticeBanner_, Anchor::Middle, size.middle());
    popIn(noticeBanner_);
}

// ---- The ending

void TutorialPanel::endTurnAnimation(int step) {
    enterStep(step);
    switch (step) {
        case ENDING_TALK: dialogTapButton_->onClick([this] { endActionClick(); }); return playEndLog();

        case ENDING_SHOP:
            questIndex_ = 0;
            lesson_.buttonQuests = lesson_.endQuests;
            return playClickButton();

        case ENDING_GIFTS:
            playSound("heart");
            game_->addHeart(giftHearts);
            game_->addTotalAtkItem(giftAttackItems, false);
            [[fallthrough]];

        case ENDING_NEXT_LINE: return playLog(false, 0);
    }
}

void TutorialPanel::endActionClick() {
    takeDialogTap();
    switch (guideStep_) {
        case ENDING_TALK:
            return closeDialog([this] {
                playNotice();
                endTurnAnimation(ENDING_SHOP);
            });

        case LESSON_TALK: discard(noticeBanner_); return closeDialog([this] { endTurnAnimation(ENDING_GIFTS); });

        case ENDING_GIFTS:
            run_->rememberPlayerInTutorial(false);
            game_->stageEndHandle();
            return game_->goToScene(WorldMapScene::create(), true);
    }
}

}  // namespace dunmarrow
