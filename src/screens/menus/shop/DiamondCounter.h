/// The plate that shows the diamonds held, in the shop and in the trade room.
#pragma once

#include <string>

#include "framework/ui/Ui.h"

namespace dunmarrow {

class TrillionNumber;

class DiamondCounter : public Sprite {
public:
    DiamondCounter();

    void showAmount(const TrillionNumber& amount);
    void count(const TrillionNumber& from, const TrillionNumber& to);
    /// Lets a gain or a loss rise from the figure and fade.
    void playAddDiamond(const TrillionNumber& amount) { floatChange('+', amount); }
    void playDeductDiamond(const TrillionNumber& amount) { floatChange('-', amount); }

private:
    void floatChange(char sign, const TrillionNumber& amount);

    Label* figure_;
};

}  // namespace dunmarrow
