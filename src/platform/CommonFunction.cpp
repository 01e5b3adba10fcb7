/*
 * Passes the game's calls out to the platform side and its events back to the game's callbacks.
 * Setters store first and announce second, so an event that comes straight after the announcement
 * finds its callback.
 */
#include "platform/CommonFunction.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace dunmarrow {

CommonFunction* CommonFunction::getInstance() {
    static CommonFunction instance;
    return &instance;
}

void CommonFunction::setCommonCallback(CommonCallback callback) {
    commonCallback_ = callback;
    announce(NativeGroup::Common, "setCommonCallback");
}

void CommonFunction::setAdsInterstitialCallback(AdCallback ready, AdCallback started, AdCallback reward,
                                                AdCallback closed, AdCallback failed) {
    // The order has to be that of `AdEvent`, whose values index the array.
    std::ranges::copy(std::array{ready, started, reward, closed, failed}, interstitialCallbacks_.begin());
    announce(NativeGroup::Interstitial, "setInterstitialCallback");
}

void CommonFunction::setAdsVideoCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                                         AdCallback failed) {
    std::ranges::copy(std::array{ready, started, reward, closed, failed}, videoCallbacks_.begin());
    announce(NativeGroup::Video, "setVideoCallback");
}

void CommonFunction::setNetworkCallback(NetworkCallback callback) {
    networkCallback_ = callback;
    announce(NativeGroup::Network, "setNetworkCallback");
}

void CommonFunction::onCommonCallback(Text key, Text value) const {
    // Loaded once into a copy, so a setter on another thread cannot change the pointer midway.
    engine::notify(commonCallback_.load(), key, value);
}

void CommonFunction::onAdsInterstitialEvent(AdEvent event) const {
    engine::notify(interstitialCallbacks_[static_cast<int>(event)].load());
}

void CommonFunction::onAdsVideoEvent(AdEvent event) const {
    engine::notify(videoCallbacks_[static_cast<int>(event)].load());
}

void CommonFunction::onNetworkConnection(bool connected, Text text) const {
    engine::notify(networkCallback_.load(), connected, text);
}

void CommonFunction::append(PlatformCall& call, PlatformValue argument) {
    call.arguments.push_back(std::move(argument));
}

void CommonFunction::append(PlatformCall& call, Place place) {
    // Becomes eight float arguments, so the platform's method must take them in this order.
    call.arguments.insert(call.arguments.end(), {place.x, place.y, place.width, place.height, place.visibleRight,
                                                 place.visibleTop, place.frameWidth, place.frameHeight});
}

PlatformValue CommonFunction::send(const PlatformCall& call) {
    const auto answer = side_ ? side_->call(call) : std::nullopt;
    // An answer of another type counts as none, which lets `askOr` unpack the result without a
    // check.
    return answer && answer->index() == call.fallback.index() ? *answer : call.fallback;
}

void CommonFunction::announce(NativeGroup group, std::string_view setter) {
    // The native methods are registered before the setter is called. The setter is called even if
    // that failed, and is told so by its one bool.
    tell(setter, side_ && side_->registerNatives(group));
}

}  // namespace dunmarrow
