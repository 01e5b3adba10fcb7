/// The player's state: the collection, the currencies and the run in progress. Nearly every screen reads and changes
/// the game through it. A setter saves its value at once, unless it is defined here or says otherwise.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"
#include "game/state/EnumRange.h"
#include "game/state/GameConstant.h"
#include "game/state/OwnedCallback.h"
#include "game/state/tables/CollectionTables.h"
#include "game/state/tables/StageTables.h"

namespace engine {
class Scene;
}

namespace dunmarrow {

class AchievementManager;
class BaseMenuLayer;
class CurrentGameManager;
class DailyLoginBonus;
class GameScene;
class MonsterManager;
class PanelManager;
class QuestManager;
class SaveLoadManager;

/// What one member's attack is made of.
struct AttackParts {
    TrillionNumber level;
    TrillionNumber base;      ///< The level's part and the class's own attack.
    TrillionNumber upgrade;   ///< From the attack level.
    TrillionNumber addition;  ///< Flat bonuses.
    TrillionNumber sword;     ///< From attack items.
    TrillionNumber buff;      ///< Percentage bonuses.
    TrillionNumber special;   ///< From missing hearts.
    TrillionNumber total;
};

/// The working values of the walk in progress, which the board keeps here.
struct RouteState {
    bool slowWalk = false;
    bool fellowsPause = false;  ///< The fellows sit this step out, to make room for a recruit.
    float slowSeconds = 0;      ///< Added to this step.
    int itemsTaken = 0;
    int stepsWalked = 0;
};

/// The run's figures for its result.
struct RunRecord {
    int kills = 0;
    int largestParty = 0;
    TrillionNumber largestAttack;
};

/// Only the cheat panel sets these.
struct DebugSwitches {
    bool hugeDamage = false;
    bool autoRoute = false;
};

class GameManager {
public:
    using BuffType = GameConstant::BuffType;
    using CharacterType = GameConstant::CharacterType;
    using GameRarity = GameConstant::GameRarity;
    using HeroEquip = GameConstant::HeroEquip;
    using HeroGacha = GameConstant::HeroGacha;
    using HeroSkill = GameConstant::HeroSkill;
    using ShopType = GameConstant::ShopType;

    static constexpr int startingHearts = 3;
    static constexpr int maxHearts = 20;
    static constexpr int maxAtkItems = 99;
    static constexpr int maxTreasureKeys = 8;
    static constexpr int baseRouteSteps = 6;
    static constexpr int minRouteSteps = 3;
    static constexpr int maxRouteSteps = 30;
    static constexpr int continuesPerRun = 2;
    static constexpr int usualBonusRoomPercent = 2;
    static constexpr int bonusRoomTurns = 3;
    static constexpr int allMenus = -1;

    // ---- The instance and the scenes (manager/GameManager.cpp)

    static GameManager* getInstance();
    MonsterManager* getMonsterManager() const { return monsters_.get(); }

    void setMyCurrentScene(GameConstant::TotalGameScene scene) { scene_ = scene; }
    GameConstant::TotalGameScene getMyCurrentScene() const { return scene_; }
    /// False while nothing on the screen is real play.
    bool checkQuestAndAchievementCanSave() const;
    void goToScene(Scene* scene, bool save);

    // Each callback ends with its owner, so there is nothing to withdraw.
    void inputFooterNoticeCallback(std::function<void(ShopType)> callback, Node* owner);
    void inputFooterNoticeOffCallback(std::function<void(ShopType)> callback, Node* owner);
    void inputGachaNoticeCallback(std::function<void(HeroGacha, bool)> callback, Node* owner);
    void inputEquipNoticeCallback(std::function<void(HeroEquip, bool)> callback, Node* owner);
    void inputFirstTimeGetTicketCallback(std::function<void()> callback, Node* owner);
    /// Runs the first-ticket callback: for whoever has just given tickets.
    void announceTickets() const { onTickets_(); }

    RouteState& routeState() { return route_; }
    DebugSwitches& debugSwitches() { return debug_; }

    // ---- Attack (GameManagerPower.cpp)

