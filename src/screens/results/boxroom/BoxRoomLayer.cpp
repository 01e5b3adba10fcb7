/*
 * Runs a visit to the treasure room from the hero's entry to the change of scene. setup() builds
 * room, text and boxes and, on a restore, reopens the boxes with stored finds; show() then walks
 * the hero in, and boxRoomStart() hands over control. A tap on a box passes through
 * boxOpenHandle() to boxOpen(), for the ad box by way of a dialog and a video. visit_ holds the
 * counts and rules, and refreshBoxRoom() applies them to the buttons once a box is opened.
 * leaveRoom() moves the stage on, and goBackScene() picks the next scene.
 */
#include "screens/results/boxroom/BoxRoomLayer.h"

#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/WorldMapScene.h"
#include "scenes/story/StoryScene.h"
#include "screens/menus/collection/TreasureParts.h"
#include "screens/results/boxroom/BoxRoomBox.h"
#include "screens/results/boxroom/BoxRoomDialog.h"
#include "screens/results/boxroom/BoxRoomTips.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto roomPicture = "bonus/bg_boxroom.png";
constexpr auto heroStanding = "char/00_back.png";
constexpr auto footsteps = "hero_moving";
constexpr int visitsPerAdsBox = 3;
constexpr int boxDepth = 300;
/// Of the keys and the exit button, from the room's top corners.
constexpr Vec2 topMargin{117, 7};

// With 5 keys the text names 2, since no more key boxes than that may be opened in a visit. Having
// nothing to win is tested first, so that keys are then not mentioned.
std::string greeting(const BoxRoomVisit& visit, int keys) {
    if (visit.nothingToWin) return localized("BOX_ROOM_NOTHING_TO_WIN_TEXT");
    if (keys > 0) return format(localized("BOX_ROOM_INIT_TEXT"), std::min(keys, BoxRoomVisit::maxKeyBoxCount));
    return localized(visit.haveAdsBox ? "BOX_ROOM_INIT_WITH_NO_KEY_TEXT" : "BOX_ROOM_INIT_WITH_NO_KEY_AND_NO_ADS_BOX");
}

}  // namespace

// ---- Building the room

BoxRoomLayer* BoxRoomLayer::create(bool restore) {
    return makeAndSetUp<BoxRoomLayer>(restore);
}

void BoxRoomLayer::expectRoom() {
    pictures().expect(roomPicture);
}

void BoxRoomLayer::setup(bool restore) {
    isRestore_ = restore;
    addShade(this);
    // room_ has to exist before the text frame and the boxes, which are placed in it, and the
    // boxes before loadBoxRoomHandle(), which walks through them.
    addRoom();
    addTextFrame();
    buttonSetup();
    animationSetup();
    if (restore) loadBoxRoomHandle();
}

void BoxRoomLayer::addRoom() {
    room_ = placeScenery(roomPicture, this, Anchor::Middle, {});
    const auto [width, height] = room_->getContentSize();

    limitFrame_ = placeSprite("bonus/dialog_limitedtext.png", room_, Anchor::MiddleBottom, {width / 2, height + 14});
    limitCounter_ = place(makeText("0/2", 20), limitFrame_, Anchor::BottomRight, {limitFrame_->getWidth() - 26, 14});

    // The floor fades into the dark at the room's foot, out of which the hero comes up.
    hero_ = placeSprite(heroStanding, room_, Anchor::MiddleBottom, {width / 2, 222});

    exitButton_ = place(makeButton("bonus/btn_close_next", [this] { askToLeave(); }), room_, Anchor::TopRight,
                        Vec2{width, height} - topMargin);
    keys_ = place(make<TreasureKeyRow>(), room_, Anchor::TopLeft, {topMargin.x, height - topMargin.y});
    keys_->setVisible(false);
}

void BoxRoomLayer::animationSetup() {
    heroWalkAnimation_ = animate(frameNames("char/00_back_%02d.png", 0, 2), 0.2f);
}

