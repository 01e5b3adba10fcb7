/*
 * Runs the login reward from booking to payment. Setup reads the saved day and books its reward as
 * owed in the store, before anything is shown. show() grows the panel and opens the day's box, and
 * the OK button appears when the reward has risen. Pressing it pays all that is owed through the
 * callbacks and clears the record. A reward that was not collected therefore stays in the store
 * and is paid with a later one.
 */
#include "screens/results/login/DailyLoginBonus.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/text/RichText.h"
#include "framework/Game.h"
#include "framework/numbers/TrillionNumber.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {
namespace {

// What sets one kind of reward apart. `owed` points to the field of the stored record that the
// kind adds to, so addBonusRewardData can book any kind without a switch.
struct RewardKind {
    int loginBonusRewardData::*owed;
    const char* takenBox;
    const char* risingFrames;
    /// Stands before the amount; may be null.
    const char* icon;
    std::string (*describe)(int amount);
};

constexpr RewardKind diamonds{&loginBonusRewardData::diamonds, "login/box_get_diamond.png",
                              "effect/item/get_diamond_%02d.png", "icon_diamond.png",
                              [](int amount) { return format("%d%s", amount, localized("RECORD_UNIT_ITEM_TEXT")); }};
constexpr RewardKind attackItems{
    &loginBonusRewardData::swordItems, "login/box_get_sword.png", "login/get_sword_%02d.png", nullptr,
    [](int amount) { return format(localized("TEXT_LOGIN_BONUS_ATK_ITEM_UNIT"), amount); }};
constexpr RewardKind coins{&loginBonusRewardData::coins, "login/box_get_coin.png", "effect/item/get_coin_%02d.png",
                           "icon_coin.png", [](int amount) { return std::to_string(amount); }};

struct LoginBonus {
    int day;
    const RewardKind& kind;
    int amount;
};

// The days count from 1 and the indexes from 0. An entry's day must differ from the others', as
// addBonusRewardData tells by it whether the reward has been booked.
constexpr LoginBonus totalLoginBonus[DailyLoginBonus::cycleDays] = {
    {1, diamonds, 4}, {2, attackItems, 5}, {3, coins, 30000}, {4, attackItems, 10}, {5, diamonds, 10},
};

constexpr int lastDayIndex = DailyLoginBonus::cycleDays - 1;
constexpr int popUpZ = 999999;
constexpr int blockerZ = 1;
constexpr float textSize = 28;
constexpr float daySpacing = 107;
/// Where the reward's rise starts, above the foot of its box: low enough for the reward to end below the ribbon and
/// the panel's border.
constexpr float rewardFoot = 4;

Node* makeRewardText(const LoginBonus& bonus) {
    auto* line = make<RichText>();
    if (bonus.kind.icon) {
        auto* icon = Sprite::fromFrame(bonus.kind.icon);
        // Brings the icon to the height of the text: one 56 high is scaled by 0.5 to 28.
        icon->setScale(textSize / icon->getHeight());
        line->pushNode(icon);
    }
    const std::string text = format(localized("TEXT_LOGIN_BONUS_REWARD"), bonus.kind.describe(bonus.amount));
    line->pushNode(makeText(" " + text, textSize));
    return line;
}

}  // namespace

DailyLoginBonus* DailyLoginBonus::create() {
    return makeAndSetUp<DailyLoginBonus>();
}

void DailyLoginBonus::setup() {
    // Must come first, as updateRewardContent draws from dayIndex_.
    loadDay();

    addTouchBlocker(this, blockerZ);
    panel_ = placeSprite("login/bg_login.png", this, Anchor::Middle, Game::SCREEN_CENTER, blockerZ + 1);
    // Stays at nothing until show() scales it up.
    panel_->setScale(0);
    const float middle = panel_->getWidth() / 2;
    setupTrack();
    dayLabel_ = place(makeLabel("", textSize), panel_, Anchor::MiddleBottom, {middle, 150});
    okButton_ = place(makeButton("select/result/btn_ok", [this] { LoginBonusFinish(); }), panel_, Anchor::MiddleBottom,
                      {middle, 25});
    okButton_->setVisible(false);
    if (Game::getInstance()->isCheat()) setupCheatArrows();
    updateRewardContent();

    if (Scene* scene = director().getRunningScene()) scene->addChild(this, popUpZ);
}

void DailyLoginBonus::setupTrack() {
    const Vec2 foot{panel_->getWidth() / 2, 203};
    barBackground_ = placeSprite("login/login_bar_bg.png", panel_, Anchor::MiddleBottom, foot);
    bar_ = place(ProgressTimer::fromFrame("login/login_bar.png"), panel_, Anchor::MiddleBottom, foot);

    // The track starts at the left end of the bar, so the fifth marker stands 4 * 107 = 428 to the
    // right of it.
    Vec2 position = foot + Vec2{-barBackground_->getWidth() / 2, bar_->getHeight() / 2};
    for (int day = 0; day < cycleDays; ++day, position.x += daySpacing) {
        dayMarkers_[day] = placeSprite("login/login_day_end.png", panel_, Anchor::Middle, position);
        rewardBoxes_[day] = placeSprite("box_00.png", panel_, Anchor::MiddleBottom, position + Vec2{0, 10});
    }
}

