/*
 * Connects each ad network to the platform bridge, using the ids that the configuration holds for
 * it. Most operations follow one path: look up the unit by network, kind and name, stop if an id
 * is missing, then call the bridge. The show methods for interstitials and full-screen videos also
 * claim the shared showing flag, which an event from the platform side releases later. Banners
 * differ in that they become objects in banners_, which the calls for showing and hiding go
 * through. Ids are looked up anew at every call, so a newly loaded configuration applies from the
 * next call on.
 */
#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsConfiguration.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {

void AdsManager::initAnyThink() {
    const auto ids = config_->find({"anythink"}, {"appid", "appkey"});
    // The ids come in the order of the names asked for, so ids[0] is the appid and ids[1] the
    // appkey. Changing the order in the lookup would swap the arguments here.
    if (ids) bridge().initAnyThink(ids[0], ids[1]);
}

void AdsManager::createBannerAnyThink(int id, Name name, const AdGeometry& place, bool flag) {
    // Banners appear unasked, so the constant stops them before the configuration is even read.
    if (!showsUnaskedAds) return;
    const auto ids = config_->find({"anythink", "banners", name}, {"placement"});
    // The id given by the caller is what showBanner and hideBanner search for later; ids[0] is the
    // network's own placement.
    if (ids) banners_.push_back(std::make_unique<AdsBannerAnyThink>(id, ids[0], place, flag));
}

void AdsManager::createInterstitialAnyThink(Name name, bool flag) {
    const auto ids = config_->find({"anythink", "interstitials", name}, {"placement"});
    // Unlike a banner, an interstitial may be created while showsUnaskedAds is false, because a
    // forced show can still use it.
    if (ids) bridge().createAnyThinkInterstitial(ids[0], flag);
}

bool AdsManager::isInterstitialAnyThinkReady(Name name) {
    const auto ids = config_->find({"anythink", "interstitials", name}, {"placement"});
    // An interstitial that is not configured counts as not ready, and the bridge is not asked.
    return ids && bridge().isAnyThinkInterstitialReady(ids[0]);
}

void AdsManager::showInterstitialAnyThink(Name name, bool force) {
    const auto ids = config_->find({"anythink", "interstitials", name}, {"placement"});
    // The order of the two tests matters: beginInterstitial sets the showing flag, so it must not
    // run when there is no id and thus no ad whose closing would release it.
    if (ids && beginInterstitial(force)) bridge().showAnyThinkInterstitial(ids[0], force);
}

void AdsManager::createVideoAnyThink(Name name) {
    const auto ids = config_->find({"anythink", "videos", name}, {"placement"});
    if (ids) bridge().createAnyThinkVideo(ids[0]);
}

bool AdsManager::isVideoAnyThinkReady() {
    // No name is taken, so the answer is for the network as a whole. isVideoReady relies on this
    // method alone, whichever other networks have videos.
    return bridge().isAnyThinkVideoReady();
}

void AdsManager::showVideoAnyThink() {
    // Does not ask whether a video is ready; showVideo does that first, and a direct caller has to
    // do it too.
    if (beginVideo()) bridge().showAnyThinkVideo();
}

void AdsManager::initAdfurikun() {
    bridge().initAdfurikun();
}

void AdsManager::createInterstitialAdfurikun(Name name, bool flag) {
    const auto ids = config_->find({"adfurikun", "interstitials", name}, {"appid"});
    if (ids) bridge().createAdfurikunInterstitial(ids[0], flag);
}

bool AdsManager::isInterstitialAdfurikunReady(Name name) {
    const auto ids = config_->find({"adfurikun", "interstitials", name}, {"appid"});
    return ids && bridge().isAdfurikunInterstitialReady(ids[0]);
}

// With showsUnaskedAds false, force decides: false ends in beginInterstitial with nothing shown,
// true goes on to the bridge once the id is found.
void AdsManager::showInterstitialAdfurikun(Name name, bool force) {
    const auto ids = config_->find({"adfurikun", "interstitials", name}, {"appid"});
    if (ids && beginInterstitial(force)) bridge().showAdfurikunInterstitial(ids[0], force);
}

