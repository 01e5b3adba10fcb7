/// The pop-up that shows the five-day cycle of login rewards and pays what is owed when the player presses OK.
#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"

namespace dunmarrow {

class TrillionNumber;

/// It belongs to the scene that it opens in and leaves with it, the reward still owed: hold it by a `Weak`.
class DailyLoginBonus : public Node {
public:
    static constexpr int cycleDays = 5;

    /// Books the day's reward as owed and joins the running scene.
    static DailyLoginBonus* create();
    void setup();

    void inputCloseCallBack(std::function<void()> callback) { onClose_ = std::move(callback); }
    void inputAddDiamondCallBack(std::function<void(TrillionNumber)> callback) { onDiamonds_ = std::move(callback); }
    void inputAddCoinCallBack(std::function<void(TrillionNumber)> callback) { onCoins_ = std::move(callback); }
    void inputAddSwordItemCallBack(std::function<void(int)> callback) { onAttackItems_ = std::move(callback); }

    void show(float seconds);
    /// For a new day that begins while the pop-up is open.
    void refresh();

private:
    void setupTrack();
    void setupCheatArrows();
    void updateRewardContent();
    void showReward();
    void showOKBtn() { okButton_->setVisible(true); }
    void LoginBonusFinish();

    void loadDay();
    void addBonusRewardData();
    void addLoginReward();
    void deductDay();
    void addDay();

    std::function<void()> onClose_;
    std::function<void(TrillionNumber)> onDiamonds_;
    std::function<void(TrillionNumber)> onCoins_;
    std::function<void(int)> onAttackItems_;
    int dayIndex_ = 0;

    Sprite* panel_ = nullptr;
    Sprite* barBackground_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    std::array<Sprite*, cycleDays> dayMarkers_{};
    std::array<Sprite*, cycleDays> rewardBoxes_{};
    Label* dayLabel_ = nullptr;
    Node* rewardText_ = nullptr;
    Button* okButton_ = nullptr;
};

}  // namespace dunmarrow