void DailyLoginBonus::setupCheatArrows() {
    const Size size = panel_->getContentSize();
    place(makeButton("quest/btn_arrow_l", [this] { deductDay(); }), panel_, Anchor::MiddleLeft, {20, 60});
    place(makeButton("quest/btn_arrow_r", [this] { addDay(); }), panel_, Anchor::MiddleRight, {size.width - 20, 60});
}

void DailyLoginBonus::show(float seconds) {
    panel_->run(sequence(easeBackOut(scaleTo(seconds, 1)), after(0.5f, [this] { showReward(); })));
}

void DailyLoginBonus::refresh() {
    // A new day is booked on top of what is still owed, so one OK pays for both.
    loadDay();
    updateRewardContent();
    showReward();
}

void DailyLoginBonus::updateRewardContent() {
    for (int day = 0; day < cycleDays; ++day) {
        // The last marker keeps its own picture and is only shown or hidden below.
        if (day < lastDayIndex) {
            dayMarkers_[day]->setSpriteFrame(day > dayIndex_ ? "login/login_day.png" : "login/login_day_get.png");
        }
        // Today's box is still closed here; showReward opens it.
        rewardBoxes_[day]->setSpriteFrame(day < dayIndex_ ? totalLoginBonus[day].kind.takenBox : "box_00.png");
        // The risen reward is a child of its box, and would stay there after a refresh.
        rewardBoxes_[day]->removeAllChildren();
    }
    dayMarkers_.back()->setVisible(dayIndex_ == lastDayIndex);
    barBackground_->setVisible(dayIndex_ != lastDayIndex);
    // The first day gives 0 percent, the third 100 * 2 / 4 = 50 and the fifth 100.
    bar_->setPercentage(100.0f * static_cast<float>(dayIndex_) / lastDayIndex);

    const LoginBonus& today = totalLoginBonus[dayIndex_];
    dayLabel_->setString(format(localized("TEXT_LOGIN_BONUS_DAY"), today.day));
    discard(rewardText_);
    rewardText_ = place(makeRewardText(today), panel_, Anchor::MiddleBottom, {panel_->getWidth() / 2, 106});
}

void DailyLoginBonus::showReward() {
    Sprite* box = rewardBoxes_[dayIndex_];
    box->setSpriteFrame("box_00_open.png");
    const std::vector<std::string> frames = frameNames(totalLoginBonus[dayIndex_].kind.risingFrames, 0, 5);
    // OK stays hidden until the last frame, so the pop-up cannot be closed before the reward has
    // been seen.
    placeSprite(frames.front(), box, Anchor::MiddleBottom, {box->getWidth() / 2, rewardFoot})
        ->run(sequence(animate(frames, 0.1f), call([this] { showOKBtn(); })));
}

void DailyLoginBonus::LoginBonusFinish() {
    playSound("menu_btn_close");
    // Puts the panel beneath the touch blocker, so that OK cannot be pressed again while it
    // shrinks.
    panel_->setLocalZOrder(blockerZ - 1);
    // The action runs on the pop-up and only aims at the panel, so the removal waits for the
    // shrinking. The payment below does not wait.
    run(sequence(targeted(panel_, shrinkOutAction(0.3f)), removeSelf()));
    addLoginReward();
    notify(onClose_);
}

void DailyLoginBonus::loadDay() {
    // A saved day outside the cycle goes to the nearer end: -1 becomes index 0, and 7 becomes
    // index 4.
    dayIndex_ = std::clamp(SaveLoadManager::getInstance()->loadLoginBonusDay(), 0, lastDayIndex);
    addBonusRewardData();
}

void DailyLoginBonus::addBonusRewardData() {
    const LoginBonus& today = totalLoginBonus[dayIndex_];
    loginBonusRewardData owed = SaveLoadManager::getInstance()->loadLoginBonusRewardData();
    // Opening the pop-up again on the same day books nothing more. If day 1 was not collected, day
    // 2 adds its 5 attack items to the 4 diamonds already owed.
    if (owed.day == today.day) return;

    owed.day = today.day;
    owed.*today.kind.owed += today.amount;
    SaveLoadManager::getInstance()->saveLoginBonusRewardData(owed);
}

void DailyLoginBonus::addLoginReward() {
    // Pays from the store and not from today's entry, so several kinds can be paid at once.
    const loginBonusRewardData owed = SaveLoadManager::getInstance()->loadLoginBonusRewardData();
    if (owed.diamonds > 0) notify(onDiamonds_, TrillionNumber(owed.diamonds));
    if (owed.coins > 0) notify(onCoins_, TrillionNumber(owed.coins));
    if (owed.swordItems > 0) notify(onAttackItems_, owed.swordItems);
    SaveLoadManager::getInstance()->clearLoginBonusRewardData();
}

void DailyLoginBonus::deductDay() {
    // The saved day may leave the cycle here and in addDay; loadDay brings it back, so at either
    // end the pop-up stays on the same day.
    SaveLoadManager::getInstance()->saveLoginBonusDay(dayIndex_ - 1);
    refresh();
}

void DailyLoginBonus::addDay() {
    SaveLoadManager::getInstance()->saveLoginBonusDay(dayIndex_ + 1);
    refresh();
}

}  // namespace dunmarrow