void AdsManager::createVideoAdfurikun(Name name) {
    const auto ids = config_->find({"adfurikun", "videos", name}, {"appid"});
    if (ids) bridge().createAdfurikunVideo(ids[0]);
}

bool AdsManager::isVideoAdfurikunReady() {
    return bridge().isAdfurikunVideoReady();
}

void AdsManager::showVideoAdfurikun() {
    // All networks share one video flag, so a video still showing from another network blocks this
    // one.
    if (beginVideo()) bridge().showAdfurikunVideo();
}

void AdsManager::createVideoAdfurikunNative(Name name, const AdGeometry& place) {
    const auto ids = config_->find({"adfurikun", "nativevideos", name}, {"appid"});
    if (ids) bridge().createAdfurikunNativeVideo(ids[0], place);
}

// A native video does not claim the video flag, so isInterrupting does not report it and it does
// not hold back a full-screen video.
void AdsManager::showVideoAdfurikunNative() {
    bridge().showAdfurikunNativeVideo();
}

void AdsManager::hideVideoAdfurikunNative() {
    bridge().hideAdfurikunNativeVideo();
}

void AdsManager::initAdGeneration() {
    // This network serves only banners here, so its start is tied to the same constant as they
    // are.
    if (showsUnaskedAds) bridge().initAdGeneration();
}

void AdsManager::createBannerAdGeneration(int id, Name name, const AdGeometry& place, bool flag) {
    if (!showsUnaskedAds) return;
    const auto ids = config_->find({"adgeneration", "banners", name}, {"unitid"});
    if (ids) banners_.push_back(std::make_unique<AdsBannerAdGeneration>(id, ids[0], place, flag));
}

void AdsManager::initAdmob() {
    bridge().initAdmob();
}

void AdsManager::createBannerAdmob(int id, Name name, const AdGeometry& place) {
    if (!showsUnaskedAds) return;
    const auto ids = config_->find({"admob", "banners", name}, {"unitid"});
    if (ids) banners_.push_back(std::make_unique<AdsBannerAdmob>(id, ids[0], place));
}

void AdsManager::createInterstitialAdmob(Name name, bool flag) {
    const auto ids = config_->find({"admob", "interstitials", name}, {"unitid"});
    if (ids) bridge().createAdmobInterstitial(ids[0], flag);
}

bool AdsManager::isInterstitialAdmobReady(Name name) {
    const auto ids = config_->find({"admob", "interstitials", name}, {"unitid"});
    return ids && bridge().isAdmobInterstitialReady(ids[0]);
}

void AdsManager::showInterstitialAdmob(Name name, bool force) {
    const auto ids = config_->find({"admob", "interstitials", name}, {"unitid"});
    // Trace with the constant false: for force false, beginInterstitial returns false and the flag
    // is unchanged; for force true, it sets the flag and the bridge is called.
    if (ids && beginInterstitial(force)) bridge().showAdmobInterstitial(ids[0], force);
}

void AdsManager::createVideoAdmob(Name name) {
    const auto ids = config_->find({"admob", "videos", name}, {"unitid"});
    if (ids) bridge().createAdmobVideo(ids[0]);
}

bool AdsManager::isVideoAdmobReady() {
    return bridge().isAdmobVideoReady();
}

void AdsManager::showVideoAdmob() {
    if (beginVideo()) bridge().showAdmobVideo();
}

void AdsManager::initFluct() {
    bridge().initFluct();
}

void AdsManager::createInterstitialFluct(Name name, bool flag) {
    // Creation needs both ids, while the ready and show calls below name the interstitial by its
    // unitid alone. A missing groupid therefore prevents only the creation.
    const auto ids = config_->find({"fluct", "interstitials", name}, {"groupid", "unitid"});
    if (ids) bridge().createFluctInterstitial(ids[0], ids[1], flag);
}

