/*
 * Loads the saved game, then builds the title picture with its jumping party, a black overlay for
 * fades and a language dialog. A tap on the start button freezes the party in attack poses,
 * darkens the screen and moves on to the opening story or the loading scene. Choosing another
 * language reloads the sprite sheets and replaces this scene with a fresh copy of itself.
 */
#include "scenes/launch/GameTitleScene.h"

#include "engine/scene/Director.h"
#include "engine/services/Device.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/SceneFade.h"
#include "scenes/launch/LoadingScene.h"
#include "scenes/launch/SpriteSheets.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Height in the title picture's own coordinates, shared by the figures and their shadows.
// gameStartClick puts jumping figures back on it.
constexpr float groundY = 146;

// One party member: x is the left edge of the sprite within the picture, and jumpDelay is in
// seconds.
struct TitleFigure {
    CharacterType type;
    const char* frame;
    float x;
    float jumpDelay;
};

constexpr TitleFigure titleParty[] = {
    {CHARACTER_TYPE_HERO, "char/00_front.png", 289, 0},
    {CHARACTER_TYPE_WARRIOR, "char/01_left_01.png", 381, 0.3f},
    {CHARACTER_TYPE_KNIGHT, "char/02_left_01.png", 464, 0.6f},
    {CHARACTER_TYPE_BOXER, "char/04_left_01.png", 534, 0.9f},
    {CHARACTER_TYPE_WIZARD, "char/03_left.png", 610, 1.2f},
};
// Left edges of the shadows before scaling. There are four for five figures: the hero gets none
// from this list.
constexpr float fellowShadowsX[] = {404, 482, 563, 643};

struct LanguageChoice {
    const char* caption;
    Language language;
    float x;
};

constexpr LanguageChoice languageChoices[] = {
    {"ZH", LanguageTraditionalChinese, 14},
    {"CH", LanguageSimplifiedChinese, 147},
    {"EN", LanguageEnglish, 280},
    {"JP", LanguageJapanese, 413},
};

// The three bare getInstance calls make sure that those managers exist before loadGameData runs,
// so they must stay ahead of it.
void loadSavedGame() {
    GameManager::getInstance()->setMyCurrentScene(SCENE_TITLE);
    QuestManager::getInstance();
    AchievementManager::getInstance();
    CurrentGameManager::getInstance();
    SaveLoadManager::getInstance()->loadGameData();
}

Button* makeCaptionedButton(const char* caption, std::function<void()> onClick) {
    Button* button = makeButton("btn_iap", std::move(onClick));
    const Size size = button->getContentSize();
    // The caption is sized from the button, so a button 100 high asks for text of size 30, and
    // fitInto then fits the label to the button's area.
    place(fitInto(makeLabel(caption, size.height * 0.3f), size), button, Anchor::Middle, size.middle());
    return button;
}

}  // namespace

GameTitleScene* GameTitleScene::create() {
    return makeAndSetUp<GameTitleScene>();
}

void GameTitleScene::setup() {
    loadSavedGame();

    auto* background = placeScenery("title/bg_title.png", this, Anchor::Middle, Game::SCREEN_CENTER);
    const float middle = background->getWidth() / 2;
    placeSprite("title/logo.png", background, Anchor::MiddleBottom, {middle, 801});
    auto* picture = placeSprite("title/title_img_new.png", background, Anchor::MiddleBottom, {middle, 270});
    startButton_ = place(makeButton("title/btn_start", [this] { gameStartClick(0.2f); }), picture, Anchor::MiddleBottom,
                         {picture->getWidth() / 2, 29});
    setupParty(picture);

    // Starts fully black and clears in 0.3 seconds. It is kept as a member because gameStartClick
    // fades the same overlay back in.
    blackOverlay_ = addBackdrop(this, 255);
    blackOverlay_->run(fadeOut(0.3f));
    setupLanguageDialog();
}

