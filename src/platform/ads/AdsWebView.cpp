/*
 * Loads an advert page into a web view, fits it to the view's size and decides which links may
 * load inside it. The constructor hooks the view's callbacks and starts loading while the view is
 * still hidden and has no parent. Lasting calls to show and hide record in visible_ whether the
 * page is wanted, and a finished load reads that mark before it reveals the page.
 */
#include "platform/ads/AdsWebView.h"

#include "BuildSettings.h"
#include "platform/Url.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {
namespace {

constexpr int pageZ = 10000;
constexpr float reloadSeconds = 60;

constexpr auto viewportScript =
    "var meta = document.createElement('meta'); meta.name = 'viewport';"
    "meta.content = 'width=device-width, initial-scale=1.0, minimum-scale=1.0, maximum-scale=4.0, user-scalable=yes';"
    "document.head.appendChild(meta);";
constexpr auto fitScript =
    "var body = document.body; body.style.transformOrigin = 'center';"
    "body.style.transform = 'scale(' + %g / body.scrollWidth + ',' + %g / body.scrollHeight + ')';";

}  // namespace

WebView* makeAdPage(Size size, Vec2 anchor, Vec2 position) {
    auto* page = make<WebView>();
    page->setVisible(false);
    page->setContentSize(size);
    page->setAnchorPoint(anchor);
    page->setPosition(position);
    return page;
}

void attachAdPage(WebView* page, Node* parent) {
    // Detaching first lets a repeated call move the page to another parent. With a null parent the
    // page ends up hidden and detached.
    detachAdPage(page);
    if (!page || !parent) return;
    parent->addChild(page, pageZ);
    page->setVisible(true);
}

void detachAdPage(WebView* page) {
    if (!page) return;
    page->setVisible(false);
    page->removeFromParent();
}

bool followAdLink(const std::string& url, const std::string& trustedDomains) {
    // While ads are paused the link is dropped: it neither loads here nor opens in the browser.
    if (AdsManager::getInstance()->isPaused()) return false;
    if (isOnDomain(url, trustedDomains)) return true;
    openWebUrl(url);
    return false;
}

AdsWebView::AdsWebView(int id, std::string url, Size size, Vec2 position)
    : url_(std::move(url)), page_(makeAdPage(size, Anchor::Middle, position)) {
    page_->setTag(id);
    page_->onShouldStartLoading = [this](WebView*, const std::string& link) {
        return onWebViewShouldStartLoading(link);
    };
    page_->onDidFinishLoading = [this](WebView*, const std::string&) { onWebViewDidFinishLoading(); };
    page_->onDidFailLoading = [this](WebView*, const std::string& link) { onWebViewDidFailLoading(link); };
    page_->loadUrl(url_);
}

AdsWebView::~AdsWebView() {
    // The callbacks capture this object, and the view can outlive it while something else holds a
    // reference.
    page_->onShouldStartLoading = nullptr;
    page_->onDidFinishLoading = page_->onDidFailLoading = nullptr;
}

void AdsWebView::show(Node* parent, Vec2 position, bool lasting) {
    if (position != Vec2()) page_->setPosition(position);
    if (!lasting) return page_->setVisible(true);
    visible_ = true;
    attachAdPage(page_, parent);
}

void AdsWebView::hide(bool lasting) {
    if (!lasting) return page_->setVisible(false);
    visible_ = false;
    detachAdPage(page_);
}

bool AdsWebView::onWebViewShouldStartLoading(const std::string& url) {
    if (AdsManager::getInstance()->isPaused()) reloadLater();
    return followAdLink(url, format("%s %s", settings::webDomain, settings::adNetworkHosts));
}

void AdsWebView::onWebViewDidFinishLoading() {
    page_->evaluateScript(viewportScript);
    // Width and height scale separately: a 300 by 250 view over a 600 by 1000 body gives 0.5 and
    // 0.25.
    page_->evaluateScript(format(fitScript, page_->getWidth(), page_->getHeight()));
    if (visible_) page_->setVisible(true);
}

void AdsWebView::onWebViewDidFailLoading(const std::string& url) {
    if (!isOnDomain(url, settings::webDomain)) return;
    // visible_ keeps its value, so a later load that succeeds can show the page again.
    page_->setVisible(false);
    reloadLater();
}

void AdsWebView::reloadLater() {
    // Captures the page and a copy of the address, so a pending reload reads nothing from this
    // object.
    page_->scheduleOnce("reload", reloadSeconds, [page = page_.get(), url = url_](float) { page->loadUrl(url); });
}

}  // namespace dunmarrow
