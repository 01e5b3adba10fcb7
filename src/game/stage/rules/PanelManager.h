/// The rules of the board: what is put on its cells, where monsters stand, who joins or leaves the party and what
/// items do. A board hands its nodes in, and the manager holds them until the next board does.
#pragma once

#include <functional>
#include <vector>

#include "framework/Prelude.h"
#include "game/stage/rules/Grid.h"
#include "game/stage/rules/ItemBuff.h"
#include "game/state/OwnedCallback.h"

namespace dunmarrow {

class Block;
class Character;
class CurrentGameManager;
class Fellow;
class GameManager;
class Hero;
class Monster;
class QuestManager;
struct CurrentBlockData;

class PanelManager {
public:
    /// The gap that a trap has left in the line of fellows.
    struct FallenFellow {
        int cell;
        int place;  ///< The index that it had in the fellow list.
    };

    static constexpr int noMonsterOrder = -99;

    static PanelManager* getInstance();
    void init();

    // ---- Inputs and queries (PanelManager.cpp)

    void inputPanelObject(const std::vector<Block*>& blocks, Hero* hero, const std::vector<Fellow*>& fellows,
                          const std::vector<Monster*>& monsters);
    void inputPanelBlock(const std::vector<Block*>& blocks);

    // Each callback ends with its owner.
    void inputCreateFellowCallback(std::function<void(Fellow*, bool* joins, bool shown)> callback, Node* owner);
    void inputFellowDeadHandle(std::function<void()> callback, Node* owner);
    void inputPartyNoticeCallback(std::function<void(GameConstant::ShopType)> callback, Node* owner);
    void inputFellowNoticeCallback(std::function<void(GameConstant::CharacterType, bool)> callback, Node* owner);

    void setGameTurn(int turn);
    void refreshGameTurn() { setGameTurn(0); }
    void addGameTurn() { setGameTurn(turn_ + 1); }
    int getGameTurn() const { return turn_; }
    bool checkIsFirstTurn() const { return turn_ == 0; }
    /// Makes the next floor's reward claimable.
    void turnEndFinish();

    Grid grid() const;
    /// The cells in a row, not the number of rows.
    int getPanelRowNum() const { return Grid::columns; }
    /// The cells in a column, which is the number of rows.
    int getPanelColumnNum() const { return grid().rows; }
    int getPanelTotalBlockNum() const { return grid().cellCount(); }
    const std::vector<Ref<Block>>& getBlockList() const { return blocks_; }
    Block* getPanelBlock(int cell) const;
    Vec2 getPanelBlockPos(int cell) const;
    /// Lower rows are drawn over higher ones.
    static int getBlockLocalZOrder(int cell);
    Block* getDirectionBlock(int cell, GameConstant::blockDirection direction) const;
    Block* getHeroDirectionBlock(GameConstant::blockDirection direction) const;
    /// The direction in which the cell lies from the origin, by their numbers alone.
    static GameConstant::blockDirection compareDirection(int cell, int origin);

    Hero* getMyHero() const { return hero_; }
    /// The cell marked as the hero's. During a walk it stays where the walk began.
    int getHeroLocation() const { return markedHeroCell_; }
    const std::vector<Ref<Fellow>>& getMyFellowList() const { return fellows_; }
    const std::vector<Ref<Character>>& getMyCharaList() const { return walkOrder_; }
    bool checkMyFellowIsEmpty() const { return fellows_.empty(); }
    bool checkTypeCharaInQueue(GameConstant::CharacterType type) const;
    Fellow* getFellowOnTopOfBlock(int cell) const;
    std::vector<GameConstant::CharacterType> checkAvailableFellowList() const;
    GameConstant::GameRarity log_fellowRanomPercent() const;

    const std::vector<Ref<Monster>>& getMonsterList() const { return monsters_; }
    std::vector<Monster*> getOtherMonsterList(const Monster* monster) const;
    int getMonsterOrder(const Monster* monster) const;
    int getMyMonsterCountFromMap() const;
    /// The living monster that covers the block, or null.
    Monster* findMonsterInBlock(const Block* block, const Monster* except = nullptr) const;
    int getMonsterLocation(const Monster* monster) const;
    /// The middle of the footprint's bottom edge.
    Vec2 getMonsterPosition(const Monster* monster) const;
    /// The columns that a footprint covers beyond the first.
    static int getMonsterSizeWidth(GameConstant::MonsterSizeType size) { return footprintSize(size).columns - 1; }
    static Vec2 removeMonsterPosition() { return {10000, 10000}; }

    // A dying monster's drops. Each plays on the given sprite and returns its length in seconds.
    float playBagDrop(Sprite* sprite) const;
    float playCoinDrop(Sprite* sprite) const;
    float playAtkUp(Sprite* sprite) const;
    float playAddHeart(Sprite* sprite) const;

    // ---- Filling the board (PanelManagerGeneration.cpp)

    void generateNewPanel();
    int generateHeroLocation();
    /// Stands the hero on a cell (Grid::noCell: his own) and marks it.
    void setHeroLocation(int cell);
    /// Moves the hero's mark from where his walk began to where he is.
    void refreshCharacter();
    void refreshBlock();
    void refreshBlock(int cell);
    /// A random free cell, or Grid::noCell when none turns up.
    int getAvailableBlock() const;
    int getPanelItemNum(int extra) const;
    GameConstant::BuffType getAvailableMapItem();
    /// Uses up one of a rationed kind, unless there is none left.
    bool checkItemIsOverLimit(GameConstant::BuffType kind);
    bool checkCanMove() const;

