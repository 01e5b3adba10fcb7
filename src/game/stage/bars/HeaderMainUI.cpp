/*
 * Shows the state of the run by polling the game manager each frame and comparing it with what was
 * last shown. setup places the picture first, since buttons, hearts and labels take their
 * positions from its size, and the first refresh needs the icons and labels in place. update then
 * branches on the game status: during play it follows hearts and coins, and at game over it shows
 * no hearts. The heart and coin values last seen are kept so that the tremble and the counting
 * start on a change.
 */
#include "game/stage/bars/HeaderMainUI.h"

#include "framework/Game.h"
#include "framework/numbers/TrillionNumberAction.h"
#include "framework/ui/Ui.h"
#include "game/stage/bars/BarButton.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/scene/StageLayout.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "scenes/map/WorldMapScene.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float coinFontSize = 22;

std::string coinText(const TrillionNumber& coins) {
    return coins.toStringWithUnit(2);
}

ActionPtr lastHeartTremble() {
    // The moves add up to 5 - 10 + 5 = 0, so the heart ends each round where it began; a shake
    // takes 0.12 seconds after a pause of 1.5.
    return repeatForever(sequence(delay(1.5f), moveBy(0.03f, {5, 0}), moveBy(0.06f, {-10, 0}), moveBy(0.03f, {5, 0})));
}

void onClickAchive() {
    tellStage(&GameScene::achiveClickHandle);
}

void onClickConfig() {
    tellStage(&GameScene::configClickHandle);
}

}  // namespace

HeaderMainUI* HeaderMainUI::create() {
    return makeAndSetUp<HeaderMainUI>();
}

// Members are initialized in the order of their declaration, so game_ must stay declared before
// shownCoins_, which reads the coins through it.
HeaderMainUI::HeaderMainUI() : game_(GameManager::getInstance()), shownCoins_(game_->getCoin()) {}

void HeaderMainUI::setup() {
    picture_ = placeSprite("header.png", this, Anchor::TopLeft, {});
    addButtons();
    addHearts();
    addLabels();
    refreshHeartSlot(game_->getHeart());
    if (game_->getMyCurrentScene() == SCENE_TUTORIAL) tutorialModeHandle();
}

void HeaderMainUI::addButtons() {
    auto* stageArea = make<Button>("Ads/none.png", "", "", PictureSource::File);
    stageArea->setScale(150, 60);
    stageArea->onClick([this] { onClickShowProcessBar(); });
    place(stageArea, picture_, Anchor::TopLeft, {0, picture_->getHeight()});

    // Half the picture's height below the origin, because the bar hangs down from its top left
    // corner.
    Vec2 position{picture_->getWidth(), -picture_->getHeight() / 2};
    crownButton_ = place(makeButton("btn_record", onClickAchive), this, Anchor::MiddleLeft, position);
    notice_ = addNoticeBadge(crownButton_);
    position.x += crownButton_->getWidth();
    settingsButton_ = place(makeButton("btn_config", onClickConfig), this, Anchor::MiddleLeft, position);
}

void HeaderMainUI::addHearts() {
    for (int slot = 0; slot < heartIcons; ++slot) {
        heartFrames_[slot] = placeSprite("life_frame.png", picture_, Anchor::MiddleLeft, heartPosition(slot));
        hearts_[slot] = placeSprite("life.png", picture_, Anchor::MiddleLeft, heartPosition(slot));
    }
}

Vec2 HeaderMainUI::heartPosition(int slot) const {
    return {160 + 38 * slot, picture_->getHeight() * 0.75f};
}

void HeaderMainUI::addLabels() {
    const float width = picture_->getWidth();
    stageLabel_ = place(makeLabel(format("%03d", game_->getStageNum()), 28), picture_, Anchor::BottomLeft, {70, 60});
    // Both heart labels meet at width - 45, one ending and the other starting there, so the pair
    // reads as one, such as 07/08.
    heartLabel_ = place(makeLabel("", 28), picture_, Anchor::BottomRight, {width - 45, 61});
    heartSlotLabel_ = place(makeLabel("", 20), picture_, Anchor::BottomLeft, {width - 45, 61});
    coinLabel_ = place(makeLabel(coinText(shownCoins_), coinFontSize, Color::Yellow), picture_, Anchor::BottomRight,
                       {width - 35, 10});
}

