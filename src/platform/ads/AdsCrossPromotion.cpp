/*
 * Fetches a JSON list of promoted apps, picks one by the launch counter, downloads its picture and
 * shows it in a modal pop-up. Control runs from createCrossPromotionAd through the HTTP reply to
 * AdsCrossPromotion::load, and from the finished download to decodePicture and popUp.
 * initCrossPromotionAd has to come first, since both the request and the reply give up without the
 * object it makes.
 */
#include "platform/ads/AdsCrossPromotion.h"

#include <fstream>

#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "platform/ads/AdsManager.h"

namespace dunmarrow {
namespace {

constexpr auto pictureFile = "CrossPromotion.png";
constexpr int mostApps = 3;
constexpr int frameCount = 2;
constexpr int popUpZ = 22000;
constexpr int frameZ = 2;
constexpr float popSeconds = 0.3f;
/// The list names three apps; the picture fills a pop-up.
constexpr std::size_t mostListBytes = 64 * 1024;
constexpr std::size_t mostPictureBytes = 2 * 1024 * 1024;

/// Null when the bytes are no picture. The engine reads pictures from files only.
Texture* decodePicture(const std::string& bytes) {
    const std::string path = files().writablePath(pictureFile);
    // The flush pushes the bytes out before good() is asked, so a failed open or write gives null.
    // The temporary stream closes at the end of this statement, before the texture is read.
    const bool written = (std::ofstream(path, std::ios::binary) << bytes << std::flush).good();
    return written ? pictures().texture(path) : nullptr;
}

void popUp(Texture* texture, const std::string& link) {
    Node* container = place(make<Node>(), director().getRunningScene(), Anchor::BottomLeft, {}, popUpZ);
    addTouchBlocker(container, frameZ - 1);
    const std::string frameName = localized("IMAGE_ADS_CROSS_PROMOTION_BG", randomBelow(frameCount));
    Sprite* frame = place(Sprite::fromFile(frameName), container, Anchor::Middle, Game::SCREEN_CENTER, frameZ);
    const auto close = [=] {
        // This blocker lies above the frame, at 3 over 2, so that taps during the shrinking do not
        // reach the picture or the button again. The first one, at 1, lies beneath the frame.
        addTouchBlocker(container, frameZ + 1);
        // The container runs the sequence although the frame is what shrinks, because removeSelf
        // has to take away the frame and both blockers together.
        container->run(
            sequence(targeted(frame, shrinkOutAction(popSeconds)), call(AdsCrossPromotion::dismissed), removeSelf()));
    };

    auto* picture =
        place(make<Sprite>(SpriteFrame::whole(texture)), frame, Anchor::Middle, {frame->getWidth() / 2, 365});
    auto* cover = place(make<Widget>(), picture, Anchor::BottomLeft, {});
    cover->setContentSize(picture->getContentSize());
    cover->setTouchEnabled(true);
    cover->onClick([=] {
        close();
        openWebUrl(link);
    });

    auto* closeButton = makeButton("Ads/btn_close", [=] {
        playSound("menu_btn_close");
        close();
    });
    place(closeButton, frame, Anchor::BottomLeft, {frame->getWidth() - 31, frame->getHeight() - 20});

    frame->setScale(0);
    container->run(sequence(call(AdsCrossPromotion::presented), targeted(frame, popInAction(popSeconds))));
}

}  // namespace

void AdsCrossPromotion::load(const std::string& imageUrl, const std::string& linkUrl) {
    if (!isWebUrl(imageUrl)) return;
    downloader_.onSuccess = [linkUrl](const std::string&, const std::string& bytes) {
        Texture* texture = decodePicture(bytes);
        if (texture && director().getRunningScene()) popUp(texture, linkUrl);
    };
    downloader_.download(imageUrl, pictureFile, mostPictureBytes);
}

void AdsCrossPromotion::presented() {
    AdsManager::getInstance()->hideBanner(false);
    AdsManager::getInstance()->hideWebViewAds(false);
}

void AdsCrossPromotion::dismissed() {
    AdsManager::getInstance()->showBanner(false);
    AdsManager::getInstance()->showWebViewAds(nullptr, {}, false);
}

void AdsManager::initCrossPromotionAd() {
    crossPromotion_ = std::make_unique<AdsCrossPromotion>();
}

void AdsManager::createCrossPromotionAd(const std::string& url) {
    if (!showsUnaskedAds || url.empty() || !hasDialogAds_ || launchCounter_ == 0 || !crossPromotion_) return;
    sendHttp({.url = bridge().isChinaRelease() ? url + "&s=taptap" : url,
              .tag = "CrossPromotionAdJson",
              .mostBytes = mostListBytes},
             std::bind_front(&AdsManager::onCrossPromotionAdsHttpRequestCompleted, this));
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded() || !crossPromotion_) return;
    const auto reply = parseJson(response.body);
    std::vector<std::pair<std::string, std::string>> apps;
    for (int number = 1; number <= mostApps; ++number) {
        const std::string app = format("App%d", number);
        const auto image = findText(reply, {app, "img"});
        const auto link = findText(reply, {app, "URL"});
        // A gap does not end the loop: with only App1 and App3 complete, two entries are kept and
        // count is 2.
        if (image && link) apps.emplace_back(*image, *link);
    }
    if (apps.empty()) return;

    const int count = static_cast<int>(apps.size());
    // The added 2 * count - 1 keeps the index from going negative and lets counter 1 pick the
    // first app. With three apps, 1 gives 6 % 3 = 0, 3 gives 5 % 3 = 2, and -1 gives 4 % 3 = 1.
    const auto& [image, link] = apps[(launchCounter_ % count + 2 * count - 1) % count];
    // Cleared before the download starts, so a picture that fails to arrive still uses up the
    // pop-up of this run.
    launchCounter_ = 0;
    crossPromotion_->load(image, link);
}

}  // namespace dunmarrow
