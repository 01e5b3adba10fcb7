/// The result's last dialog: the coins that the next run starts with, and a hint.
#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace dunmarrow {

class SmartText;

class ResultMoneyLayer : public Layer {
public:
    static ResultMoneyLayer* create();
    void setup();

    void inputLayerCompleteCallBack(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void show();

private:
    void updateCoinText(int coins);
    void onClickCloseResult();
    void completeResult();

    std::function<void()> onComplete_;
    Sprite* picture_ = nullptr;
    SmartText* coinText_ = nullptr;
    Button* okButton_ = nullptr;
};

}  // namespace dunmarrow
