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
    QuestCalendar(float width, const std::function<void(int)>& onSelect);

    void refreshScrollPage(int page);
    /// Redraws every block's lock, box and badge.
    void refreshBlocks();
    /// Lights this day's block and lifts its box; the others come to rest.
    void showBlockQuestInformation(const DAY_QUEST& chosen);

    // An area's blocks count from 0. Null for a block that the calendar lacks.
    Button* getBlockQuestButton(int area, int block) const { return findBlock(area, block).button; }
    Sprite* getBlockBoxSprite(int area, int block) const { return findBlock(area, block).box.picture; }
    Sprite* getBlockBoxSpritePress(int area, int block) const { return findBlock(area, block).pressedBox.picture; }
    void setBlockBoxNotice(int area, int block, bool shown);

private:
    /// A block carries its box twice, on its normal and on its pressed picture.
    struct AreaBox {
        Sprite* picture = nullptr;
        Sprite* notice = nullptr;
    };
    struct AreaButton {
        int area = 0;
        int block = 0;
        Button* button = nullptr;
        AreaBox box;
        AreaBox pressedBox;
    };

    static AreaButton addBlock(Node* page, const DAY_QUEST& day);
    AreaButton findBlock(int area, int block) const;
    void refreshBlock(const DAY_QUEST& day);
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
