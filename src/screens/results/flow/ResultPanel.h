/// The first page of a run's result: its figures count up one after the other, then it can be shared or closed.
#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "game/state/ResultData.h"

namespace dunmarrow {

class ResultPanel : public Node {
public:
    /// It opens by itself.
    static ResultPanel* create(std::function<void()> onClosed);
    void setup(std::function<void()> onClosed);

private:
    ActionPtr playResult(const ResultData& result);
    ActionPtr countKingDiamonds(int diamonds);
    ActionPtr offerButtons();
    Label* addValue(float belowTop);
    static void twitterShare();
    void onClick_OK();

    std::function<void()> onClosed_;
    Sprite* picture_ = nullptr;
};

}  // namespace dunmarrow
