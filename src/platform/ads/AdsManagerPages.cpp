/*
 * Shows and hides the ads that lie on the screen: the banners, the web view ads, the page of
 * further apps and the icon strip. Banners and web view ads live in vectors and are reached either
 * one by one through findById or all at once, while the two pages are single members built by
 * their init methods. The cross-promotion pop-up uses the calls for all of them, with lasting
 * false, to clear the screen and restore it.
 */
#include <algorithm>

#include "BuildSettings.h"
#include "framework/Game.h"
#include "platform/Url.h"
#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsWebView.h"

namespace dunmarrow {
namespace {

constexpr float moreAppsTopMargin = 50;
constexpr float iconHeight = 100;

// Null when no ad has the id. Nothing here keeps ids unique, so with duplicates the first one
// created is found, while the calls without an id reach them all.
template <class Ad>
Ad* findById(const std::vector<std::unique_ptr<Ad>>& ads, int id) {
    const auto found = std::ranges::find(ads, id, &Ad::getId);
    return found == ads.end() ? nullptr : found->get();
}

void loadFromAdServer(WebView* page, const std::string& path) {
    const std::string url = httpsUrl(settings::adServerHost, path);
    // An empty address means that none could be built, and the page is then left without content.
    if (!url.empty()) page->loadUrl(url);
}

bool webViewIconShouldStartLoadWithRequest(WebView*, const std::string& url) {
    return followAdLink(url, settings::webDomain);
}

// These do nothing: the icon is transparent until its page has come, and stays so if it never does.
void webViewIconDidFinishLoad(WebView*, const std::string&) {}
void webViewIconDidFailLoad(WebView*, const std::string&) {}

}  // namespace

// The argument's type picks the overload: 0 is an id, whereas false means all banners without
// lasting effect. A call by id is lasting.
void AdsManager::showBanner(int id) {
    if (AdsBanner* banner = findById(banners_, id)) banner->show(true);
}

void AdsManager::showBanner(bool lasting) {
    for (const auto& banner : banners_) {
        banner->show(lasting);
    }
}

void AdsManager::hideBanner(int id) {
    if (AdsBanner* banner = findById(banners_, id)) banner->hide(true);
}

void AdsManager::hideBanner(bool lasting) {
    for (const auto& banner : banners_) {
        banner->hide(lasting);
    }
}

void AdsManager::initMoreApp() {
    // The page stands on the bottom edge, so the height taken off leaves a free strip at the top:
    // a screen 1000 high gives a page of 950.
    const Size size{Game::SCREEN_SIZE.x, Game::SCREEN_SIZE.y - moreAppsTopMargin};
    moreApps_ = makeAdPage(size, Anchor::MiddleBottom, {Game::SCREEN_CENTER.x, 0});
    loadFromAdServer(moreApps_,
                     format("/app/apps2.php?l=%s&os=android&pn=%s", Game::getLanguage(), bridge().getPackageName()));
}

void AdsManager::showMoreApp(Node* parent) {
    attachAdPage(moreApps_, parent);
}

void AdsManager::hideMoreApp() {
    detachAdPage(moreApps_);
}

void AdsManager::initWebViewIcon() {
    if (!showsUnaskedAds) return;
    icon_ = makeAdPage({Game::SCREEN_SIZE.x, iconHeight}, Anchor::MiddleTop);
    // The hooks are set before the page starts to load, so they already apply to its first
    // request.
    icon_->onShouldStartLoading = webViewIconShouldStartLoadWithRequest;
    icon_->onDidFinishLoading = webViewIconDidFinishLoad;
    icon_->onDidFailLoading = webViewIconDidFailLoad;
    loadFromAdServer(icon_,
                     format("/ad/android/house_top/?pn=%s&l=%s", bridge().getPackageName(), Game::getLanguage()));
}

void AdsManager::showWebViewIcon(Node* parent, Vec2 position) {
    // icon_ stays null when initWebViewIcon returns early, hence the test before it is used.
    if (icon_) icon_->setPosition(position);
    attachAdPage(icon_, parent);
}

void AdsManager::hideWebViewIcon() {
    detachAdPage(icon_);
}

void AdsManager::createWebViewAds(int id, const std::string& url, Size size, Vec2 position) {
    // With showsUnaskedAds false nothing is stored, and the show and hide loops then have nothing
    // to go through.
    if (showsUnaskedAds) webViewAds_.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

void AdsManager::showWebViewAds(Node* parent, Vec2 position, bool lasting) {
    for (const auto& ad : webViewAds_) {
        ad->show(parent, position, lasting);
    }
}

void AdsManager::showWebViewAds(int id, Node* parent, Vec2 position, bool lasting) {
    if (AdsWebView* ad = findById(webViewAds_, id)) ad->show(parent, position, lasting);
}

void AdsManager::hideWebViewAds(bool lasting) {
    for (const auto& ad : webViewAds_) {
        ad->hide(lasting);
    }
}

void AdsManager::hideWebViewAds(int id) {
    if (AdsWebView* ad = findById(webViewAds_, id)) ad->hide(true);
}

bool AdsManager::isWebViewAdsVisible(int id) const {
    const AdsWebView* ad = findById(webViewAds_, id);
    // An unknown id counts as not visible.
    return ad && ad->isVisible();
}

}  // namespace dunmarrow