    /// Rebuilds the board of a resumed run.
    void loadCustomPanel();
    /// An empty list stands for the monsters that the board handed in.
    void customMonsterBlock(const std::vector<Monster*>& monsters);
    void customRoadblockBlock(const std::vector<CurrentBlockData>& records);
    void customBuffBlock(const std::vector<CurrentBlockData>& records);
    void customFellowBlock(const std::vector<CurrentBlockData>& records);
    void customKingBonusBlock(const std::vector<CurrentBlockData>& records);
    void customCreateFellow(const std::vector<GameConstant::CharacterType>& types);

    // ---- Where monsters stand (PanelManagerMonsters.cpp)

    static std::vector<int> getMonsterBlockList(GameConstant::MonsterSizeType size, int anchor) {
        return footprintCells(size, anchor);
    }
    /// Gives a new or an escaping monster a place and returns its anchor. Any other monster keeps its own.
    int getAvailableMonsterBlock(bool escape, Monster* monster);
    int monsterEscapeToNewBlock(Monster* monster);
    int monsterRebornToNewBlock(Monster* monster);
    /// Tramples whatever lies under a living monster.
    void bossClearPanel(const Monster* monster);
    void refreshMonster(const std::vector<Monster*>& monsters);
    /// Brings the dead monsters back as new ones. True when they are the first of a new floor.
    bool bornHandle(const std::vector<Monster*>& monsters);
    void rebornMonster();

    // ---- The party (PanelManagerParty.cpp)

    /// A fellow that joins steps in right behind the hero; one that is a member already goes to the back.
    void createFellow(int cell, GameConstant::CharacterType type, bool joins, bool shown);
    /// Adds a member for the next run, which no board shows.
    void addFellow(GameConstant::CharacterType type);
    void refreshFellowList(const std::vector<Fellow*>& fellows);
    void refreshCharacterList(const std::vector<Character*>& characters);
    void clearFellowList() { fellows_.clear(); }
    void killRandomFellow(int attempts);
    void killFellow(const std::vector<Fellow*>& victims);
    void monsterKillFellow(const Monster* monster);
    const std::vector<FallenFellow>& getFallenFellows() const { return fallenFellows_; }
    void clearFallenFellows() { fallenFellows_.clear(); }
    /// Takes what the cell holds, and returns what that was.
    GameConstant::BlockEventType triggerBlockEvent(int cell);

    // ---- Items (PanelManagerItems.cpp)

    /// Decides what the cell's item does. The board shows each effect and hands it to handleBuff.
    std::vector<ITEM_BUFF> handleItemEffectList(int cell);
    void handleBuff(ITEM_BUFF effect, Block* block);
    void setShield(bool raised) { shield_ = raised; }
    bool hasShield() const { return shield_; }
    /// Spends the shield if it is up.
    bool checkPreventDamage();

private:
    PanelManager() = default;

    Block* findFreeBlock() const;
    int drawBonusCellCount(bool bonusActive);
    void generateMonsterBlock();
    void generateRoadblockBlock(int count);
    void generateBuffBlock(int count);
    void generateFellowBlock(int count);
    void generateKingBonusBlock(int count);
    std::vector<GameConstant::BuffType> itemCandidates() const;
    GameConstant::CharacterType drawFellowType() const;

    std::vector<int> freeAnchors(const Monster& monster, bool avoidFellows) const;
    void anchorMonster(Monster* monster, int anchor);
    void standOnAnchor(Monster* monster);
    void setMonsterLocation(const Monster* monster);
    void unmarkFootprint(const Monster* monster);
    void clearDeadMonsters();

    Fellow* makeFellow(int cell, GameConstant::CharacterType type);
    void countRecruit(GameConstant::CharacterType type);
    void reportLargestClass();

    std::vector<ITEM_BUFF> breakPot();
    std::vector<ITEM_BUFF> searchGrass();
    ITEM_BUFF springTrap(GameConstant::BuffType kind, int hitChance, GameConstant::AchievementType firstHit);
    bool rollTrap(int hitChance) const;
    void applyEffect(GameConstant::BuffType kind, int cell);
    void hurtParty(bool hitsHero);
    void openCoffin(int cell);

    GameManager* game_ = nullptr;
    QuestManager* quests_ = nullptr;
    CurrentGameManager* run_ = nullptr;

    OwnedCallback<Fellow*, bool*, bool> onCreateFellow_;
    OwnedCallback<> onFellowDead_;
    OwnedCallback<GameConstant::ShopType> onPartyNotice_;
    OwnedCallback<GameConstant::CharacterType, bool> onFellowNotice_;

    std::vector<Ref<Block>> blocks_;
    Ref<Hero> hero_;
    std::vector<Ref<Fellow>> fellows_;       ///< Newest recruit first.
    std::vector<Ref<Character>> walkOrder_;  ///< The hero, then the fellows.
    std::vector<Ref<Monster>> monsters_;     ///< The dead ones too.
    std::vector<FallenFellow> fallenFellows_;

    int turn_ = 0;
    int markedHeroCell_ = 0;
    int keysLeft_ = 0;
    int coffinsLeft_ = 0;
    bool shield_ = false;
};

}  // namespace dunmarrow
