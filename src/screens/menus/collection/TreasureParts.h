/// What the screens that show or hand out treasures have in common.
#pragma once

#include <vector>

#include "framework/ui/Ui.h"

namespace dunmarrow {

/// The bobbing mark of something new, on the top right corner of a list's icon.
Sprite* addNewMark(Node* icon);
/// The same on the bottom left corner, for an icon whose top holds a figure.
Sprite* addNewMarkBelow(Node* icon);
/// The same above a reward that has just come out of its box.
Sprite* addNewMarkAbove(Node* icon);

/// A closed box stirs after a pause of less than `longestPause` seconds, which is drawn now.
ActionPtr rattleAction(int longestPause);
/// The light in a box, hidden until it runs `burstAction`.
Sprite* addBoxLight(Node* box, float y);
ActionPtr burstAction();

/// The player's treasure keys, empty slots and locked slots, from left to right.
class TreasureKeyRow : public Node {
public:
    TreasureKeyRow();
    void refresh();

private:
    std::vector<Sprite*> slots_;
};

}  // namespace dunmarrow
