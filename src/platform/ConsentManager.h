/// Keeps the player's privacy consent, and asks for it in the regions whose law wants that.
#pragma once

#include <functional>

namespace dunmarrow {

class ConsentManager {
public:
    static ConsentManager* getInstance();

    bool isPrivacyRegion() const;
    /// True when the player has to be asked. Otherwise the decision has been passed to the platform side.
    bool requestUserConsent();
    /// The answer goes to the game's `UserConsentListener`.
    void showUserConsentDialog();
    /// Stores the decision; `updateUserConsent` passes it on.
    void setUserConsent(bool given);
    void updateUserConsent();
    bool getUserConsent() const { return consent_ != Refused; }

    void grantAppTrackingPermission(const std::function<void(bool)>& onAnswer);
    bool getAppTracking() const;

private:
    enum Consent : int { Undecided = -1, Refused, Given };

    ConsentManager();

    Consent consent_;
};

}  // namespace dunmarrow
