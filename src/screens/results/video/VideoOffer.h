/// A reward for watching a video. A screen keeps one as a member and hears how it goes; the offer deals with
/// the ad service, and stops listening to it when the video is over or the screen is destroyed.
#pragma once

#include <functional>

#include "platform/ads/AdsListeners.h"

namespace dunmarrow {

class VideoOffer : public AdsVideoListener {
public:
    struct Terms {
        bool pausesAudio = true;
        /// A video has been loaded.
        std::function<void()> onReady = {};
        std::function<void()> onStarted = {};
        std::function<void()> onGranted = {};
        /// The video was closed before it had earned the reward.
        std::function<void()> onCutShort = {};
        std::function<void()> onFailed = {};
    };

    /// Sends the attribution event that tells on which screen a video has started.
    static void trackStart(const char* event);

    explicit VideoOffer(Terms terms) : terms_(std::move(terms)) {}
    VideoOffer(const VideoOffer&) = delete;

    /// Becomes the ad service's one listener.
    void listen();
    /// Stops listening, unless another offer has taken over already.
    void withdraw();
    /// Listens and asks for the video. Where none needs to be watched, the reward is granted at once.
    void playAdsVideo();

    /// Whether the video that is playing has earned its reward.
    bool isRewardAble() const { return rewardAble_; }
    void setRwardable() { rewardAble_ = true; }

    void onAdsVideoReady() override;
    void onAdsVideoStarted() override;
    void onAdsVideoReward() override { setRwardable(); }
    void onAdsVideoClosed() override;
    void onAdsVideoFailed() override;

private:
    void finish();
    /// Tells the screen what the video has earned.
    void getRewardHadle();

    Terms terms_;
    bool rewardAble_ = false;
};

}  // namespace dunmarrow
