/*
 * The stored decision is read once, when the singleton is built, and every later change goes
 * through setUserConsent, which updates memory and store together. requestUserConsent either
 * reports that the player must be asked, or settles the matter itself and hands the result to the
 * bridge. App tracking permission is a separate question: it goes straight to the bridge and never
 * touches consent_.
 */
#include "platform/ConsentManager.h"

#include <algorithm>

#include "engine/services/Store.h"
#include "framework/LocaleManager.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_USER_CONSENT = "KEY_USER_CONSENT";

/// The European Economic Area, the United Kingdom and the United States.
constexpr std::string_view privacyRegions[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                               "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                               "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO", "US"};

}  // namespace

ConsentManager* ConsentManager::getInstance() {
    static ConsentManager instance;
    return &instance;
}

// A store without the key gives Undecided (-1), which keeps a player who was never asked apart
// from one who refused (0).
ConsentManager::ConsentManager() : consent_(static_cast<Consent>(store().getInt(KEY_USER_CONSENT, Undecided))) {
    bridge().initUserConsent();
}

bool ConsentManager::isPrivacyRegion() const {
    return !bridge().isChinaRelease() && std::ranges::count(privacyRegions, bridge().getCountryCode()) > 0;
}

bool ConsentManager::requestUserConsent() {
    if (consent_ == Undecided) {
        // Here nothing has been stored or passed on yet. Outside the listed regions consent is
        // stored as Given, so later calls skip the region check.
        if (isPrivacyRegion()) return true;
        setUserConsent(true);
    }
    updateUserConsent();
    return false;
}

void ConsentManager::showUserConsentDialog() {
    const std::string message = LocalizedString("TEXT_CONSENT_WHY") + '\n' + LocalizedString("TEXT_CONSENT_ASK") +
                                '\n' + LocalizedString("TEXT_CONSENT_DESC");
    bridge().showUserConsentDialog(LocalizedString("TEXT_NOTICE"), message, LocalizedString("TEXT_CONSENT_YES"),
                                   LocalizedString("TEXT_CONSENT_NO"));
}

void ConsentManager::setUserConsent(bool given) {
    consent_ = given ? Given : Refused;
    store().setInt(KEY_USER_CONSENT, consent_);
}

// Call it after the decision is stored: getUserConsent is false for Refused alone, so Undecided
// would go out as consent.
void ConsentManager::updateUserConsent() {
    bridge().setUserConsent(getUserConsent());
}

void ConsentManager::grantAppTrackingPermission(const std::function<void(bool)>& onAnswer) {
    bridge().grantAppTrackingPermission(onAnswer);
}

bool ConsentManager::getAppTracking() const {
    return bridge().checkAppTrackingPermission();
}

}  // namespace dunmarrow
