/*
 * Listens for the player's answer while it is the running scene, hands it to ConsentManager and
 * pops itself.
 */
#include "scenes/launch/ConsentScene.h"

#include "engine/scene/Director.h"
#include "framework/Game.h"
#include "platform/ConsentManager.h"

namespace dunmarrow {

void ConsentScene::onEnter() {
    Scene::onEnter();
    Game::getInstance()->setUserConsentListener(this);
    // The listener is already set here, so even an immediate answer reaches this scene.
    ConsentManager::getInstance()->showUserConsentDialog();
}

void ConsentScene::onExit() {
    Game::getInstance()->setUserConsentListener(nullptr);
    Scene::onExit();
}

void ConsentScene::onUserConsentResult(bool agreed) {
    ConsentManager::getInstance()->setUserConsent(agreed);
    ConsentManager::getInstance()->updateUserConsent();
    director().popScene();
}

}  // namespace dunmarrow
