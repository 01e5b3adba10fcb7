/// Plays the cut-scene that belongs to the current stage: a picture between two black masks, and lines typed below it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawNode.h"
#include "scenes/story/Script.h"

namespace dunmarrow {

class SmartText;
class StoryManager;

class StoryScene : public Scene {
public:
    static StoryScene* create() { return make<StoryScene>(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    enum class Music { None, Demon, King };

    struct Chapter {
        const char* textKey;
        Script (StoryScene::*script)();
        Music music;
    };

    /// The windows of the spells that come with paperwork.
    static constexpr int dialogCount = 4;

    // StoryScene.cpp: choosing a chapter, stepping through it and leaving
    static std::optional<int> findStory(int stage);
    const Chapter& chapter() const;
    void runSteps();
    void callBack_story(float seconds, bool refresh);
    void playDemonBgm();
    void playKingBgm();
    void goToOtherScene(float seconds);
    void goToMap(float seconds);
    void showResult();
    void showFirstTimeTicket();
    void storyFinalGoScene();

    // StorySceneStage.cpp
    void setup();
    void setupCast();
    void setupDialogs();
    Sprite* addBlack(Vec2 anchor, int z);
    Sprite* addHidden(const std::string& frame, Vec2 anchor, int z);
    void showRoom(const std::string& frame);
    void setupKingRoom();
    void setupDemonRoom();
    float getRoomBottom() const;
    /// A point of the room, from the lower left corner of the part that even the narrowest screen shows.
    Vec2 inRoom(Vec2 offset) const;
    /// `order` lists the spots, of which there are three.
    void playExplosion(float seconds, const std::vector<int>& order);

    // StorySceneText.cpp
    void setupUIChanel();
    std::string getStoryText() const;
    void callBack_playChannelText(bool keep, int index);
    void callBack_playChannelTextWithOutTap(float seconds);
    void beginLine(const std::string& text);
    void playTextAnimation(bool waitTap, float seconds);
    void typeLetter();
    void endLine(bool waitTap, float seconds);
    bool onTouchBegan();
    void tapCallBack_story();
    void refreshChatText();
    void callBack_playDialogText(Label* label, const char* key, int count);
    void showAnswers(bool shown);
    void questionOpen(bool yes);

    // StoryDirections.cpp: the words that the chapters share
    Script wait(float seconds);
    Script waitFor(const ActionPtr& action);
    /// The line is cleared after the player's tap; a kept one stays until the next.
    Script line(int index);
    Script keptLine(int index);
    Script fill(int dialog, const char* key);
    /// One of StoryManager's motions. The script waits for those that tell how long they take.
    Script play(void (StoryManager::*motion)(Sprite*) const, Sprite* sprite);
    Script play(float (StoryManager::*motion)(Sprite*) const, Sprite* sprite);
    Script walkIn(Sprite* visitor, const ActionPtr& walk, const char* standing, float seconds);
    Script heroSquaresUp();
    Script heroTakesPose(const char* frame);
    Script heroRelaxes();
    Script demonIdles();
    Script demonIdlesAfter(float seconds);
    Script demonLaughs();
    Script demonFreezes();
    Script demonReels();
    Script demonFlees(bool withSound = true);
    Script enterLair();
    Script strike();
    /// The explosions are spread over `pace` times the effects' duration.
    Script clash(const std::vector<ActionPtr>& effects, const std::vector<int>& explosions = {}, float pace = 1);
    Script flashFades(float afterSeconds);
    Script leapApart(float heroX, float demonX);
    Script fadeToBlack(float afterSeconds, float seconds);
    Script fadeFromBlack();
    Script musicFades();
    Script leave(float afterSeconds = 0);

    // KingChapters.cpp
    Script storyOpening();
    Script throneRoomRises();
    Script demonAwakens();
    Script storyKing();

    // DemonChapters.cpp
    Script duel();
    Script curtain();
    Script storyDemon();
    Script heroHoldsBall();
    Script heroThrowsBall();
    Script storyDemon_02();
    Script storyDemon_03();
    Script openDialog(int dialog);
    Script closeDialog(int dialog, float afterSeconds);
    Script storyDemon_04();
    Script storyDemon_05();

    // EndingChapter.cpp
    Script storyEnding();
    Script toBeContinued();

    StoryManager* kit_ = nullptr;
    /// A story number of `totalStory`. Empty at a stage that has no chapter.
    std::optional<int> storyId_;
    Script script_;
    std::size_t storyStep_ = 0;

    int storyTextIndex_ = 0;
    int lastAnswerText_ = 0;
    bool keepText_ = false;
    int letterCount_ = 0;
    /// In bytes.
    std::vector<std::size_t> lineBreakOffsets_;
    std::size_t lineBreakIndex_ = 0;

    Sprite* entryCover_ = nullptr;
    Sprite* fadeCover_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* lowerMask_ = nullptr;
    Sprite* upperMask_ = nullptr;
    Sprite* kingSprite_ = nullptr;
    Sprite* soldierSprite_ = nullptr;
    Sprite* demonSprite_ = nullptr;
    Sprite* heroSprite_ = nullptr;
    Sprite* ballSprite_ = nullptr;
    Sprite* swordSealSprite_ = nullptr;
    Sprite* summonCircle_ = nullptr;
    std::array<Sprite*, dialogCount> dialogSprites_{};
    std::array<Label*, dialogCount> dialogLabels_{};
    Sprite* effectSprite_ = nullptr;
    DrawNode* flash_ = nullptr;

    SmartText* channelText_ = nullptr;
    Sprite* textArrow_ = nullptr;
    Button* yesButton_ = nullptr;
    Button* noButton_ = nullptr;
    Button* tapButton_ = nullptr;
    Label* continueLabel_ = nullptr;
};

}  // namespace dunmarrow