void HeaderMainUI::tutorialModeHandle() {
    stageLabel_->setVisible(false);
    if (Game::getInstance()->isCheat()) {
        addCheatButton(this, "skip", {0, -picture_->getHeight()}, [this] { onClickskipTutorail(); });
    }
}

void HeaderMainUI::update(float) {
    switch (game_->getGameStatus()) {
        case GAME_STATUS_PLAYING:
            updateHeart();
            updateCoins();
            break;
        case GAME_STATUS_CLEAR: settleFirstHeart(); break;
        // The next run's hearts are dealt while the party is still lying on the board.
        case GAME_STATUS_GAME_OVER: refreshHeartSlot(0); break;
        case GAME_STATUS_GIVE_UP: break;
    }
}

void HeaderMainUI::updateHeart() {
    const int hearts = game_->isGameOvered() ? 0 : game_->getHeart();
    // exchange stores the new count and returns the old one, so the tremble is stopped, or started
    // at one heart, just when the count changes.
    if (std::exchange(shownHearts_, hearts) != hearts) {
        settleFirstHeart();
        if (hearts == 1) hearts_[0]->run(lastHeartTremble());
    }
    // Runs even without a change, because the slots may have grown or addHeartHandle may have
    // shown a passing count.
    refreshHeartSlot(hearts);
}

void HeaderMainUI::refreshHeartSlot(int hearts) {
    const int maximum = game_->getFinalHeartSlot();
    for (int slot = 0; slot < heartIcons; ++slot) {
        hearts_[slot]->setVisible(slot < hearts);
        heartFrames_[slot]->setVisible(slot < maximum);
    }
    // With 7 hearts of 8 the six icons are full and the labels read 07 and /08; with 3 of 5 the
    // labels stay empty.
    const bool counted = maximum > heartIcons;
    heartLabel_->setString(counted ? format("%02d", hearts) : "");
    heartSlotLabel_->setString(counted ? format("/%02d", maximum) : "");
}

void HeaderMainUI::settleFirstHeart() {
    hearts_[0]->stopAllActions();
    // Stopping may catch the heart in mid-shake, so it is put back at its place.
    hearts_[0]->setPosition(heartPosition(0));
}

void HeaderMainUI::updateCoins() {
    const TrillionNumber coins = game_->getCoin();
    if (coins == shownCoins_) return;
    run(TrillionNumberAction::create(0.3f, shownCoins_, coins,
                                     [this](const TrillionNumber& step) { coinLabel_->setString(coinText(step)); }));
    // Set to the target at once, so the next frame finds no difference and starts no second count.
    shownCoins_ = coins;
}

void HeaderMainUI::playGetCoinAnimation(const TrillionNumber& amount) {
    floatCoinText("+ " + coinText(amount), 14, 10);
}

void HeaderMainUI::playDetuctCoinAnimation(const TrillionNumber& amount) {
    floatCoinText("- " + coinText(amount), 13, -10);
}

void HeaderMainUI::floatCoinText(const std::string& text, float drop, float drift) {
    Label* label = makeLabel(text, coinFontSize, Color::Yellow);
    label->enableOutline(Color::Black, 2);
    const Vec2 position = coinLabel_->getPosition() - Vec2{0, coinLabel_->getHeight() + drop};
    place(label, picture_, coinLabel_->getAnchorPoint(), position, StageDepth::effects);
    label->run(sequence(moveBy(0.2f, {0, drift}), fadeOut(0.5f), removeSelf()));
}

void HeaderMainUI::onClickShowProcessBar() {
    const bool playerIsFree = game_->getMenuEnableTouch() && !game_->checkMenuShowing();
    if (game_->getMyCurrentScene() == SCENE_GAME && playerIsFree) notify(onShowProgress_);
}

void HeaderMainUI::onClickskipTutorail() {
    CurrentGameManager::getInstance()->rememberPlayerInTutorial(false);
    game_->goToScene(WorldMapScene::create(), true);
}

}  // namespace dunmarrow