void BoxRoomLayer::addTextFrame() {
    textFrame_ = placeSprite("frame_text.png", room_, Anchor::MiddleBottom, {room_->getWidth() / 2, 17});
    text_ = place(makeText("", 24), textFrame_, Anchor::TopLeft, {26, textFrame_->getHeight() - 24});
    leaveButton_ = makeButton("bonus/btn_close_box", [this] {
        playSound("menu_btn_click");
        leaveRoom();
    });
    place(leaveButton_, textFrame_, Anchor::MiddleBottom, {textFrame_->getWidth() / 2, 12});
    leaveButton_->setVisible(false);
}

void BoxRoomLayer::buttonSetup() {
    // On a restore offersAdsBox() reads the same box count that is saved below, so it must come
    // first: a stored 4 brings the ad box back, while saving before haveAdsBox is set would turn
    // it into 3.
    visit_.haveAdsBox = offersAdsBox();
    if (visit_.haveAdsBox && !isRestore_) SaveLoadManager::getInstance()->setIsAdsBoxShowing(true);
    CurrentGameManager::getInstance()->saveBoxRoomBoxCount(visit_.boxCount());

    const float middle = room_->getWidth() / 2;
    for (int slot = 0; slot < visit_.boxCount(); ++slot) {
        const BoxRoomBoxType kind = slot < BoxRoomVisit::keyBoxes ? BOX_TYPE_KEY : BOX_TYPE_ADS;
        // The slots lie 146 apart, at -219, -73, 73 and 219 from the middle. Without an ad box the
        // rightmost place stays free.
        boxes_.push_back(addBox(kind, {middle - 219 + 146 * static_cast<float>(slot), 327}));
        boxes_.back()->setBoxPosition(slot);
    }
    // Not put into boxes_, so it gets no slot, its find is not stored by slot, and the loops over
    // boxes_ pass it by.
    if (Game::getInstance()->isCheat()) addBox(BOX_TYPE_CHEAT, {middle, room_->getHeight() + 80});
}

/// An ad box that was left closed is there again on the next visit.
bool BoxRoomLayer::offersAdsBox() const {
    if (isRestore_) return CurrentGameManager::getInstance()->loadBoxRoomBoxCount() > BoxRoomVisit::keyBoxes;
    const SaveLoadManager* saves = SaveLoadManager::getInstance();
    // A show count of 3 or 6 offers the ad box, 4 or 5 only if an earlier one is still waiting.
    return saves->getIsAdsBoxShowing() || saves->getBoxRoomShowTime() % visitsPerAdsBox == 0;
}

BoxRoomBox* BoxRoomLayer::addBox(BoxRoomBoxType kind, Vec2 position) {
    BoxRoomBox* box = place(BoxRoomBox::create(kind), room_, Anchor::Middle, position, boxDepth);
    box->getOpenButton()->onClick([this, box] { openBoxOnClick(box); });
    return box;
}

void BoxRoomLayer::loadBoxRoomHandle() {
    for (BoxRoomBox* box : boxes_) {
        // The counters are not read from storage but rebuilt from the boxes: two key boxes with
        // finds bring keyBoxOpenCount back to 2.
        if (box->loadRecentBoxOpen()) visit_.countOpened(box->getType());
    }
    refreshBoxRoom();
}

// ---- Arriving

void BoxRoomLayer::show() {
    AudioManager::getInstance()->stopBgm();
    AudioManager::getInstance()->playBgm("bonusRoom");
    setVisible(true);
    playComeToBoxRoom();
}

void BoxRoomLayer::playComeToBoxRoom() {
    constexpr Vec2 walkIn{0, 50};
    for (BoxRoomBox* box : boxes_)
        box->disableOpen();
    exitButton_->setVisible(false);
    textFrame_->setVisible(false);

    startHeroWalk();
    // The hero starts 50 below his place and walks up to it in a second; startHeroWalk() only
    // changes his picture and plays the steps.
    hero_->setPosition(hero_->getPosition() - walkIn);
    // Run by the layer, so that stopHeroWalk(), which stops the hero's own actions, does not cut
    // the sequence short.
    run(sequence(targeted(hero_, moveBy(1, walkIn)), call([this] { boxRoomStart(); })));
}

