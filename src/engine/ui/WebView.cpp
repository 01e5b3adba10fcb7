/*
 * Answers a load request from a queued main-thread task: it asks the start handler, then reports
 * failure, and does nothing once the view is gone.
 */
#include "engine/ui/WebView.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void WebView::loadUrl(const std::string& url) {
    scheduler().performOnMainThread([weak = Weak(this), url] {
        const Ref<WebView> self = weak.get();
        if (!self || (self->onShouldStartLoading && !self->onShouldStartLoading(self, url))) return;
        notify(self->onDidFailLoading, self.get(), url);
    });
}

}  // namespace engine