void GameTitleScene::setupParty(Node* picture) {
    for (float x : fellowShadowsX) {
        auto* shadow = Sprite::fromFrame("panel/bg/shadow.png");
        // Adding half the size turns a lower left corner into a centre, and the scale then shrinks
        // the shadow around that centre. A shadow of 100 by 40 at x 404 is centred on (454, 166)
        // and drawn 60 by 24.
        place(shadow, picture, Anchor::Middle, Vec2{x, groundY} + shadow->getContentSize().middle())->setScale(0.6f);
    }
    for (const TitleFigure& figure : titleParty) {
        auto* sprite = placeSprite(figure.frame, picture, Anchor::BottomLeft, {figure.x, groundY});
        sprite->setTag(figure.type);
        characters_.push_back(sprite);
        // The sprite and type are captured by value because the action runs long after the loop
        // has ended. The different delays make the party jump in a wave, the wizard last at 1.2
        // seconds.
        run(after(figure.jumpDelay, [sprite, type = figure.type] {
            sprite->run(repeatForever(PanelAnimationManager::getInstance()->getCharJump(type)));
        }));
    }
}

void GameTitleScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    AudioManager::getInstance()->playBgm("titleScene", 0, 0);
}

void GameTitleScene::onExitTransitionDidStart() {
    AudioManager::getInstance()->stopBgm(0);
    Scene::onExitTransitionDidStart();
}

void GameTitleScene::gameStartClick(float duration) {
    // Clearing the handler first keeps a second tap from scheduling another change of scene.
    startButton_->onClick({});
    playSound("menu_btn_click");
    blackOverlay_->run(fadeIn(duration));
    for (Sprite* character : characters_) {
        // A jump may be stopped in mid-air, so the height has to be reset as well.
        character->stopAllActions();
        character->setPositionY(groundY);
        // The tag holds the character type, padded to two digits: 3 gives "char/03_attack.png".
        character->setSpriteFrame(format("char/%02d_attack.png", character->getTag()));
    }
    // The extra tenth lets the fade finish first: with a duration of 0.2 the scene changes after
    // 0.3 seconds.
    run(after(duration + 0.1f, [this] { goScene(); }));
}

void GameTitleScene::goScene() {
    if (SaveLoadManager::getInstance()->watchOpeningStory()) {
        director().replaceScene(LoadingScene::create(), sceneFadeSeconds);
    } else {
        director().replaceScene(StoryScene::create(), sceneFadeSeconds);
    }
}

void GameTitleScene::setupLanguageDialog() {
    languageDialog_ = place(make<Node>(), this, Anchor::Middle, Game::SCREEN_CENTER);
    addTouchBlocker(languageDialog_);
    auto* panel = placeSprite("dialog.png", languageDialog_, Anchor::Middle, {});
    place(makeButton("btn_close", [this] { dialogClose(); }), panel, Anchor::BottomLeft,
          {panel->getWidth() - 39, panel->getHeight() - 17});
    for (const LanguageChoice& choice : languageChoices) {
        place(makeCaptionedButton(choice.caption, [this, choice] { changeLanguage(choice.language); }), panel,
              Anchor::BottomLeft, {choice.x, 36});
    }
    // The dialog is built open and then hidden. The button that opens it is added only in cheat
    // mode.
    dialogClose();

    if (Game::getInstance()->isCheat()) {
        place(makeCaptionedButton("change language", [this] { dialogShow(); }), this, Anchor::TopRight,
              {Game::SCREEN_SAFE_RIGHT - 10, Game::SCREEN_SAFE_TOP - 10});
    }
}

void GameTitleScene::changeLanguage(int language) {
    auto* locale = LocaleManager::getInstance();
    // Picking the current language, or one that setLanguage refuses, leaves the scene and the open
    // dialog as they are.
    if (language == locale->getLanguage() || !locale->setLanguage(language)) return;
    // The new sheets must be in place before the next title scene is created, since its setup
    // already takes frames from them.
    loadSpriteSheets(language);
    director().replaceScene(GameTitleScene::create(), sceneFadeSeconds);
}

}  // namespace dunmarrow
