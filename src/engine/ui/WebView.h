/// The place of a web page. There is no browser behind it: every load that may start fails on the next frame.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class WebView : public Widget {
public:
    std::function<bool(WebView*, const std::string& url)> onShouldStartLoading;
    std::function<void(WebView*, const std::string& url)> onDidFinishLoading;
    std::function<void(WebView*, const std::string& url)> onDidFailLoading;

    void loadUrl(const std::string& url);
    /// Runs in the loaded page, and there never is one.
    void evaluateScript(const std::string& /*script*/) {}
};

}  // namespace engine
