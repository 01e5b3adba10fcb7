/*
 * Runs a stage's cut-scene as a list of steps. onEnter builds the stage, looks up the chapter and
 * lets its script function return the steps, which runSteps begins one after another until one
 * holds. The text code resumes a held script through callBack_story, which calls runSteps again
 * after a delay, so storyStep_ must point at the step to begin next. goToOtherScene records the
 * chapter as watched and then changes to the tutorial or the map.
 */
#include "scenes/story/StoryScene.h"

#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"
#include "game/stage/tutorial/TutorialScene.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/WorldMapScene.h"
#include "scenes/story/StoryLayout.h"
#include "screens/results/flow/GameResultLayer.h"

namespace dunmarrow {

using namespace GameConstant;
using namespace story;

namespace {

constexpr int openingStage = 0;

int currentStage() {
    return GameManager::getInstance()->getCurrentStage();
}

void switchMusic(const char* name) {
    AudioManager::getInstance()->stopBgm(0.2f);
    AudioManager::getInstance()->playBgm(name, 0, 0);
}

}  // namespace

std::optional<int> StoryScene::findStory(int stage) {
    // The opening is told once: goToOtherScene sets this mark, and from then on stage 0 counts as
    // having no chapter.
    if (stage == openingStage && SaveLoadManager::getInstance()->watchOpeningStory()) return std::nullopt;
    for (const STORY_DATA& row : totalStory) {
        if (row.stage == stage) return row.story;
    }
    return std::nullopt;
}

// A story number is the index into this table, so the order of the rows must match `totalStory`:
// story 4 gives KING_STORY_02. The king's chapters share one script function and differ in their
// text key. There is no range check, and storyId_ must hold a value.
const StoryScene::Chapter& StoryScene::chapter() const {
    static constexpr Chapter chapters[] = {
        {"OPEN_SCENE_TEXT", &StoryScene::storyOpening, Music::None},
        {"DEMON_STORY", &StoryScene::storyDemon, Music::Demon},
        {"KING_STORY", &StoryScene::storyKing, Music::King},
        {"DEMON_STORY_02", &StoryScene::storyDemon_02, Music::Demon},
        {"KING_STORY_02", &StoryScene::storyKing, Music::King},
        {"DEMON_STORY_03", &StoryScene::storyDemon_03, Music::Demon},
        {"KING_STORY_03", &StoryScene::storyKing, Music::King},
        {"DEMON_STORY_04", &StoryScene::storyDemon_04, Music::Demon},
        {"KING_STORY_04", &StoryScene::storyKing, Music::King},
        {"DEMON_STORY_05", &StoryScene::storyDemon_05, Music::Demon},
        {"KING_STORY_05", &StoryScene::storyKing, Music::King},
        {"ENDING_STORY", &StoryScene::storyEnding, Music::Demon},
    };
    return chapters[*storyId_];
}

void StoryScene::onEnter() {
    Scene::onEnter();
    GameManager::getInstance()->setMyCurrentScene(SCENE_STORY);
    setup();

    // setup() has to come first, as it creates kit_, the sprites and the text that a script can
    // work on. The first steps begin here, still under the opaque entryCover_, which fades only
    // when the transition has finished.
    storyId_ = findStory(currentStage());
    if (storyId_) script_ = (this->*chapter().script)();
    runSteps();
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_SHOW_DEMON_STORY, currentStage());
}

void StoryScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    entryCover_->run(fadeOut(0.5f));
    // Only a damaged save leads here without a chapter, and it would do so at every launch.
    if (!storyId_) return goToMap(0);
    if (chapter().music == Music::Demon) playDemonBgm();
    if (chapter().music == Music::King) playKingBgm();
}

void StoryScene::runSteps() {
    while (storyStep_ < script_.getSteps().size()) {
        // The index moves on before the step begins, so a later runSteps continues behind a step
        // that holds. questionOpen relies on this when it takes one off to repeat a question.
        const Script::Step& step = script_.getSteps()[storyStep_++];
        step.begin();
        if (step.holds) return;
    }
}

void StoryScene::callBack_story(float seconds, bool refresh) {
    run(after(seconds, [this, refresh] {
        // Must precede runSteps: the next line starts typing at letterCount_, which
        // refreshChatText puts back to 0.
        if (refresh) refreshChatText();
        runSteps();
    }));
}

void StoryScene::playDemonBgm() {
    switchMusic("storyDemon");
}

void StoryScene::playKingBgm() {
    switchMusic("storyKing");
}

void StoryScene::goToOtherScene(float seconds) {
    if (currentStage() == openingStage) {
        // Both marks are set before the delay starts, so they do not depend on the scene change
        // being reached.
        SaveLoadManager::getInstance()->rememberWatchOpening();
        CurrentGameManager::getInstance()->rememberPlayerInTutorial(true);
        run(after(seconds, [] { GameManager::getInstance()->goToScene(TutorialScene::create(), true); }));
    } else {
        SaveLoadManager::getInstance()->rememberStoryWatch(currentStage(), true);
        goToMap(seconds);
    }
}

void StoryScene::goToMap(float seconds) {
    run(after(seconds, [] { GameManager::getInstance()->goToScene(WorldMapScene::create(), true); }));
}

void StoryScene::showResult() {
    // A player who quit right after the result sees the ending again, but has been paid.
    if (!SaveLoadManager::getInstance()->getResultData().isOpen) return storyFinalGoScene();

    // Registered before the result is shown, so the callback is in place whenever the result
    // causes it to be called.
    GameManager::getInstance()->inputFirstTimeGetTicketCallback([this] { showFirstTimeTicket(); }, this);
    auto* result = place(GameResultLayer::create(), this, Anchor::Middle, Game::SCREEN_CENTER, resultZ);
    result->inputResultCompleteCallback([this] { storyFinalGoScene(); });
    result->show();
}

void StoryScene::showFirstTimeTicket() {
    GameManager::getInstance()->showFirstTimeGetTicketTips(this);
}

void StoryScene::storyFinalGoScene() {
    // continueLabel_ starts as null and is used unchecked, so the label must exist before the
    // ending gets here.
    continueLabel_->run(fadeOut(0.5f));
    goToOtherScene(1);
}

}  // namespace dunmarrow
