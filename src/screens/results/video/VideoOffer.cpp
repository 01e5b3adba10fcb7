#include "screens/results/video/VideoOffer.h"

#include <utility>

#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "game/state/GameManager.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {

void VideoOffer::listen() {
    AdsManager::getInstance()->setAdsVideoListener(this);
}

void VideoOffer::withdraw() {
    if (currentListener() == this) AdsManager::getInstance()->setAdsVideoListener(nullptr);
}

void VideoOffer::playAdsVideo() {
    listen();
    rewardAble_ = false;
    if (GameManager::getInstance()->showAdsVideo()) return;
    withdraw();
    notify(terms_.onGranted);
}

void VideoOffer::onAdsVideoReady() {
    notify(terms_.onReady);
}

void VideoOffer::onAdsVideoStarted() {
    if (terms_.pausesAudio) AudioManager::getInstance()->pauseAll();
    Game::getInstance()->appsFlyerTrackEvent(terms_.startEvent, true);
}

void VideoOffer::onAdsVideoClosed() {
    AudioManager::getInstance()->resumeAll();
    withdraw();
    getRewardHadle();
}

void VideoOffer::onAdsVideoFailed() {
    rewardAble_ = false;
    onAdsVideoClosed();
}

void VideoOffer::getRewardHadle() {
    notify(std::exchange(rewardAble_, false) ? terms_.onGranted : terms_.onMissed);
}

}  // namespace dunmarrow