    AttackParts getAttackParts(CharacterType type) const;
    TrillionNumber getHeroTotalAtk(CharacterType type) const { return getAttackParts(type).total; }
    TrillionNumber getCurrentHeroTotalDamage(CharacterType type) const { return getHeroTotalAtk(type); }
    TrillionNumber getBaseAttkPower(CharacterType type) const;
    TrillionNumber getLevelBaseAttkPower(CharacterType type) const;
    TrillionNumber getUpgradeAttkPower(CharacterType type) const;
    TrillionNumber getAdditionAttkPower(CharacterType type) const;
    TrillionNumber getSwordAttk(CharacterType type) const;
    // Fractions: 0.2 is 20 %.
    float getSwordAttkPercent(CharacterType type) const;
    float getBuffAttkPercent(CharacterType type) const;
    float getSpecialAttkPercent(CharacterType type) const;

    TrillionNumber getSumAllTotalDamage() const;
    /// The same sum, which also raises the run's record.
    TrillionNumber getSumAllTotalAtk();
    /// Always 1 for the hero.
    int getSameTypeFellowCount(CharacterType type) const;
    int getSortMaxSameTypeFellowCount() const;
    int getCurrentFellowCount() const;
    /// Raises the run's record to the present party and reports it.
    int getLargestFellowCount();

    /// The heart maximum.
    int getFinalHeartSlot() const;
    int getCriticalPercent() const;
    bool checkCritcal() const;
    float calCritcalDmg() const;
    int getContinueAtkCount() const;
    void setContinueAtkCount(int count);

    // ---- The effects of the collection (GameManagerEffects.cpp)

    float getEquipValue(HeroEquip kind) const;
    float getGachaValue(HeroGacha item) const;
    float getSkillValue(HeroSkill skill) const;
    /// The effect of a skill or a kind of equipment, as the menus show it.
    std::string getMyShopValue(int index, ShopType shopType) const;
    /// The extra hearts that a monster's blow costs.
    int getEquipDoubleEdgedSwordDebuff() const;

    // ---- The collection (GameManagerCollection.cpp)

    int getUpgradeTicket() const { return tickets_; }
    void setUpgradeTicket(int count);
    void addUpgradeTicket(int count);
    /// What one attack level costs.
    static int getTicketCost(CharacterType type);
    bool deductUpgradeTicket(CharacterType type);
    /// The tickets given in place of a gacha item that is at its maximum.
    static int getGachaToTicketNum(GameRarity rarity);

    int getTreasureKey() const { return keys_; }
    int getTreasurekeySlot() const;
    void setTreasureKey(int count);
    /// Returns how many fitted.
    int addTreasureKey(int count);
    bool deductTreasureKey();
    void setTreasurekeySlot(int baseSlots);
    void addTreasureKeySlot(int slots) { setTreasurekeySlot(baseKeySlots_ + slots); }

    int getEquipCount(HeroEquip kind) const { return equipment_[kind]; }
    void setEquipCount(HeroEquip kind, int count);
    /// False at the maximum.
    bool addEquip(HeroEquip kind);
    void deductEquip(HeroEquip kind);
    bool isEquipMaxLevel(HeroEquip kind) const { return equipment_[kind] >= totalEquip[kind].maxCount; }
    bool isEquipUnlocked(HeroEquip kind) const;
    /// The gacha item that unlocks or strengthens it; GACHA_TOTAL for the kinds without one.
    static HeroGacha equipToGacha(HeroEquip kind);
    std::vector<HeroEquip> getAvailableEquip() const;
    int getTotalAvailableEquip_Conut() const;
    int getSumAllEquipCount() const;
    /// The number of kinds held.
    int getEquipCollectCount() const;

    int getGachaCount(HeroGacha item) const { return gacha_[item]; }
    void setGachaCount(HeroGacha item, int count);
    /// False at the maximum.
    bool addGacha(HeroGacha item);
    bool isGachaUnlocked(HeroGacha item) const { return gacha_[item] > 0; }
    bool checkGachaIsMaxLevel(HeroGacha item) const { return gacha_[item] >= totalGacha[item].maxCount; }
    int getUnlockGachaCount() const;
    std::vector<HeroGacha> getAvailableGacha() const;
    int getTotalAvailableGacha_Conut() const;

    // The recruits of each class that joined while POWER_OF_TEN_PEOPLE was held.
    void addEquipPowerOfTenPeople(CharacterType type);
    int getEquipPowerOfTenPeople(CharacterType type) const { return recruits_[type]; }
    void setEquipPowerOfTenPeople(CharacterType type, int count) { recruits_[type] = count; }
    void clearEquipPowerOfTenPeople();
    int getEquipDifferentFellowType() const;

    // ---- Level-ups (GameManagerLevels.cpp). One that is unaffordable or at its maximum changes nothing.

