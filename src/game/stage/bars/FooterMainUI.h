/// The four menu buttons below the board, each with a badge that says that something new waits behind it.
/// The badges are stored, so they outlast a restart; the tutorial leaves them alone.
#pragma once

#include <array>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class FooterMainUI : public Layer {
public:
    static FooterMainUI* create();
    void setup();

    /// The scene calls this every frame.
    void update(float seconds) override;
    void showNotice(GameConstant::ShopType type) { setNotice(type, true); }
    void hideNotice(GameConstant::ShopType type) { setNotice(type, false); }

    Button* getPartyButon() const { return tabs_[Party].button; }
    Button* getSkillButton() const { return tabs_[Skills].button; }
    Button* getGachaEquipButton() const { return tabs_[Collection].button; }
    Button* getShopButton() const { return tabs_[Shop].button; }

private:
    enum TabIndex { Party, Skills, Collection, Shop, TabCount };

    struct Tab {
        Button* button = nullptr;
        Sprite* badge = nullptr;
    };

    /// Whether a skill that was never bought is within reach.
    static bool checkSkillNotice();

    void addTab(TabIndex index, const char* stem, void (*onClick)());
    Sprite* badgeOf(GameConstant::ShopType type) const;
    void listenForNotices();
    void loadNotice();
    void setNotice(GameConstant::ShopType type, bool shown);

    std::array<Tab, TabCount> tabs_;
};

}  // namespace dunmarrow
