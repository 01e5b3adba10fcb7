/// The stage scene in which a new player learns the game. Its board runs the script; the scene lends it the guide:
/// a dimmed screen with one lit hole, and a hand that points there.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/Ui.h"
#include "game/stage/scene/GameScene.h"

namespace dunmarrow {

class TutorialScene : public GameScene {
public:
    /// The side of the lit hole on which the hand stands, pointing at it.
    enum class HandSide { Above, Below, Right };

    static TutorialScene* create();

    // ---- Set-up and life (TutorialScene.cpp)

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override { updateBoardAndBars(seconds); }
    void showWaveClearBonus(int step) override;
    void playMonsterTrap(const std::vector<Vec2>&) override {}
    /// One draw in the trade room. Returns the seconds that it takes.
    float playTradeOne();

    // ---- The guide (TutorialSceneGuide.cpp)

    /// What follows the guide on the screen. Each call replaces the one before.
    void inputTutorailMenuShowCallBack(std::function<void()> callback) {
        tutorialMenuShowCallBack_ = std::move(callback);
    }

    // Each of these lights one button and waits for its tap. Nothing else responds from then until `releaseScreen`.
    void showMenuCanClick(GameConstant::ShopType menu);
    void showMenuBtnCanClick(GameConstant::ShopType menu, int row);
    void showMenuCloseCanClick();
    void showBoxRoomCanClick();
    void showBoxRoomCloseClick();
    void releaseScreen() { discard(menuBlocker_); }

    // These point at something for a moment.
    void playHeartGuide();
    void playCoffinGuide();

private:
    void init() override;

    /// The hand stands on a side where it hides no other button and no words.
    void highlight(const Button* target, HandSide side = HandSide::Above);
    void pointAt(Vec2 middle, Size hole);
    void setupGuideBg();
    Node* createClickNode(const std::string& frame);
    Node* createHeartNode(Size size);
    void createfingerBlockClipping(Node* stencil);
    Sprite* playTouchGudie(HandSide side);
    void checkIsClickButton(Button* copy, Sprite* hand);
    void afterGuideShowLog(Sprite* hand);

    Ref<Node> guideBackground_;
    Ref<Sprite> guideStencil_;
    ClippingNode* guideClipping_ = nullptr;
    Node* menuBlocker_ = nullptr;
    std::function<void()> tutorialMenuShowCallBack_;
};

}  // namespace dunmarrow