    int getSkillCount(HeroSkill skill) const { return skills_[skill]; }
    void setSkill(HeroSkill skill, int level);
    void addSkill(HeroSkill skill);
    /// The number of skills learned.
    int getSortMaxSkillTypeCount() const;
    bool isSkillLevelMax(HeroSkill skill) const { return skills_[skill] >= totalSkill[skill].maxLevel; }
    TrillionNumber getSkillUpgradePrice(HeroSkill skill) const;
    /// Whether the price is covered.
    bool canSkillLevelUp(HeroSkill skill) const;
    bool skillLevelUp(HeroSkill skill, bool free);

    int getMyHeroLevel(CharacterType type) const { return levels_[type]; }
    void setLevel(CharacterType type, int level);
    void addLevel(CharacterType type);
    int getSortMaxHeroLevel() const;
    bool isLevelMax(CharacterType type) const { return levels_[type] >= totalHero[type].maxLevel; }
    TrillionNumber getUpgradePrice(CharacterType type) const;
    /// Whether the price is covered.
    bool canLevelUp(CharacterType type) const;
    bool levelUp(CharacterType type, bool free);

    int getMyHeroAtkUpLevel(CharacterType type) const { return atkLevels_[type]; }
    void setAtkLevel(CharacterType type, int level);
    void addAtkLevel(CharacterType type);
    bool isAtkLevelMax(CharacterType type) const { return atkLevels_[type] >= totalHero[type].maxAtkLevel; }
    bool atkLevelUp(CharacterType type);

    // ---- Coins and diamonds (GameManagerMoney.cpp)

    TrillionNumber getDiamon() const { return diamonds_; }
    void setDiamond(const TrillionNumber& amount);
    void addDiamon(const TrillionNumber& amount);
    bool deductDiamon(const TrillionNumber& amount);

    TrillionNumber getCoin() const { return coins_; }
    void setCoin(const TrillionNumber& amount);
    /// The coins in a bag that is found or lost, before the stage and the collection scale them.
    static int getBagCoins(BuffType bag);
    TrillionNumber calAddCoint(const TrillionNumber& base) const;
    TrillionNumber calDeductCoint(const TrillionNumber& base) const;
    void addFixCoin(const TrillionNumber& amount);
    void addCoinWithBuff(const TrillionNumber& base);
    /// Returns what was really lost. A fixed amount is not scaled by the stage.
    TrillionNumber deductCoinWithBuff(const TrillionNumber& amount, bool fixed);
    bool deductCoin_levelup(const TrillionNumber& price);
    // For undoing: nothing is shown or counted.
    void loadBackAddCoin(const TrillionNumber& amount);
    void loadBackDeductCoin(const TrillionNumber& amount);
    /// The coins gained in this turn.
    TrillionNumber getMaxCoinGetInOneTurn() const;
    void setMaxCoinGetInOneTurn(const TrillionNumber& amount);

    // ---- The stage and the run (GameManagerRun.cpp)

    /// An index into totalMap, stageCount after the last stage, or the number of a special map.
    int getCurrentStage() const { return stage_; }
    void setCurrentStage(int stage) { stage_ = stage; }
    int getCurrentFloor() const { return floor_; }
    void setCurrentFloor(int floor) { floor_ = floor; }
    const MAP_SET_UP& getmyMapSetUp() const { return mapOfStage(stage_); }
    int getStageNum() const { return getmyMapSetUp().stageNumber; }
    int getFinalFloor() const { return getmyMapSetUp().floors; }
    const std::vector<BuffType>& getCurrentMapItemList() const { return getmyMapSetUp().itemKinds; }
    /// The board's columns and rows.
    std::pair<int, int> getPanel() const { return {boardColumns, getmyMapSetUp().rows}; }
    /// Does not save.
    void goNextStage();
    static bool checkBossStage(int stageNumber);
    bool isStoryStage() const;

    int getTotalAtkItem() const { return atkItems_; }
    void setTotalAtkItem(int count);
    /// False when not all of them fitted. `report` counts those that did for the quest and the achievement.
    bool addTotalAtkItem(int count, bool report);
    bool deductTotalAtkItem();

    int getBuffMoveStep() const { return extraSteps_; }
    void setRouteStep(int extraSteps);
    int getFinalRouteMaxStep() const;
    // Both return the change, so the second one 0 or less.
    int addRouteStep(int steps);
    int deductRouteStep(int steps);
    float getMoveDown_time() const { return route_.slowWalk ? 0.2f : 0; }

