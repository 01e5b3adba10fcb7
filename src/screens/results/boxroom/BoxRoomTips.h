/// The two pages that explain the box room on the first visit. It stands in the middle of the screen.
#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace dunmarrow {

class BoxRoomTips : public Node {
public:
    static bool areDue();

    /// `keyRow` is where the player's keys show, in world coordinates.
    BoxRoomTips(Rect keyRow, std::function<void()> onRead);

private:
    enum Page { WhatBoxesHold, WhereToLook };

    void firstTimeOpenTips(Page page);
    void tipsClose(Page page, Node* panel);
    /// Dims all but the keys and the footer's equipment button.
    void boxRoomKeyGuide();

    Rect keyRow_;
    std::function<void()> onRead_;
    Node* shade_;
    Node* blocker_;
};

}  // namespace dunmarrow
