/*
 * Connects the game state to services around it: rewarded ads, notifications, screenshot sharing
 * and sound. An ad is booked as quest progress and, for the two bonus rooms, switches on the
 * stored bonus flag and its turns. Sharing runs as a chain from the capture through its callback
 * to the share dialog. Flags held in the manager keep repeated calls from starting the same thing
 * twice.
 */
#include "engine/scene/Director.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "platform/CommonFunction.h"
#include "platform/NotificationManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto walkSound = "hero_moving";
constexpr float captureSeconds = 0.5f;
constexpr int shareTextVariants = 2;

}  // namespace

// Every watched ad counts for the general quest. The room ads also have their own quest and
// achievement, and need both the flag and the turn count set for the bonus to run. Other types end
// with the general count.
void GameManager::watchAdsHandle(AdsType adsType) {
    quests_->handleQuestUpdate(QUEST_KEY_L_TOTAL_ADS_WATCH, 1);
    switch (adsType) {
        case ADS_TYPE_SHOP: adsVideoReadyToWatch(false); break;
        case ADS_TYPE_KING_ROOM:
            quests_->handleQuestUpdate(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 1);
            achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_KING_ADS_WATCH, 1);
            setKingBonus(true);
            saveBonusTurn(bonusRoomTurns);
            break;
        case ADS_TYPE_BUNNY_ROOM:
            quests_->handleQuestUpdate(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 1);
            achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_BUNNY_ADS_WATCH, 1);
            setBunnyBonus(true);
            saveBonusTurn(bonusRoomTurns);
            break;
        default: break;
    }
}

void GameManager::adsVideoReadyToWatch(bool ready) {
    (ready ? onFooterNotice_ : onFooterNoticeOff_)(SHOP_TYPE_SHOP);
}

void GameManager::showCrossPromote() {
    // exchange sets the flag and returns its old value, so the promotion is requested on the first
    // call and skipped on later ones.
    if (!std::exchange(crossPromotionLoaded_, true)) Game::getInstance()->loadCrossPromotion();
}

void GameManager::updateNotification() {
    // The game can be left on the splash, before anything has been loaded.
    saves_->loadVideoTime();
    const std::int64_t wait = SaveLoadManager::videoCoolDownSeconds - saves_->getVideoDiamondDiffTime();
    // A clock that was set back ends the wait as well.
    if (wait < 0 || wait > SaveLoadManager::videoCoolDownSeconds) return;
    // The wait is split into whole minutes and the seconds left over: 150 seconds become 2 and 30.
    NotificationManager::getInstance()->scheduleNotification(localized("TEXT_NOTIFICATION_REWARD"), "",
                                                             static_cast<int>(wait / 60), static_cast<int>(wait % 60));
}

float GameManager::screenCapture(ShareInfo shareInfo) {
    // The callback uses this manager, which must still exist when the capture reports back.
    // shareInfo is copied into it, because the parameter ends with this call. The returned time is
    // the fixed captureSeconds and not a measured duration.
    director().captureScreen("screenshot.png", [this, shareInfo](bool captured, const std::string& path) {
        screenshotCallback(captured, path, shareInfo);
    });
    return captureSeconds;
}

void GameManager::screenshotCallback(bool captured, const std::string& path, ShareInfo shareInfo) {
    if (!captured) return;
    // share takes no arguments and shows what setInfo stored, so the text and picture have to be
    // set first.
    setInfo(shareInfo, path);
    share();
}

void GameManager::setInfo(ShareInfo shareInfo, const std::string& imagePath) {
    std::string message;
    std::string description;
    if (shareInfo == SHARE_INFO_GENERAL) {
        // Message and description draw their variants separately, each 0 or 1, so either message
        // can appear with either description.
        message = localized("TEXT_SHARE_DESC", randomBelow(shareTextVariants));
        description = localized("TEXT_SHARE_DESC_RESULT", randomBelow(shareTextVariants));
    } else if (shareInfo == SHARE_INFO_RESULT) {
        message = localized("TEXT_GAME_RESULT_SHARE_DESC");
        description = localized("TEXT_GAME_RESULT_SHARE_DESC_RESULT");
    }
    // A share type matched by neither branch leaves the message empty and the description with
    // just the link.
    CommonFunction::getInstance()->setGameShareInfo(message, description + localized("URL_SHARE_ANDROID"),
                                                    localized("TEXT_SHARE_HASHTAG"), imagePath);
}

void GameManager::share() {
    CommonFunction::getInstance()->showGameShare();
}

void GameManager::playMoveSfx() {
    if (!std::exchange(walkSoundPlaying_, true)) AudioManager::getInstance()->playSfx(walkSound, true);
}

void GameManager::stopMoveSfx() {
    // Stops the sound only if playMoveSfx started it, and clears the flag so that the next walk
    // can start it again.
    if (std::exchange(walkSoundPlaying_, false)) AudioManager::getInstance()->stopSfx(walkSound);
}

void GameManager::playItemSfx(const std::string& name) {
    playSound(name);
}

}  // namespace dunmarrow