void BoxRoomLayer::boxRoomStart() {
    stopHeroWalk();
    for (BoxRoomBox* box : boxes_) {
        box->boxShakeLoop();
        // Shows the button of each unopened box, whether or not it may be opened. refreshBoxRoom()
        // only takes box buttons away, so it has to follow; the same goes for the exit button.
        box->ableOpen();
    }
    exitButton_->setVisible(true);
    // The rules come first, since the greeting tells whether anything can be won.
    refreshBoxRoom();
    showInitText();
    // The tips get the key row's box as it is when they are made, so the row is refreshed and
    // shown before.
    setVisible_HeaderNumTreasureKey(true);

    const auto showText = [this] { textFrame_->setVisible(true); };
    // While tips are due, the room's text stays hidden until they have been read and call
    // showText.
    if (!BoxRoomTips::areDue()) return showText();
    addChild(make<BoxRoomTips>(keys_->getWorldBox(), showText));
}

void BoxRoomLayer::showInitText() {
    const std::string recent = isRestore_ ? CurrentGameManager::getInstance()->loadRecentBoxText() : "";
    // A restored visit repeats the last stored text, such as that of a find, and falls back on the
    // greeting if there is none.
    setDialogText(recent.empty() ? greeting(visit_, game_->getTreasureKey()) : recent);
}

void BoxRoomLayer::setDialogText(const std::string& text) {
    setTaggedText(text_, text);
    CurrentGameManager::getInstance()->saveRecentBoxText(text);
}

void BoxRoomLayer::setVisible_HeaderNumTreasureKey(bool visible) {
    keys_->refresh();
    keys_->setVisible(visible);
}

void BoxRoomLayer::refreshBoxRoom() {
    // A box that opened empty would still have taken its key.
    visit_.nothingToWin = game_->isAllEquipNotAviableToGet();
    const int keys = game_->getTreasureKey();
    for (BoxRoomBox* box : boxes_) {
        if (!visit_.isAbleToOpenBox(box->getType(), keys)) box->disableOpen();
    }
    // With nothing left to open, the exit button, which may ask first, gives way to the leave
    // button, which goes at once. That happens, for example, with two key boxes opened and no ad
    // box, or with no keys and no ad box.
    if (!visit_.isAbleToOpenBox(BOX_TYPE_KEY, keys) && !visit_.isAbleToOpenBox(BOX_TYPE_ADS, keys)) {
        exitButton_->setVisible(false);
        leaveButton_->setVisible(true);
        shrinkOut(limitFrame_);
    }
    const int limit = BoxRoomVisit::maxKeyBoxCount;
    limitCounter_->setString(format("{tag=\"color\"}%d/%d{/tag}", visit_.keyBoxOpenCount, limit));
    limitCounter_->setTextColor("color", visit_.keyBoxOpenCount == limit ? textRed : Color::Yellow);
}

// ---- Opening boxes

void BoxRoomLayer::openBoxOnClick(BoxRoomBox* box) {
    playSound("menu_btn_click");
    boxOpenHandle(box);
}

// An ad box needs a yes and then a granted video, a key box a key that deductTreasureKey() could
// take. The cheat box is tested before that call and so costs no key.
void BoxRoomLayer::boxOpenHandle(BoxRoomBox* box) {
    if (box->getType() == BOX_TYPE_ADS) {
        ShowDialog(BoxRoomDialog::plainFrame, "BOX_ROOM_ADS_MOIVE_TEXT", [this] { processAds(); });
    } else if (box->getType() == BOX_TYPE_CHEAT || game_->deductTreasureKey()) {
        boxOpen(box);
    }
}

void BoxRoomLayer::grantAdsBox() {
    SaveLoadManager::getInstance()->setIsAdsBoxShowing(false);
    game_->watchAdsHandle(ADS_TYPE_BOX_ROOM);
    // The ad box has the last slot, and the cheat box is not in this list.
    boxOpen(boxes_.back());
}