    int getHeart() const { return hearts_; }
    void setHeart(int count);
    /// Returns how many fitted.
    int addHeart(int count);
    /// Armour lessens the loss, never below one. Returns `count` as it was given.
    int deductHeart(int count);
    /// The base of the heart maximum is fixed.
    void setHeartSlot(int) {}
    // The heart items that this stage may still place.
    int getItemHeartMaxSpawnLimit() const;
    void setItemHeartMaxSpawnLimit(int count);
    void deductItemHeartMaxSpawnLimit();

    int getMonsterSpawnCount() const { return monsterSpawnCount_; }
    void addMonsterSpawnCount() { ++monsterSpawnCount_; }
    void deductMonsterSpawnCount() { --monsterSpawnCount_; }
    /// Also lowers the floor's remaining count, and enters the kill in the undo log.
    void addMonsterKillCount();
    /// Takes a kill back and puts the remaining count where it was.
    void undoMonsterKill(int remaining);
    void addBossKillCount();
    void addMonsterCD(int turns);
    int getTotalMonsterKill() const { return totalKills_; }
    void setTotalMonsterKill(int count) { totalKills_ = count; }
    int getTotalWalkRoute() const { return totalSteps_; }
    void setTotalWalkRoute(int steps) { totalSteps_ = steps; }
    RunRecord& runRecord() { return record_; }

    int getBonusTurn() const;
    void saveBonusTurn(int turns);
    bool checkIsBunnyBonus() const;
    void setBunnyBonus(bool active);
    bool checkIsKingBonus() const;
    void setKingBonus(bool active);
    /// Switches both bonuses off, with their turns.
    void endRoomBonuses();
    /// A bonus room's video has paid for its bonus, which `bookRoomBonus` then grants.
    void earnRoomBonus(GameConstant::AdsType bonus);
    /// Grants the bonus earned, if any, once.
    void bookRoomBonus();
    /// Puts the chance of meeting a bonus room back to the usual one.
    void resetBonusRoomBuff();
    int getBunnyRoomPer() const;
    int getKingRoomPer() const { return usualBonusRoomPercent; }

    // ---- The end of a stage or a run (GameManagerRunEnd.cpp)

    GameConstant::GameStatus getGameStatus() const { return status_; }
    void setGameStatus(GameConstant::GameStatus status) { status_ = status; }
    /// Finding no hearts, it raises the game-over flag and sets the status.
    bool isGameOvered();
    int getGameOverRebornCount() const { return continues_; }
    void setGameOverRebornCount(int count) { continues_ = count; }
    void deductGameOverRebornCount();
    /// All that a continue does: it spends one, gives three hearts, holds the monsters back for a turn, lowers the
    /// game-over flag and stores that the run goes on.
    void continueRun();
    void stageEndHandle();
    void setGameOverResultExpData();
    /// Books the result, ends the stored run and prepares the next one.
    void gameOverResetBuff();
    void giveUpHandle();

    // ---- Rarities (GameManagerRarity.cpp)

    GameRarity getRandomRartiy(GameConstant::RarityObject object) const;
    static GameRarity getRarityGacha();
    static GameRarity randomEquipRarity();
    GameRarity generateCharacterRarity() const;
    std::vector<CharacterType> getUnlockFellow(GameRarity rarity) const;
    /// Whether the class can be recruited.
    bool isHeroUnlocked(CharacterType type) const;
    static std::vector<GACHA_DATA> getRarityGachaList(GameRarity rarity);
    /// What can still be found. A kind that is listed twice is twice as likely.
    std::vector<EQUIP_DATA> getRarityEquipList(GameRarity rarity) const;
    bool isAllEquipNotAviableToGet() const { return getAvailableEquip().empty(); }
    static BuffType getRandomItem(const std::vector<BuffType>& kinds) { return randomPick(kinds); }

    // ---- The daily login (GameManagerLogin.cpp)

    /// Counts a new day if one has passed since the last.
    void updateDailyLoginTime();
    void dailyLogin();
    /// Opens or refreshes the pop-up if a bonus is waiting.
    void dailyLoginShow();
    void dailyLoginClose();
    bool isDailyLoginOpen() const;
    int getLoginDay() const;
    void saveLoginDay(int day);
    void loadDailyLoginTime();
    void saveDailyLoginTime(std::int64_t time);
    void resetDailyLoginTime();
    std::int64_t getDailyLoginDiffTime();

