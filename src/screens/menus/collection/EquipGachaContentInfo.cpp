/*
 * Shows a small frame with a title and a description, centred on the node's own position.
 * `updateInfo` sets the texts and `show` and `hide` animate the frame, so the texts should be set
 * before it is shown. The node itself stays in place, and only the frame is shifted to fit the
 * screen.
 */
#include "screens/menus/collection/EquipGachaContentInfo.h"

#include <algorithm>

#include "framework/Game.h"
#include "framework/widgets/SmartText.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

struct RewardTexts {
    std::string title;
    std::string description;
};

// Tickets ignore `id`, and the other kinds ignore `count`. A kind without a case gets two empty
// texts.
RewardTexts describe(RewardType kind, int id, int count) {
    switch (kind) {
        case REWARD_TYPE_TICKET:
            return {format("%s x%d", localized("UPGRADE_TICKET"), count),
                    localized("FISRT_TIME_GET_TICKET_SECOND_TIPS")};
        case REWARD_TYPE_GACHA: return {localized("totalGACHA", id, 0), localized("totalGACHA", id, 1)};
        case REWARD_TYPE_EQUIP: return {localized("totalEquip", id, 0), localized("totalEquip", id, 1)};
        default: return {};
    }
}

}  // namespace

void EquipGachaContentInfo::setup() {
    frame_ = placeSprite("frame_info.png", this, Anchor::Middle, {});
    frame_->setOpacity(242);
    frame_->setVisible(false);

    const auto [width, height] = frame_->getContentSize();
    title_ = place(makeLabel("", 20), frame_, Anchor::TopLeft, {10, height - 15});
    description_ = spaceLines(fitInto(makeText("", 19), {width * 0.9f, 76}, HAlign::Left, VAlign::Top));
    place(description_, frame_, Anchor::TopLeft, {10, height - 50});
}

void EquipGachaContentInfo::updateInfo(RewardType kind, int id, int count) {
    const RewardTexts texts = describe(kind, id, count);
    title_->setString(texts.title);
    setTaggedText(description_, texts.description);
}

void EquipGachaContentInfo::show() {
    const Vec2 middle = convertToWorldSpace({});
    const float reach = frame_->getWidth() / 2;
    // On a screen 640 wide, a frame of 300 has a reach of 150, so a middle at 600 moves to 490.
    const float x = std::max(reach, std::min(middle.x, Game::SCREEN_SIZE.x - reach));
    frame_->setPosition(convertToNodeSpace({x, middle.y}));

    // An animation still running from `hide` would otherwise work against the new one.
    frame_->stopAllActions();
    popIn(frame_);
    showing_ = true;
}

void EquipGachaContentInfo::hide() {
    frame_->stopAllActions();
    shrinkOut(frame_);
    showing_ = false;
}

}  // namespace dunmarrow
