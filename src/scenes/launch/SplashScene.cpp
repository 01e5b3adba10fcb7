/*
 * Loads the sprite sheets, puts sample values through the encryptor and the store, then settles
 * consent before the game's services start. If consent must be asked for, the consent scene is
 * pushed on top, and its pop brings control back to onEnter. Otherwise the path runs through
 * startGame to the title, with a pause before each of the two steps.
 */
#include "scenes/launch/SplashScene.h"

#include "BuildSettings.h"
#include "engine/scene/Director.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/storage/DataEncryptor.h"
#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "platform/ConsentManager.h"
#include "scenes/SceneFade.h"
#include "scenes/launch/ConsentScene.h"
#include "scenes/launch/GameTitleScene.h"
#include "scenes/launch/SpriteSheets.h"

namespace dunmarrow {
namespace {

constexpr float pauseSeconds = 1;

// Runs sample text through each conversion and back. The results are dropped and nothing is
// compared.
void exerciseEncryptor() {
    for (const char* digits : {"000000001", "000000010"}) {
        DataEncryptor::fromHashDigit(DataEncryptor::toHashDigit(digits, 10, 7), 10, 7);
        DataEncryptor::fromHash(DataEncryptor::toHash(digits, settings::exerciseHashKey), settings::exerciseHashKey);
    }
    DataEncryptor::decrypt(DataEncryptor::encrypt("12345ACBB", settings::exerciseCipherKey),
                           settings::exerciseCipherKey);
}

// The value read back is ignored, and the sample stays in the store under its key.
template <class T>
void writeAndReadBack(const char* key, const T& value, const T& fallback = {}) {
    DataManager::getInstance()->saveData(key, value);
    DataManager::getInstance()->loadData(key, fallback);
}

/// Takes one value of each kind through the cipher and the store, before anything of the player's goes that way.
void exerciseStore() {
    std::string longText;
    // Each round adds 20 characters, so the loop stops after 19 rounds at exactly 380.
    while (longText.size() < 380)
        longText += "RHVubWFycm93%2B%2Fw8";
    writeAndReadBack("KEY_DATA_STR", longText);
    // The type is spelled out because a bare literal would be deduced as a character array.
    writeAndReadBack<std::string>("KEY_DATA_STR", "あいうえお順、天氣晴朗，ABCDE 1233211234567 あ 啦");
    writeAndReadBack("KEY_DATA_INT", 12312935);
    writeAndReadBack("KEY_DATA_FLOAT", 3.141592f, 1.1f);
    writeAndReadBack("KEY_DATA_DOUBLE", 3.141592652345678, 1.141592652345678);
    writeAndReadBack("KEY_DATA_BOOL", true);
}

}  // namespace

SplashScene* SplashScene::create() {
    return makeAndSetUp<SplashScene>();
}

void SplashScene::setup() {
    loadSpriteSheets(LocaleManager::getInstance()->getLanguage());
    exerciseEncryptor();
    exerciseStore();
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // Asked anew on each entry: the launch goes on only when this returns false, as after an
    // answer in the consent scene.
    if (ConsentManager::getInstance()->requestUserConsent()) {
        director().pushScene(make<ConsentScene>(), sceneFadeSeconds);
    } else {
        run(after(pauseSeconds, [this] { startGame(); }));
    }
}

void SplashScene::checkNetwork() {
    NetworkManager::getInstance()->setListener(this);
    NetworkManager::getInstance()->checkConnection(settings::connectionCheckUrl);
}

void SplashScene::onNetworkConnectionSuccess(const std::string&) {
    // Unregisters before moving on, because this scene is about to be replaced.
    NetworkManager::getInstance()->setListener(nullptr);
    startGame();
}

void SplashScene::onNetworkConnectionFailed(const std::string& url) {
    onNetworkConnectionSuccess(url);
}

void SplashScene::startGame() {
    Game::getInstance()->initComponent();
    Game::getInstance()->signInGameCenter();
    // A second pause of one second, so without a consent question the title is requested about two
    // seconds after entry.
    run(after(pauseSeconds, [this] { gotoTitle(); }));
}

void SplashScene::gotoTitle() {
    director().replaceScene(GameTitleScene::create(), sceneFadeSeconds);
}

}  // namespace dunmarrow
