/// The saved game, one named key for each value. GameManager's totals are read once and written as they change;
/// flags and records that have no other home are read and written here.
#pragma once

#include <cstdint>

#include "framework/numbers/TrillionNumber.h"
#include "game/state/GameConstant.h"
#include "game/state/ResultData.h"

namespace dunmarrow {

class GameManager;

/// What the login bonus owes the player.
struct loginBonusRewardData {
    int day = -1;  ///< The day of the last bonus that was added; -1 when nothing is owed.
    int diamonds = 0;
    int swordItems = 0;
    int coins = 0;
};

class SaveLoadManager {
public:
    using CharacterType = GameConstant::CharacterType;
    using HeroEquip = GameConstant::HeroEquip;
    using HeroGacha = GameConstant::HeroGacha;

    static constexpr int loginBonusDays = 5;
    static constexpr int videoCoolDownSeconds = 600;

    static SaveLoadManager* getInstance();

    /// Fills GameManager. A value that is damaged or out of range takes its default.
    void loadGameData();
    /// Stores what is not written as it changes: continues, stage, steps and counters.
    void saveGameData();
    /// The run's kills, largest party and largest attack, and the totals of kills and steps.
    void saveRunCounters();
    void saveMaxStage(int stage);
    int loadMaxStage() const;

    // ---- One total each

    void saveHeart();
    void saveMoveItem();
    void saveTreasureKey();
    void saveTreasurekeySlot();
    void saveCoin();
    void saveDiamond();
    void saveUpgradeTicket();
    void saveAtkItem();
    void saveGacha(HeroGacha item);
    void saveEquip(HeroEquip kind);
    void saveSkill(GameConstant::HeroSkill skill);
    void saveEquipPowerOfTenPeople(CharacterType type);
    void saveCharacterLevel(CharacterType type, int level);
    void saveCharacterAtkLevel(CharacterType type, int level);

    // ---- The party that goes on to the next stage

    void saveDataFellow();
    void clearDataFellow();
    int loadDataFellow(CharacterType type) const;

    // ---- First times. `is` only asks; `check` answers true once and never again.

    bool isFirstTimeUnlockCharacter(CharacterType type) const;
    bool isFirstTimeUnlockGacha(HeroGacha item) const;
    bool isFirstTimeUnlockEquip(HeroEquip kind) const;
    bool checkFirstTimeUnlockCharacter(CharacterType type);
    bool checkFirstTimeUnlockGacah(HeroGacha item);
    bool checkFirstTimeUnlockEquip(HeroEquip kind);
    /// Only asks.
    bool checkFirstTimeGetUpgradeTicket() const;
    void setFirstTimeGetUpgradeTicket(bool due);

    // ---- Badges

    void setEquipNotice(HeroEquip kind, bool shown);
    bool loadEquipNotice(HeroEquip kind) const;
    void setGachaNotice(HeroGacha item, bool shown);
    bool loadGachaNotice(HeroGacha item) const;
    void saveNoticeData(GameConstant::ShopType tab, bool shown);
    bool loadNoticeData(GameConstant::ShopType tab) const;

    // ---- Records

    void addEquipTypeRecordPlayerGet(HeroEquip kind);
    int getEquipTypeRecordPlayerGet(HeroEquip kind) const;
    /// Counts one more.
    void savePlayGameCount();
    int getPlayGameCount() const;
    /// Counts one more.
    void saveTotalAtkCount();
    void setTotalAtkCount(int count);
    int getTotalAtkCount() const;
    /// Keeps the larger of `attack` and the record.
    void saveMaxTotalAtk(const TrillionNumber& attack);
    TrillionNumber getMaxTotalAtk() const;
    void addGameOverCount();
    int getGameOverTime() const;
    void addBoxRoomCount();
    int getBoxRoomShowTime() const;

    // ---- The journey

    void setIsAdsBoxShowing(bool showing);
    bool getIsAdsBoxShowing() const;
    void saveBunnyRoomPer(int percent);
    int loadBunnyRoomPer() const;
    void saveCheckInWorldMapCheckPoint(bool shown);
    bool loadCheckInWorldMapCheckPoint() const;
    bool watchOpeningStory() const;
    void rememberWatchOpening();
    void resetOpening();
    bool checkStoryWatch(int stage) const;
    void rememberStoryWatch(int stage, bool watched);
    void saveDataResult(const ResultData& result);
    ResultData getResultData() const;
    void cleanResultData() { saveDataResult({}); }

    // ---- The login bonus

    void setDailyBonusNeedShow(bool due);
    bool checkDailyBonusNeedShow() const;
    /// A day beyond either end of the cycle wraps to the other.
    void saveLoginBonusDay(int day);
    /// -1 before the first bonus.
    int loadLoginBonusDay() const;
    void saveLoginBonusRewardData(const loginBonusRewardData& reward);
    loginBonusRewardData loadLoginBonusRewardData() const;
    void clearLoginBonusRewardData() { saveLoginBonusRewardData({}); }

    // ---- The shop's free diamonds

    void loadVideoTime();
    void saveVideoTime(std::int64_t time);
    void receiveVideoRewardCoin();
    void setCheatVideoTime(std::int64_t time) { rememberVideoTime(time); }
    /// Seconds since they were last taken.
    std::int64_t getVideoDiamondDiffTime() const;

private:
    SaveLoadManager() = default;
    void loadCollection();
    void loadRun();
    void rememberVideoTime(std::int64_t time);

    GameManager* game_ = nullptr;
    std::int64_t lastVideoTime_ = 0;
};

}  // namespace dunmarrow
