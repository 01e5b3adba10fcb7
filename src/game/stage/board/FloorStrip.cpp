/*
 * Builds a strip of floor marks, bars and monster icons, and shows progress along it. The
 * constructor fills three lists from the right end to the left, and showFloor relies on that order
 * to turn a floor number into indices.
 */
#include "game/stage/board/FloorStrip.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/stage/rules/Grid.h"

namespace dunmarrow {

FloorStrip::FloorStrip(int floors, int killsPerFloor) : floors_(floors) {
    setCascadeOpacityEnabled(true);
    Sprite* frame = placeSprite("frame_process.png", this, Anchor::Middle, {});
    frame->setCascadeOpacityEnabled(true);

    constexpr int length = Grid::columns * Grid::cellSize;
    // The floor count must not be zero. Whole division drops the remainder, so the rightmost mark
    // can stand up to floors - 1 units short of the full length.
    const int segment = length / floors;
    const auto pointOf = [&](int floor) {
        return Vec2{(frame->getWidth() - length) / 2 + floor * segment, frame->getHeight() / 4};
    };

    for (int floor = floors; floor > 0; --floor) {
        Sprite* bar = bars_.emplace_back(placeSprite("process_bar.png", frame, Anchor::MiddleRight, pointOf(floor)));
        bar->setScale(segment / bar->getWidth(), 2);
    }
    // The icon's number is one less than the kills, but not below zero: 3 kills give
    // process_monster02.png, while 0 and 1 both give 00.
    const std::string monsterIcon = format("process_monster%02d.png", std::max(killsPerFloor - 1, 0));
    for (int floor = floors; floor >= 0; --floor) {
        marks_.push_back(placeSprite("process_floor.png", frame, Anchor::Middle, pointOf(floor)));
        // The right end gets no monster, so monsterIcons_[i] stands over marks_[i + 1].
        if (floor == floors) continue;
        monsterIcons_.push_back(placeSprite(monsterIcon, frame, Anchor::MiddleBottom, pointOf(floor) + Vec2{0, 12}));
    }
    marks_.front()->setSpriteFrame("process_stage_clear.png");
    marks_.front()->setScale(2);
    marks_.back()->setScale(2);

    heroIcon_ =
        placeSprite("icon_process_hero.png", frame, Anchor::Middle, {pointOf(floors).x, frame->getHeight() / 2});
    label_ = place(makeLabel("1 / 3", 35), frame, Anchor::BottomLeft, {frame->getWidth() / 2 + 31, 131});
}

void FloorStrip::showFloor(int floor) {
    label_->setString(format("%d / %d", floor, floors_));
    // With 3 floors and floor 2, the two rightmost bars show, marks_[1] is cleared, only the
    // leftmost monster remains and the hero stands at marks_[2]. marks_[0] is not touched and
    // keeps its stage-clear picture.
    for (int i = 0; i < floors_; ++i) {
        bars_[i]->setVisible(i < floor);
        marks_[i + 1]->setSpriteFrame(i + 1 < floor ? "process_floor_clear.png" : "process_floor.png");
        monsterIcons_[i]->setVisible(i >= floor);
    }
    if (floor >= 1 && floor <= floors_) heroIcon_->setPositionX(marks_[floor]->getPositionX());
}

}  // namespace dunmarrow
