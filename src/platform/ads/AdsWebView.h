/// One house ad: a page of the maker's ad server in a web view.
#pragma once

#include <string>

#include "engine/ui/WebView.h"
#include "framework/Prelude.h"

namespace dunmarrow {

/// A hidden view, not yet loading.
WebView* makeAdPage(Size size, Vec2 anchor, Vec2 position = {});
/// Shows the page above the parent's other children, or takes it away. Neither minds a null page.
void attachAdPage(WebView* page, Node* parent);
void detachAdPage(WebView* page);
/// Whether a link may load inside the view. One that leaves the trusted domains goes to the browser instead.
bool followAdLink(const std::string& url, const std::string& trustedDomains);

class AdsWebView {
public:
    AdsWebView(int id, std::string url, Size size, Vec2 position);
    AdsWebView(const AdsWebView&) = delete;
    ~AdsWebView();

    int getId() const { return page_->getTag(); }
    bool isVisible() const { return visible_; }
    /// The zero position leaves it where it is. Without `lasting` it keeps its parent and its mark.
    void show(Node* parent, Vec2 position, bool lasting);
    void hide(bool lasting);

private:
    bool onWebViewShouldStartLoading(const std::string& url);
    void onWebViewDidFinishLoading();
    void onWebViewDidFailLoading(const std::string& url);
    void reloadLater();

    std::string url_;
    Ref<WebView> page_;
    bool visible_ = false;
};

}  // namespace dunmarrow
