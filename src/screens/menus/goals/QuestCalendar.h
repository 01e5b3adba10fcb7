/// The strip of the quest screen: a page for each area, and on it a block with a reward box for each day.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/Ui.h"

namespace dunmarrow {

struct DAY_QUEST;

class QuestCalendar : public Node {
public:
    /// `onSelect` gets an index into the quest manager's calendar.
    QuestCalendar(float width, std::function<void(int)> onSelect);

    /// Redraws every block's lock, box and badge.
    void refreshBlocks(int selected);
    void refreshScrollPage(int page);

private:
    /// A block carries its box twice, on its normal and on its pressed picture.
    struct AreaBox {
        Sprite* picture;
        Sprite* notice;
    };
    struct AreaButton {
        Button* button;
        AreaBox box;
        AreaBox pressedBox;
    };

    static AreaButton addBlock(Node* page, const DAY_QUEST& day);
    static void refreshBlock(const AreaButton& block, const DAY_QUEST& day, bool selected);
    Button* addArrow(const std::string& picture, Vec2 anchor, float x, int step);
    void questRoomArrowBtnCallback(int step);
    void pageViewCallback();
    void showArrowsFor(int page);

    PageView* pages_;
    Button* leftArrow_;
    Button* rightArrow_;
    std::vector<AreaButton> blocks_;
};

}  // namespace dunmarrow