bool AdsManager::isInterstitialFluctReady(Name name) {
    const auto ids = config_->find({"fluct", "interstitials", name}, {"unitid"});
    return ids && bridge().isFluctInterstitialReady(ids[0]);
}

void AdsManager::showInterstitialFluct(Name name, bool force) {
    const auto ids = config_->find({"fluct", "interstitials", name}, {"unitid"});
    if (ids && beginInterstitial(force)) bridge().showFluctInterstitial(ids[0], force);
}

void AdsManager::createVideoFluct(Name name) {
    const auto ids = config_->find({"fluct", "videos", name}, {"groupid", "unitid"});
    // The group comes first and the unit second, as in the lookup above.
    if (ids) bridge().createFluctVideo(ids[0], ids[1]);
}

bool AdsManager::isVideoFluctReady() {
    return bridge().isFluctVideoReady();
}

void AdsManager::showVideoFluct() {
    if (beginVideo()) bridge().showFluctVideo();
}

void AdsManager::initImobile() {
    // These ids belong to the network itself, so the path has one step; the sid of an interstitial
    // lies deeper, under its name.
    const auto ids = config_->find({"imobile"}, {"pid", "mid"});
    if (ids) bridge().initImobile(ids[0], ids[1]);
}

void AdsManager::createInterstitialImobile(Name name, bool flag) {
    const auto ids = config_->find({"imobile", "interstitials", name}, {"sid"});
    // With showsUnaskedAds false only a true flag gets through, so createInterstitialImobile(name,
    // false) creates nothing even when the sid is configured.
    if (ids && (flag || showsUnaskedAds)) bridge().createImobile(ids[0], flag);
}

bool AdsManager::isInterstitialImobileReady(Name name) {
    const auto ids = config_->find({"imobile", "interstitials", name}, {"sid"});
    return ids && bridge().isImobileReady(ids[0]);
}

void AdsManager::showInterstitialImobile(Name name, bool force) {
    const auto ids = config_->find({"imobile", "interstitials", name}, {"sid"});
    if (ids && beginInterstitial(force)) bridge().showImobile(ids[0], force);
}

void AdsManager::initIronSource() {
    const auto ids = config_->find({"ironsource"}, {"appkey"});
    if (ids) bridge().initIronSource(ids[0]);
}

void AdsManager::createBannerIronSource(int id, Name name, const AdGeometry& place) {
    if (!showsUnaskedAds) return;
    const auto ids = config_->find({"ironsource", "banners", name}, {"placement"});
    if (ids) banners_.push_back(std::make_unique<AdsBannerIronSource>(id, ids[0], place));
}

// Takes no name and reads no configuration: the appkey given to initIronSource is the only id that
// this network's interstitials and videos take from it.
void AdsManager::createInterstitialIronSource() {
    bridge().createIronSourceInterstitial();
}

bool AdsManager::isInterstitialIronSourceReady() {
    return bridge().isIronSourceInterstitialReady();
}

void AdsManager::showInterstitialIronSource(Name name, bool force) {
    // The name goes to the bridge as it stands, without a lookup, so a name absent from the
    // configuration is not caught here.
    if (beginInterstitial(force)) bridge().showIronSourceInterstitial(name, force);
}

void AdsManager::createVideoIronSource() {
    bridge().createIronSourceVideo();
}

bool AdsManager::isVideoIronSourceReady() {
    return bridge().isIronSourceVideoReady();
}

void AdsManager::showVideoIronSource(Name name) {
    // As with the interstitial, the name is passed on unchecked; only the shared video flag can
    // hold the call back.
    if (beginVideo()) bridge().showIronSourceVideo(name);
}

void AdsManager::initMintegral() {
    const auto ids = config_->find({"mintegral"}, {"appid", "apikey"});
    if (ids) bridge().initMintegral(ids[0], ids[1]);
}

