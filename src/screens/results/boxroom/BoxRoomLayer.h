/// The room of treasure boxes behind a cleared stage, whose far door leads on to the next one.
/// It stands in the middle of the screen. All that happens in it is stored, so that a restart can restore the visit.
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/GameManager.h"
#include "screens/results/boxroom/BoxRoomVisit.h"
#include "screens/results/video/VideoOffer.h"

namespace dunmarrow {

class BoxRoomBox;
class SmartText;
class TreasureKeyRow;

class BoxRoomLayer : public Layer {
public:
    static BoxRoomLayer* create(bool restore);
    /// Asks for the room's picture, so that it is read while the screen darkens before the room comes in.
    static void expectRoom();
    void setup(bool restore);

    void show();
    void hide() { setVisible(false); }

private:
    void addRoom();
    void animationSetup();
    void addTextFrame();
    void buttonSetup();
    bool offersAdsBox() const;
    BoxRoomBox* addBox(GameConstant::BoxRoomBoxType kind, Vec2 position);
    void loadBoxRoomHandle();

    void playComeToBoxRoom();
    void boxRoomStart();
    void showInitText();
    void setDialogText(const std::string& text);
    void boxTextClear() { setDialogText(""); }
    void setVisible_HeaderNumTreasureKey(bool visible);
    void refreshBoxRoom();

    void openBoxOnClick(BoxRoomBox* box);
    void boxOpenHandle(BoxRoomBox* box);
    void processAds() { adsBoxOffer_.playAdsVideo(); }
    void grantAdsBox();
    void boxOpen(BoxRoomBox* box);
    void boxTextRefresh(const std::string& text);
    void ShowDialog(const char* frame, const char* questionKey, std::function<void()> onYes);

    void askToLeave();
    void leaveRoom();
    void goBackScene();
    void startHeroWalk();
    void stopHeroWalk();
    static void stopHeroMoveSound();

    GameManager* const game_ = GameManager::getInstance();
    bool isRestore_ = false;
    BoxRoomVisit visit_;
    VideoOffer adsBoxOffer_{{.pausesAudio = false,
                             .onStarted = [] { VideoOffer::trackStart("movBoxOpen"); },
                             .onGranted = [this] { grantAdsBox(); }}};

    ActionPtr heroWalkAnimation_;
    Sprite* room_ = nullptr;
    Sprite* hero_ = nullptr;
    Sprite* limitFrame_ = nullptr;
    SmartText* limitCounter_ = nullptr;
    TreasureKeyRow* keys_ = nullptr;
    Button* exitButton_ = nullptr;
    Sprite* textFrame_ = nullptr;
    SmartText* text_ = nullptr;
    Button* leaveButton_ = nullptr;
    std::vector<BoxRoomBox*> boxes_;  ///< By slot; the ad box is the last.
};

}  // namespace dunmarrow