void BoxRoomLayer::boxOpen(BoxRoomBox* box) {
    visit_.countOpened(box->getType());
    // Clears the stored text as well, so a box that turns out empty leaves no earlier text behind.
    boxTextClear();
    if (const auto reward = box->boxOpen()) {
        const std::string text =
            format(localized("BOX_ROOM_GET_EQUIP_TEXT"), reward->name) + "\n" + localized("BOX_ROOM_LEAVE_MESSAGE");
        // Stored with the find, though it shows only once the lid is up.
        CurrentGameManager::getInstance()->saveRecentBoxText(text);
        run(after(0.2f, [this, text] { boxTextRefresh(text); }));
    }
    setVisible_HeaderNumTreasureKey(true);
    refreshBoxRoom();
}

void BoxRoomLayer::boxTextRefresh(const std::string& text) {
    // From here on leavePrompt() lets the player go unasked, even with keys left. Until the
    // delayed text is shown, the other rules still apply.
    visit_.rewardTold = true;
    setDialogText(text);
}

void BoxRoomLayer::ShowDialog(const char* frame, const char* questionKey, std::function<void()> onYes) {
    // The question takes the place of the room's text, which would otherwise read as a part of it.
    text_->setVisible(false);
    auto* dialog =
        make<BoxRoomDialog>(frame, localized(questionKey), std::move(onYes), [this] { text_->setVisible(true); });
    place(dialog, this, Anchor::Middle, convertToNodeSpace(textFrame_->getWorldBox().middle()));
}

// ---- Leaving

void BoxRoomLayer::askToLeave() {
    using enum BoxRoomVisit::LeavePrompt;
    playSound("menu_btn_click");
    const auto leave = [this] { leaveRoom(); };
    switch (visit_.leavePrompt(game_->getTreasureKey())) {
        case None: return leave();
        case Confirm: return ShowDialog(BoxRoomDialog::plainFrame, "BOX_ROOM_CLOSE_TEXT", leave);
        case WarnOfKeys: return ShowDialog(BoxRoomDialog::alertFrame, "BOX_ROOM_CLOSE_ALERT_TEXT", leave);
    }
}

void BoxRoomLayer::leaveRoom() {
    adsBoxOffer_.withdraw();
    game_->goNextStage();
    // No box in a slot may be opened during the 1.7 seconds of the walk, and hiding both ways out
    // keeps goNextStage() from being called twice.
    for (BoxRoomBox* box : boxes_)
        box->getOpenButton()->setEnabled(false);
    exitButton_->setVisible(false);
    leaveButton_->setVisible(false);

    startHeroWalk();
    const ActionPtr throughTheDoor = sequence(moveBy(1, {0, 170}), spawn(moveBy(0.7f, {0, 50}), fadeOut(0.7f)));
    run(sequence(targeted(hero_, throughTheDoor), call([this] { goBackScene(); })));
}

void BoxRoomLayer::goBackScene() {
    stopHeroWalk();
    // Read after goNextStage() and before setCurrentStage() below can change it; checkStoryWatch()
    // gets this value.
    const int stage = game_->getCurrentStage();
    if (stage < stageCount) {
        game_->stageEndHandle();
    } else {
        game_->gameOverResetBuff();
        game_->setCurrentStage(stageCount);
        CurrentGameManager::getInstance()->rememberPlayerInFinalStory();
    }
    if (game_->isStoryStage() && !SaveLoadManager::getInstance()->checkStoryWatch(stage)) {
        game_->goToScene(StoryScene::create(), true);
    } else {
        game_->goToScene(WorldMapScene::create(), true);
    }
}

void BoxRoomLayer::startHeroWalk() {
    hero_->run(repeatForever(heroWalkAnimation_));
    AudioManager::getInstance()->playSfx(footsteps, true);
}

void BoxRoomLayer::stopHeroWalk() {
    hero_->stopAllActions();
    hero_->setSpriteFrame(heroStanding);
    stopHeroMoveSound();
}

void BoxRoomLayer::stopHeroMoveSound() {
    AudioManager::getInstance()->stopSfx(footsteps);
}

}  // namespace dunmarrow
