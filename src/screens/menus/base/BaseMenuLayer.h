/// What every menu screen shares: its frame, tabs and close button, the bar button that opens it, and its alerts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/Ui.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class BaseDialogLayer;
class GameManager;

class BaseMenuLayer : public Layer {
public:
    /// The two icons of a header tab.
    struct tabButton {
        std::string selected;
        std::string unselected = selected;
    };

    /// `instant` only makes the screen visible: no sound, no animation, and no other screen is closed.
    void show(bool instant);
    virtual void hide();
    /// The base operation only draws the tab as selected.
    virtual void onClickTap(int index);

    virtual void linkWithButton(Button* button);
    virtual Button* getLinkButton() const { return linkButton_; }
    virtual void setEnableLinkButton(bool enabled);
    /// Draws the bar button as held down, or as normal again.
    void linkButtonSwitch(bool on);
    void hideNoticeIcon();

    GameConstant::TotalMenuType getMenuType() const { return menuType_; }
    Sprite* getBG() const { return background_; }
    Button* getCloseButton() const { return closeButton_; }

    /// A message above everything, with one button.
    void showAlert(const std::string& text, std::function<void()> onYes = {});
    /// An alert around the screen's own content. `closeButton` may be null.
    void createCustomAlert(Node* content, Button* closeButton);
    /// Opens a confirmation over the screen, in place of the one before.
    BaseDialogLayer* createDialog();

    static void playBtnClickSound();
    static void playDisableSound();

protected:
    static constexpr auto tallFrame = "fixed_bg.png";
    static constexpr auto shortFrame = "frame_config.png";

    template <class Screen>
    static Screen* createWithBG(const std::string& frame) {
        auto* screen = make<Screen>();
        screen->setBG(frame);
        screen->setup();
        return screen;
    }

    virtual void setup();
    void setBG(const std::string& frame) { backgroundName_ = frame; }
    void setMenuType(GameConstant::TotalMenuType type) { menuType_ = type; }
    void setBlackOpacity(std::uint8_t opacity) { backdrop_->setOpacity(opacity); }
    /// Leaves the stage around the screen bright and touchable.
    void disableBlackBlock();
    void createHeaderTap(std::vector<tabButton> records);
    /// So that an alert takes one answer only.
    static void disableButtonsIn(Node* alert);

    GameManager* game_ = nullptr;
    /// A badge on the bar button, for a screen that wants one.
    Weak<Sprite> noticeIcon_;

private:
    struct Tab {
        tabButton record;
        Button* button;
        Sprite* icon;
    };

    void openAlert(Node* content, int z, Button* closeButton, bool confirms);
    void onClickHideAlert(Node* holder, Node* blocker, bool confirmed);
    void onClickHide();
    bool blocksTouchAt(Vec2 world) const;

    GameConstant::TotalMenuType menuType_ = GameConstant::MENU_TYPE_NORMAL;
    std::string backgroundName_;
    Node* blocker_ = nullptr;
    Sprite* backdrop_ = nullptr;
    Node* container_ = nullptr;
    Sprite* background_ = nullptr;
    Button* closeButton_ = nullptr;
    std::vector<Tab> tabs_;
    BaseDialogLayer* dialog_ = nullptr;
    std::function<void()> alertCallback_;

    Weak<Button> linkButton_;
    std::string linkNormalName_;
    std::string linkPressedName_;
};

}  // namespace dunmarrow