void AdsManager::createBannerMintegral(int id, Name name, const AdGeometry& place) {
    if (!showsUnaskedAds) return;
    const auto ids = config_->find({"mintegral", "banners", name}, {"placement", "unitid"});
    // This banner takes two ids, placement before unitid, where the other networks' banners take
    // one.
    if (ids) banners_.push_back(std::make_unique<AdsBannerMintegral>(id, ids[0], ids[1], place));
}

void AdsManager::createInterstitialMintegral(Name name, Name secondName, bool flag) {
    const auto ids = config_->find({"mintegral", "interstitials", name}, {"placement", "unitid"});
    const auto second = config_->find({"mintegral", "interstitials", secondName}, {"placement", "unitid"});
    // Both units must be complete, or neither is created. Passing the same name twice is possible
    // and hands over the same pair twice.
    if (ids && second) bridge().createMintegralInterstitial(ids[0], ids[1], second[0], second[1], flag);
}

bool AdsManager::isInterstitialMintegralReady() {
    return bridge().isMintegralInterstitialReady();
}

void AdsManager::showInterstitialMintegral(bool force) {
    // Needs no name, because the two units were already given to the bridge at creation.
    if (beginInterstitial(force)) bridge().showMintegralInterstitial(force);
}

void AdsManager::createVideoMintegral(Name name) {
    const auto ids = config_->find({"mintegral", "interstitials", name}, {"placement", "unitid"});
    if (ids) bridge().createMintegralVideo(ids[0], ids[1]);
}

bool AdsManager::isVideoMintegralReady() {
    return bridge().isMintegralVideoReady();
}

void AdsManager::showVideoMintegral() {
    if (beginVideo()) bridge().showMintegralVideo();
}

void AdsManager::initNend() {
    bridge().initNend();
}

void AdsManager::createInterstitialNend(Name name) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"apikey", "spotid"});
    // There is no flag to ask for an exception, so this kind is created only when showsUnaskedAds
    // is true.
    if (ids && showsUnaskedAds) bridge().createNendInterstitial(ids[0], ids[1]);
}

void AdsManager::showInterstitialNend(bool force) {
    if (beginInterstitial(force)) bridge().showNendInterstitial(force);
}

void AdsManager::createInterstitialVideoNend(Name name, bool flag) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"apikey", "spotid"});
    // The full board has a fixed entry name and is required as well: without it the video
    // interstitial is not created, even if its own ids are there.
    const auto board = config_->find({"nend", "interstitials", "fullboard"}, {"apikey", "spotid"});
    if (ids && board) bridge().createNendInterstitialVideo(ids[0], ids[1], board[0], board[1], flag);
}

bool AdsManager::isInterstitialVideoNendReady(Name name) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"spotid"});
    // The spotid alone identifies the ad after creation; the apikey is needed only to create it.
    return ids && bridge().isNendInterstitialVideoReady(ids[0]);
}

void AdsManager::showInterstitialVideoNend(Name name, bool force) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"spotid"});
    if (ids && beginInterstitial(force)) bridge().showNendInterstitialVideo(ids[0], force);
}

void AdsManager::createFullBoardNend(Name name, bool flag) {
    // Here the caller names the entry, so a full board can be created from any configured
    // interstitial, not just the fixed one used above.
    const auto ids = config_->find({"nend", "interstitials", name}, {"apikey", "spotid"});
    if (ids) bridge().createNendFullBoard(ids[0], ids[1], flag);
}

bool AdsManager::isFullBoardNendReady(Name name) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"spotid"});
    return ids && bridge().isNendFullBoardReady(ids[0]);
}

void AdsManager::showFullBoardNend(Name name, bool force) {
    const auto ids = config_->find({"nend", "interstitials", name}, {"spotid"});
    // Shares the interstitial flag with the other kinds, so Closed or Failed from any interstitial
    // releases it.
    if (ids && beginInterstitial(force)) bridge().showNendFullBoard(ids[0], force);
}

}  // namespace dunmarrow
