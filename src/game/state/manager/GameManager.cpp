#include "game/state/GameManager.h"

#include "engine/scene/Director.h"
#include "engine/services/Store.h"
#include "framework/AudioManager.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float sceneFadeSeconds = 0.3f;

}  // namespace

GameManager* GameManager::getInstance() {
    static GameManager* instance = nullptr;
    if (!instance) {
        // Published before it is set up, because the managers that it links ask for it in turn.
        instance = new GameManager;
        instance->init();
    }
    return instance;
}

GameManager::GameManager() {
    levels_.fill(1);
}

GameManager::~GameManager() = default;

void GameManager::init() {
    board_ = PanelManager::getInstance();
    monsters_ = std::make_unique<MonsterManager>();
    quests_ = QuestManager::getInstance();
    run_ = CurrentGameManager::getInstance();
    saves_ = SaveLoadManager::getInstance();
    achievements_ = AchievementManager::getInstance();
    updateDailyLoginTime();
}

bool GameManager::checkQuestAndAchievementCanSave() const {
    return scene_ != SCENE_NONE && scene_ != SCENE_LOADING;
}

void GameManager::goToScene(Scene* scene, bool save) {
    AudioManager::getInstance()->stopAll();
    walkSoundPlaying_ = false;
    if (save) saves_->saveGameData();
    // Every stage ends in a change of scene, where the fade hides the pause.
    store().settleAtCommit();
    director().replaceScene(scene, sceneFadeSeconds);
}

GameScene* GameManager::runningStage() const {
    // A scene sets its id while it is built, and the scene before it is still running then.
    return scene_ == SCENE_GAME ? dynamic_cast<GameScene*>(director().getRunningScene()) : nullptr;
}

void GameManager::inputFooterNoticeCallback(std::function<void(ShopType)> callback, Node* owner) {
    onFooterNotice_.set(std::move(callback), owner);
}

void GameManager::inputFooterNoticeOffCallback(std::function<void(ShopType)> callback, Node* owner) {
    onFooterNoticeOff_.set(std::move(callback), owner);
}

void GameManager::inputGachaNoticeCallback(std::function<void(HeroGacha, bool)> callback, Node* owner) {
    onGachaNotice_.set(std::move(callback), owner);
}

void GameManager::inputEquipNoticeCallback(std::function<void(HeroEquip, bool)> callback, Node* owner) {
    onEquipNotice_.set(std::move(callback), owner);
}

void GameManager::inputFirstTimeGetTicketCallback(std::function<void()> callback, Node* owner) {
    onTickets_.set(std::move(callback), owner);
}

}  // namespace dunmarrow
