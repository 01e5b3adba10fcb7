/// The box room's yes-or-no question, over a dimmed room. Either answer closes it, and then `onClosed` is called.
#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

class BoxRoomDialog : public Node {
public:
    static constexpr auto plainFrame = "frame_text.png";
    static constexpr auto alertFrame = "alert_frame.png";

    /// How the room's dialogs and tips go away.
    static ActionPtr closeAction();

    BoxRoomDialog(const char* frame, const std::string& question, std::function<void()> onYes,
                  std::function<void()> onClosed);

private:
    void alertSetup(const std::string& question);
    void onClickHideDialog();
    void hideDialog();

    std::function<void()> onClosed_;
    Node* shade_;
    Sprite* frame_;
    Button* yesButton_ = nullptr;
    Button* noButton_ = nullptr;
};

}  // namespace dunmarrow
