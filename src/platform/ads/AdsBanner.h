/// A banner that the platform side shows, known there by its id. The networks differ only in their bridge calls.
#pragma once

#include "platform/CommonFunction.h"

namespace dunmarrow {

// visible_ records whether the banner is meant to be seen, not whether it is on screen at the
// moment. A subclass hands its network's show and hide functions to the base and creates the
// banner in its own constructor, so show and hide need no overriding.
class AdsBanner {
public:
    using Text = const std::string&;

    // Destruction makes no bridge call.
    virtual ~AdsBanner() = default;

    /// Without `lasting` the banner keeps its mark: it steps aside, and comes back only if it was showing.
    void show(bool lasting) {
        // After show(true) and hide(false), show(false) brings the banner back; after hide(true)
        // it does nothing.
        if (lasting) setVisible(true);
        if (visible_) (bridge().*show_)(id_);
    }
    // The bridge is told to hide even when the mark is already off.
    void hide(bool lasting) {
        if (lasting) setVisible(false);
        (bridge().*hide_)(id_);
    }

    int getId() const { return id_; }
    // Changes only which banner later calls address; the platform side is not told.
    void setId(int id) { id_ = id; }
    bool isVisible() const { return visible_; }
    // Sets the mark alone, so the screen does not change until the next show.
    void setVisible(bool visible) { visible_ = visible; }

protected:
    using Operation = void (CommonFunction::*)(int id);

    AdsBanner(int id, Operation show, Operation hide) : id_(id), show_(show), hide_(hide) {}

private:
    int id_;
    bool visible_ = false;
    // Member pointers, called on the object that bridge() returns at the time of each call.
    Operation show_;
    Operation hide_;
};

// The base is built first and only stores its arguments; the body then creates the banner under
// the same id that show and hide will use.
struct AdsBannerAnyThink : AdsBanner {
    AdsBannerAnyThink(int id, Text placement, const AdGeometry& place, bool flag)
        : AdsBanner(id, &CommonFunction::showAnyThinkBanner, &CommonFunction::hideAnyThinkBanner) {
        bridge().createAnyThinkBanner(id, placement, place, flag);
    }
};

struct AdsBannerAdGeneration : AdsBanner {
    AdsBannerAdGeneration(int id, Text unit, const AdGeometry& place, bool flag)
        : AdsBanner(id, &CommonFunction::showAdGenerationBanner, &CommonFunction::hideAdGenerationBanner) {
        bridge().createAdGenerationBanner(id, unit, place, flag);
    }
};

struct AdsBannerAdmob : AdsBanner {
    AdsBannerAdmob(int id, Text unit, const AdGeometry& place)
        : AdsBanner(id, &CommonFunction::showAdmobBanner, &CommonFunction::hideAdmobBanner) {
        bridge().createAdmobBanner(id, unit, place);
    }
};

struct AdsBannerIronSource : AdsBanner {
    AdsBannerIronSource(int id, Text placement, const AdGeometry& place)
        : AdsBanner(id, &CommonFunction::showIronSourceBanner, &CommonFunction::hideIronSourceBanner) {
        bridge().createIronSourceBanner(id, placement, place);
    }
};

struct AdsBannerMintegral : AdsBanner {
    // placement and unit have the same type, so the compiler would not notice if a caller swapped
    // them.
    AdsBannerMintegral(int id, Text placement, Text unit, const AdGeometry& place)
        : AdsBanner(id, &CommonFunction::showMintegralBanner, &CommonFunction::hideMintegralBanner) {
        bridge().createMintegralBanner(id, placement, unit, place);
    }
};

struct AdsBannerYomob : AdsBanner {
    AdsBannerYomob(int id, Text unit, const AdGeometry& place)
        : AdsBanner(id, &CommonFunction::showYomobBanner, &CommonFunction::hideYomobBanner) {
        bridge().createYomobBanner(id, unit, place);
    }
};

}  // namespace dunmarrow
