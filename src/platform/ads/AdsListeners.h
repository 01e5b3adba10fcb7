/// What a screen hears of a full-screen ad, on the main thread.
#pragma once

#include "platform/SoleListener.h"

namespace dunmarrow {

class AdsVideoListener : public SoleListener<AdsVideoListener> {
public:
    virtual void onAdsVideoReady() {}
    virtual void onAdsVideoStarted() {}
    /// Comes before the closing, and only when the reward was earned.
    virtual void onAdsVideoReward() {}
    virtual void onAdsVideoClosed() {}
    virtual void onAdsVideoFailed() {}
};

class AdsInterstitialListener : public SoleListener<AdsInterstitialListener> {
public:
    virtual void onAdsInterstitialReady() {}
    virtual void onAdsInterstitialStarted() {}
    virtual void onAdsInterstitialReward() {}
    virtual void onAdsInterstitialClosed() {}
    virtual void onAdsInterstitialFailed() {}
};

}  // namespace dunmarrow
