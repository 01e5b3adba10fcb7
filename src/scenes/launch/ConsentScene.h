/// An empty scene that lies over the splash while the platform asks about personalised advertising.
#pragma once

#include "framework/GameListeners.h"
#include "framework/Prelude.h"

namespace dunmarrow {

class ConsentScene : public Scene, public UserConsentListener {
public:
    void onEnter() override;
    void onExit() override;
    void onUserConsentResult(bool agreed) override;
};

}  // namespace dunmarrow
