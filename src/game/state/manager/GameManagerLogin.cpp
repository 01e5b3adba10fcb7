/*
 * Notices that more than a day has passed since the stored login time, renews the daily quests and
 * offers the login bonus. dailyLogin moves the bonus day on and flags the bonus as due,
 * dailyLoginShow acts only on that flag, and closing the pop-up clears it. A bonus that falls due
 * in another scene therefore waits until dailyLoginShow is called.
 */
#include "framework/TimeManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"
#include "platform/CommonFunction.h"
#include "screens/results/login/DailyLoginBonus.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto lastLoginKey = "KEY_GAME_LAST_DAILY_LOGIN_TIME";
constexpr auto loginDayKey = "LOGIN_COUNT_KEY";
constexpr float popUpSeconds = 0.3f;

std::int64_t now() {
    return CommonFunction::getInstance()->getCurrentTime();
}

}  // namespace

void GameManager::updateDailyLoginTime() {
    // A gap of exactly one day is not enough; it has to be longer.
    if (getDailyLoginDiffTime() > secondsPerDay) dailyLogin();
}

void GameManager::dailyLogin() {
    quests_->dialyQuestUpdate();
    resetDailyLoginTime();
    // On login day 1 the quests and the login time are renewed, but no bonus falls due.
    if (getLoginDay() == 1) return;

    saves_->saveLoginBonusDay(saves_->loadLoginBonusDay() + 1);
    saves_->setDailyBonusNeedShow(true);
    if (GameScene* stage = runningStage()) stage->dailyLoginUpdate();
    if (scene_ == SCENE_GAME || scene_ == SCENE_WORLD_MAP) dailyLoginShow();
}

void GameManager::dailyLoginShow() {
    if (!saves_->checkDailyBonusNeedShow()) return;
    if (saves_->loadLoginBonusDay() < 0) saves_->saveLoginBonusDay(0);
    // An open pop-up is brought up to date, so that a second one is not stacked on it.
    if (isDailyLoginOpen()) return loginPopUp_->refresh();

    loginPopUp_ = DailyLoginBonus::create();
    loginPopUp_->inputCloseCallBack([this] { dailyLoginClose(); });
    // Coins go in through addFixCoin, so they count for quests and the turn's tally but get no
    // bonus from stage or equipment.
    loginPopUp_->inputAddCoinCallBack([this](const TrillionNumber& coins) { addFixCoin(coins); });
    loginPopUp_->inputAddDiamondCallBack([this](const TrillionNumber& diamonds) { addDiamon(diamonds); });
    loginPopUp_->inputAddSwordItemCallBack([this](int count) { addTotalAtkItem(count, true); });
    loginPopUp_->show(popUpSeconds);
}

void GameManager::dailyLoginClose() {
    // The day is counted anew from the moment of closing, not from when the pop-up appeared.
    resetDailyLoginTime();
    saves_->setDailyBonusNeedShow(false);
    loginPopUp_ = nullptr;
}

bool GameManager::isDailyLoginOpen() const {
    // One whose scene has been left may linger to the end of the frame.
    return loginPopUp_ && loginPopUp_->isRunning();
}

int GameManager::getLoginDay() const {
    return stored::loadCount(loginDayKey);
}

void GameManager::saveLoginDay(int day) {
    stored::save(loginDayKey, day);
}

void GameManager::loadDailyLoginTime() {
    lastLoginTime_ = stored::loadTime(lastLoginKey, secondsPerDay);
    saveDailyLoginTime(lastLoginTime_);
}

void GameManager::saveDailyLoginTime(std::int64_t time) {
    stored::save(lastLoginKey, time);
}

void GameManager::resetDailyLoginTime() {
    lastLoginTime_ = now();
    saveDailyLoginTime(lastLoginTime_);
}

// Not a plain getter: it reloads `lastLoginTime_` from the store and writes it back before it
// measures.
std::int64_t GameManager::getDailyLoginDiffTime() {
    loadDailyLoginTime();
    return now() - lastLoginTime_;
}

}  // namespace dunmarrow
