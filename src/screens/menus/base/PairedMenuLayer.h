/// One of two screens that share a header button and look like two tabs of one menu.
#pragma once

#include "screens/menus/base/BaseMenuLayer.h"

namespace dunmarrow {

/// `MenuType` numbers the pair's tabs from 0.
template <class MenuType>
class PairedMenuLayer : public BaseMenuLayer {
public:
    /// The owner is told which tab was touched, and swaps the screens.
    void inputMenuShowCallBack(std::function<void(MenuType)> callback) { showMenu_ = std::move(callback); }
    void onClickTap(int index) override { notify(showMenu_, static_cast<MenuType>(index != 0)); }

protected:
    void showAs(MenuType tab) {
        BaseMenuLayer::show(false);
        BaseMenuLayer::onClickTap(static_cast<int>(tab));
    }

private:
    std::function<void(MenuType)> showMenu_;
};

}  // namespace dunmarrow
