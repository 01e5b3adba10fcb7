/*
 * Feeds made-up listener events to a VideoOffer and checks which of its terms is called, then
 * checks which of two offers stays the current listener when one withdraws or is destroyed.
 */
#include <optional>

#include "screens/results/video/VideoOffer.h"
#include "support/GameTest.h"

namespace dunmarrow {
namespace {

using VideoOfferTest = SceneTest;

TEST_F(VideoOfferTest, GrantsOnlyForAVideoThatEarnedIt) {
    std::string outcomes;
    VideoOffer offer({.onGranted = [&] { outcomes += "granted "; },
                      .onCutShort = [&] { outcomes += "short "; },
                      .onFailed = [&] { outcomes += "failed "; }});
    // Each round listens anew, so that one video's events cannot count for the next.
    const auto play = [&](std::initializer_list<void (AdsVideoListener::*)()> events) {
        offer.listen();
        for (const auto event : events)
            tellListener(event);
    };
    // The reward is granted on closing, and the second close must add nothing.
    play({&AdsVideoListener::onAdsVideoReward, &AdsVideoListener::onAdsVideoClosed,
          &AdsVideoListener::onAdsVideoClosed});
    play({&AdsVideoListener::onAdsVideoClosed});
    // A failure after the reward counts as failed and grants nothing.
    play({&AdsVideoListener::onAdsVideoReward, &AdsVideoListener::onAdsVideoFailed});
    EXPECT_EQ(outcomes, "granted short failed ");
}

TEST_F(VideoOfferTest, WithdrawsItselfButNotItsSuccessor) {
    VideoOffer earlier({});
    // The optional lets the test destroy this offer early, which must clear the listener too.
    std::optional<VideoOffer> later(std::in_place, VideoOffer::Terms{});
    earlier.listen();
    later->listen();

    earlier.withdraw();
    EXPECT_EQ(AdsVideoListener::currentListener(), &*later);
    later.reset();
    EXPECT_EQ(AdsVideoListener::currentListener(), nullptr);
}

}  // namespace
}  // namespace dunmarrow
