/*
 * Plays a video for a reward and turns the ad manager's events into the callbacks in terms_. An
 * offer hears events only while it is the current listener: playAdsVideo takes that place, and
 * closing or failing gives it up.
 */
#include "screens/results/video/VideoOffer.h"

#include <utility>

#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "game/state/GameManager.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {

void VideoOffer::trackStart(const char* event) {
    Game::getInstance()->appsFlyerTrackEvent(event, true);
}

void VideoOffer::listen() {
    AdsManager::getInstance()->setAdsVideoListener(this);
}

void VideoOffer::withdraw() {
    // Another offer may have taken over since, and its place must not be cleared.
    if (currentListener() == this) AdsManager::getInstance()->setAdsVideoListener(nullptr);
}

void VideoOffer::playAdsVideo() {
    listen();
    rewardAble_ = false;
    // When no video starts, no event will follow, so the reward is granted at once.
    if (GameManager::getInstance()->showAdsVideo()) return;
    withdraw();
    notify(terms_.onGranted);
}

void VideoOffer::onAdsVideoReady() {
    notify(terms_.onReady);
}

void VideoOffer::onAdsVideoStarted() {
    if (terms_.pausesAudio) AudioManager::getInstance()->pauseAll();
    notify(terms_.onStarted);
}

void VideoOffer::onAdsVideoClosed() {
    // The listener goes before the callbacks run, so one that starts listening again keeps its
    // place.
    finish();
    getRewardHadle();
}

void VideoOffer::onAdsVideoFailed() {
    rewardAble_ = false;
    finish();
    notify(terms_.onFailed);
}

void VideoOffer::finish() {
    AudioManager::getInstance()->resumeAll();
    withdraw();
}

void VideoOffer::getRewardHadle() {
    // Taking the flag and clearing it in one step lets a reward count only once.
    notify(std::exchange(rewardAble_, false) ? terms_.onGranted : terms_.onCutShort);
}

}  // namespace dunmarrow
