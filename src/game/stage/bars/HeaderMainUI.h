/// The bar above the board: the stage number, the hearts, the coins, and the crown and settings buttons.
/// It hangs from its origin, which is its top left corner.
#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"

namespace dunmarrow {

class GameManager;

class HeaderMainUI : public Layer {
public:
    static HeaderMainUI* create();
    HeaderMainUI();
    void setup();

    /// The scene calls this every frame.
    void update(float seconds) override;
    void playGetCoinAnimation(const TrillionNumber& amount);
    void playDetuctCoinAnimation(const TrillionNumber& amount);
    // Until the next update, which shows the hearts that there really are.
    void addHeartHandle(int count) { refreshHeartSlot(shownHearts_ + count); }
    void deductHeartHandle(int count) { addHeartHandle(-count); }
    void setAchievementNotice(bool shown) { notice_->setVisible(shown); }

    Button* getAchiveButon() const { return crownButton_; }
    Button* getConfigButon() const { return settingsButton_; }
    void inputShowProcessBarCallBack(std::function<void()> callback) { onShowProgress_ = std::move(callback); }
    /// Does nothing: it takes a whole click to show the progress.
    void onPressShowProcessBar(TouchEvent) {}

private:
    /// Hearts beyond these show only in the number beside them.
    static constexpr int heartIcons = 6;

    void addButtons();
    void addHearts();
    void addLabels();
    void tutorialModeHandle();

    void updateHeart();
    void refreshHeartSlot(int hearts);
    Vec2 heartPosition(int slot) const;
    void settleFirstHeart();
    void updateCoins();
    void floatCoinText(const std::string& text, float drop, float drift);

    void onClickShowProcessBar();
    void onClickskipTutorail();

    GameManager* const game_;
    std::function<void()> onShowProgress_;

    Sprite* picture_ = nullptr;
    Button* crownButton_ = nullptr;
    Button* settingsButton_ = nullptr;
    Sprite* notice_ = nullptr;
    std::array<Sprite*, heartIcons> hearts_{};
    std::array<Sprite*, heartIcons> heartFrames_{};
    Label* stageLabel_ = nullptr;
    Label* heartLabel_ = nullptr;
    Label* heartSlotLabel_ = nullptr;
    Label* coinLabel_ = nullptr;

    int shownHearts_ = 0;
    TrillionNumber shownCoins_;
};

}  // namespace dunmarrow