    // ---- Menus (GameManagerMenus.cpp)

    /// Party, skills, collection and shop, then the others. A menu leaves the list when its scene goes.
    void setMenuLayers(const std::vector<BaseMenuLayer*>& menus);
    std::vector<BaseMenuLayer*> getMenuLayers() const;
    /// Sets the button of the menu at `index`, and the opposite for all others.
    void setMenuEnableTouch(bool enable, int index = allMenus);
    bool getMenuEnableTouch() const { return menuTouch_; }
    bool checkMenuShowing() const;
    /// Closes every menu but the one that is opening. True if one was open.
    bool bottomLayerSwitch(BaseMenuLayer* opening);
    void showFirstTimeGetTicketTips(Node* parent);

    // ---- Videos, sharing and sounds (GameManagerServices.cpp)

    /// False: no video has to be watched, and the caller gives its reward at once.
    bool showAdsVideo() const { return false; }
    void watchAdsHandle(GameConstant::AdsType adsType);
    void adsVideoReadyToWatch(bool ready);
    void idleAdsUpdate() {}
    void resetIdleAdsTime() {}
    void showCrossPromote();
    /// Schedules the reminder of the shop's free diamonds.
    void updateNotification();

    /// Shares a picture of the screen. Returns the seconds for which the screen should stay as it is.
    float screenCapture(GameConstant::ShareInfo shareInfo);
    void screenshotCallback(bool captured, const std::string& path, GameConstant::ShareInfo shareInfo);
    void setInfo(GameConstant::ShareInfo shareInfo, const std::string& imagePath);
    void share();

    void playMoveSfx();
    void stopMoveSfx();
    void playItemSfx(const std::string& name);

private:
    template <class T>
    using PerClass = std::array<T, GameConstant::CHARACTER_TYPE_TOTAL>;

    GameManager();
    ~GameManager();
    void init();
    /// Null unless a stage is on the screen.
    GameScene* runningStage() const;
    void showCoinLoss(const TrillionNumber& amount) const;
    void resetForNextRun();
    /// How many of `wanted` go into `room`.
    static int fitting(int wanted, int room) { return std::max(0, std::min(wanted, room)); }

    PanelManager* board_ = nullptr;
    std::unique_ptr<MonsterManager> monsters_;
    QuestManager* quests_ = nullptr;
    CurrentGameManager* run_ = nullptr;
    SaveLoadManager* saves_ = nullptr;
    AchievementManager* achievements_ = nullptr;

    // Kept for good.
    TrillionNumber diamonds_;
    int tickets_ = 0;
    int baseKeySlots_ = 2;
    std::array<int, GameConstant::SKILL_TOTAL> skills_{};
    std::array<int, GameConstant::GACHA_TOTAL> gacha_{};
    PerClass<int> atkLevels_{};
    PerClass<int> recruits_{};
    int totalSteps_ = 0;
    int totalKills_ = 0;
    std::int64_t lastLoginTime_ = 0;

    // Kept for one run.
    TrillionNumber coins_;
    std::array<int, GameConstant::EQUIP_TOTAL> equipment_{};
    PerClass<int> levels_{};
    int keys_ = 0;
    int atkItems_ = 0;
    int extraSteps_ = 0;
    int hearts_ = 0;
    int continues_ = 0;
    int stage_ = 0;
    int floor_ = 0;
    int monsterSpawnCount_ = 0;
    bool gameOver_ = false;
    GameConstant::GameStatus status_ = GameConstant::GAME_STATUS_PLAYING;
    RunRecord record_;
    RouteState route_;

    // What is on the screen.
    GameConstant::TotalGameScene scene_ = GameConstant::SCENE_NONE;
    OwnedCallback<ShopType> onFooterNotice_;
    OwnedCallback<ShopType> onFooterNoticeOff_;
    OwnedCallback<HeroGacha, bool> onGachaNotice_;
    OwnedCallback<HeroEquip, bool> onEquipNotice_;
    OwnedCallback<> onTickets_;
    std::vector<Weak<BaseMenuLayer>> menus_;
    Weak<DailyLoginBonus> loginPopUp_;
    bool menuTouch_ = false;
    bool walkSoundPlaying_ = false;
    bool crossPromotionLoaded_ = false;
    DebugSwitches debug_;
};

}  // namespace dunmarrow
