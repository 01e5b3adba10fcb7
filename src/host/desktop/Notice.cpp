/*
 * Puts a banner on the director's overlay, where it pops in, stays for a while, shrinks and
 * removes itself. Banners find each other by their shared node name, so no list of them is kept.
 */
#include "host/desktop/Notice.h"

#include "engine/graphics/DrawNode.h"
#include "engine/scene/Director.h"
#include "framework/ui/Ui.h"

namespace dunmarrow::desktop {
namespace {

constexpr Size bannerSize{600, 120};
constexpr Size textArea{560, 104};
constexpr float margin = 20;
constexpr Color slate{40, 36, 56, 240};
constexpr float shownSeconds = 12;
constexpr int bannerZ = 1000;
constexpr auto bannerName = "notice";

}  // namespace

void showNotice(const std::string& key) {
    Node* overlay = director().getOverlay();
    Vec2 top = director().getVisibleSize().at(Anchor::MiddleTop);
    // A new banner goes below the lowest one still present. With the visible top at 1136 the first
    // sits at 1116; the second starts from 1116 - 120 = 996 and, less the margin, sits at 976.
    for (const Node* earlier : overlay->getChildren()) {
        if (earlier->getName() == bannerName) top.y = std::min(top.y, earlier->getPositionY() - bannerSize.height);
    }

    auto* banner = place(make<DrawNode>(), overlay, Anchor::MiddleTop, top - Vec2{0, margin}, bannerZ);
    banner->setName(bannerName);
    banner->setContentSize(bannerSize);
    banner->drawRect({{}, bannerSize}, slate, 1.5f, Color::Orange);
    place(fitInto(makeLabel(localized(key), 24), textArea), banner, Anchor::Middle, bannerSize.middle());
    banner->run(sequence(popInAction(), delay(shownSeconds), shrinkOutAction(), removeSelf()));
}

}  // namespace dunmarrow::desktop
