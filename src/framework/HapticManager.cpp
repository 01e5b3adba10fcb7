/*
 * Puts haptic requests behind a stored switch: create and generate calls reach the bridge only
 * while `on_` is true, whereas destroy calls pass regardless, so that feedback created before the
 * switch went off can still be released. The singleton reads the switch and initialises the
 * platform's haptics on first use.
 */
#include "framework/HapticManager.h"

#include "engine/services/Store.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_HAPTIC = "KEY_HAPTIC";

}  // namespace

HapticManager* HapticManager::getInstance() {
    static HapticManager instance;
    return &instance;
}

// The switch counts as on until a choice has been stored.
HapticManager::HapticManager() : on_(engine::store().getBool(KEY_HAPTIC, true)) {
    bridge().initHapticFeedback();
}

// Takes effect at once, but does not destroy feedback that already exists.
void HapticManager::setHaptic(bool on) {
    on_ = on;
    engine::store().setBool(KEY_HAPTIC, on);
}

void HapticManager::createFeedbackImpact(FeedbackImpactStyle style) {
    if (on_) bridge().createHapticFeedbackImpact(style);
}

void HapticManager::generateFeedbackImpact() {
    if (on_) bridge().generateHapticFeedbackImpact();
}

void HapticManager::destroyFeedbackImpact() {
    bridge().destroyHapticFeedbackImpact();
}

void HapticManager::createFeedbackNotification() {
    if (on_) bridge().createHapticFeedbackNotification();
}

void HapticManager::generateFeedbackNotification(FeedbackNotificationType type) {
    if (on_) bridge().generateHapticFeedbackNotification(type);
}

void HapticManager::destroyFeedbackNotification() {
    bridge().destroyHapticFeedbackNotification();
}

void HapticManager::createFeedbackSelection() {
    if (on_) bridge().createHapticFeedbackSelection();
}

void HapticManager::generateFeedbackSelection() {
    if (on_) bridge().generateHapticFeedbackSelection();
}

void HapticManager::destroyFeedbackSelection() {
    bridge().destroyHapticFeedbackSelection();
}

// Calls all three whether or not anything was created.
void HapticManager::destroyAllFeedback() {
    destroyFeedbackImpact();
    destroyFeedbackNotification();
    destroyFeedbackSelection();
}

}  // namespace dunmarrow
