/// The board of a stage: it holds the cells, the party and the monsters, and plays out each turn on them.
///
/// A turn runs through the sources in this order, each stage a chain of timed steps that ends by starting the next:
///
///     PanelRoute.cpp    the player drags a route from the hero
///     PanelWalk.cpp     the party walks it, cell by cell (with PanelParty.cpp and PanelItemEffects.cpp)
///     PanelBattle.cpp   the party attacks, then every monster takes its part (with PanelEquipment.cpp)
///     PanelTurn.cpp     the turn ends: in a loss, a cleared floor, a fresh board or just the next turn
///
/// The rules are PanelManager's. The board knows its scene only through the callbacks below; an unset one is skipped.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/Prelude.h"
#include "game/stage/board/DamageData.h"
#include "game/stage/rules/Grid.h"
#include "game/stage/rules/ItemBuff.h"
#include "game/state/RunSnapshot.h"

namespace dunmarrow {

class Block;
class Character;
class CurrentGameManager;
class Fellow;
class FloorTrack;
class GameManager;
class Hero;
class Monster;
class MonsterManager;
class PanelAnimationManager;
class PanelClippingLayer;
class PanelManager;
class QuestManager;
class SaveLoadManager;

class Panel : public Node {
public:
    /// The steps of turnEndHandle.
    enum TurnEndStep {
        TURN_END_BEGIN,
        TURN_END_GATHER_PARTY,
        TURN_END_STAND_DOWN,
        TURN_END_JUDGE,
        TURN_END_FADE_OUT,
        TURN_END_REFRESH,
        TURN_END_NEW_FLOOR,
        TURN_END_NEXT_MONSTERS,
        TURN_END_FINISH,
    };

    /// The steps of startTurnAnimation. The ones before them belong to the scene's own introduction.
    enum TurnStartStep { TURN_START_MONSTERS = 5, TURN_START_SWORD, TURN_START_PAUSE, TURN_START_FINISH };

    enum RebirthStep { REBIRTH_MONSTERS, REBIRTH_SWORD };

    enum CounterTrapStep { COUNTER_TRAP_SET, COUNTER_TRAP_SPRING, COUNTER_TRAP_HIT };

    /// The board of the present stage: the stored one if a run is being resumed, else a new one.
    static Panel* create();
    /// An empty board, which its maker then fills.
    explicit Panel(GameConstant::PanelType type);

    // ---- What the scene hears

    void inputStartTurnCallBack(std::function<void()> callback) { onNewFloor_ = std::move(callback); }
    void inputTouchBlockCallBack(std::function<void(Vec2 worldPoint, int stepsLeft, bool routeStart)> callback);
    void inputTouchEndCallBack(std::function<void()> callback) { onRouteReleased_ = std::move(callback); }
    void inputBuffBlockTouchCallBack(std::function<void(int steps)> callback) { onStepCost_ = std::move(callback); }
    void inputDamageMonsterCallBack(std::function<void(DamageData)> callback) { onDamage_ = std::move(callback); }
    void inputMonsterTrapCallBack(std::function<void(std::vector<Vec2>)> callback) { onTrap_ = std::move(callback); }
    void inputStageEndFadeCallBack(std::function<void(float seconds)> callback) { onEndFade_ = std::move(callback); }
    /// The turn end waits until the scene calls turnEndHandle with the given step.
    void inputPanelWaveClearCallBack(std::function<void(int step)> callback) { onFloorClear_ = std::move(callback); }
    void inputStageClearCallBack(std::function<void()> callback) { onStageClear_ = std::move(callback); }
    void inputGameEndCallBack(std::function<void()> callback) { onGameOver_ = std::move(callback); }
    void inputBlockInfoShow(std::function<void(Block*)> callback) { onInfoShow_ = std::move(callback); }
    void inputBlockInfoRefresh(std::function<void(Block*)> callback) { onInfoRefresh_ = std::move(callback); }
    void inputBlockInfoHide(std::function<void(bool atOnce)> callback) { onInfoHide_ = std::move(callback); }

    // Two requests that the scene polls every frame. Taking one withdraws it.
    bool takeShakeRequest();
    bool takeDropRequest();
    const std::vector<GameConstant::BuffType>& getDropKinds() const { return dropKinds_; }
    /// In world coordinates.
    Vec2 getDropPosition() const { return dropPosition_; }
    /// The board's jolt, for whatever is to shake along with it.
    static ActionPtr shakeAction();

    // ---- The node and its lists (Panel.cpp)

    /// The scene calls this every frame.
    void update(float seconds) override;
    /// True while a turn is being played out or the screen is blocked: no route can start.
    bool isBusy() const;
    void setScreenBlock(bool blocked);
    void battleFlowDidStart() { setScreenBlock(true); }
    Size getPanelSize() const;
    /// Whatever stands or happens on the board is drawn below this height of the board's parent: the header lies over
    /// the board there. Without it, as on the loading screen, anything may rise as high as it goes.
    void keepBelow(float height);
    bool checkAllDead() const;
    bool checkIsFinalFloor() const { return currentFloor_ >= finalFloor_; }
    GameConstant::BattleStatus getBattleStatus() const { return battleStatus_; }
    void setBattleStatus(GameConstant::BattleStatus status) { battleStatus_ = status; }
    /// Puts the drawing order back to that of a board at rest.
    void resetZOrder(bool withParty);
    void monsterClearPanelCallBack(Monster* monster);
    /// The progress bar shows that count, so the board has nothing to do.
    void showRemainMonsterCount() {}

    // ---- Drawing a route (PanelRoute.cpp). Touches are in world coordinates, other points in the board's.

    virtual void onTouchBegan(Vec2 touch);
    virtual void onTouchMoved(Vec2 touch);
    virtual void onTouchEnded(Vec2 touch);
    void cleanRoute();
    const std::vector<int>& getRoute() const { return route_; }
    int getStepsLeft() const { return stepsLeft_; }
    int getRouteLastBlockTag() const { return route_.empty() ? 0 : route_.back(); }
    /// From the route's end to the cell under the finger; invalid when that cell is on the route already.
    GameConstant::PanelPathDirection getPathDirection() const;
    static GameConstant::PanelPathDirection getPathDirection(int from, int to) { return stepDirection(from, to); }
    bool checkOnHeroPoint(Vec2 point) const;
    bool checkLastPoint(Vec2 point) const;
    std::vector<Block*> transferVectorIntToVectorBlock(const std::vector<int>& cells) const;

    // ---- The route that draws itself, for debugging (PanelAutoRoute.cpp)

    /// The cells that a finger would have to visit to make the route end on a cell.
    std::vector<Block*> autoPathFindHandlde(int from, int to, std::vector<int> route, std::vector<int> removed) const;
    void autoPathFindGoalHandle(const std::vector<Block*>& cells);

    // ---- The end and the start of a turn (PanelTurn.cpp)

    virtual void turnEndHandle(int step);
    virtual void startTurnAnimation(int step);
    /// Takes a restored turn up where it was left.
    void resumeTurn();
    void playerContinueHandle();
    void stageLossHandle();

protected:
    // ---- Panel.cpp

    /// Lays out empty cells and stands the hero on one of them.
    void buildBoard(Grid grid, int heroCell);
    void addMonster(Monster* monster, bool visible);
    /// Gives the nodes to the board manager, and from then on receives the fellows that it creates.
    void handOverToManager();
    virtual void createMonsterUI(Monster* monster, bool visible);
    /// Takes the snapshot that a restart resumes from.
    void rememberBoard(TurnPhase phase);
    Block* heroBlock() const;
    /// Takes a step of the turn after a wait.
    void later(float seconds, std::function<void()> step);

    // ---- PanelRoute.cpp

    /// Null outside the grid.
    Block* blockAt(Vec2 point) const;
    void onTouchResetZOrder();
    bool isDrawingRoute() const { return routeStart_ && !route_.empty(); }
    void beginRoute(bool touchDown);
    /// Steps forward or back onto the block if the rules allow it.
    void dragRouteTo(Block* block);
    virtual bool canExtendRouteTo(const Block& block) const;
    void checkTriggerBlock(Block* entered, Block* previousEnd);
    bool releaseStartsWalk(Vec2 point) const;
    void endDrawing(bool atOnce);

    // ---- PanelWalk.cpp

    /// Runs at the start of the walk and again on every cell that the hero reaches.
    virtual void startRoute();
    void enterCell();
    void routeBuffHandle();
    void routeBuffHandleInit();
    void routeBuffItemHandle(int index);
    void routeBuffItemTrigger(int index);
    virtual void itemBuffCallBack(ITEM_BUFF effect, Block* block);
    void routeBuffHandleComplete(bool moveEnd);
    virtual void routeEquipBuff();
    /// Sets off for the route's cell of this index.
    void keepRoute(int step);
    /// False when the game is over, and then the turn ends.
    virtual bool updateKeepRouteStatus();
    virtual void endRoute();
    void resetItemBuffWaitTime();
    /// Seconds a step.
    float getMoveSpeed() const;

    // ---- The line of fellows (PanelParty.cpp)

    virtual void createFellow(Fellow* fellow, bool* joins, bool animate);
    void fellowDeadHandle();
    void handleFellow(float wait, bool pause);
    /// Closes the gap that a fallen fellow has left. Like every animation here, it returns the seconds that it takes.
    float handleFellowDeadWhenRoute();
    float playJumpToHero(float wait);
    int getPreviousFellow(int index) const;
    void setNewDirection(GameConstant::PanelPathDirection direction);
    void setNewLocation(Character* character, int cell);
    void handleHeroZorder();
    void hanldeFellowMoveZorder(const Character* front, Fellow* fellow);
    void resetAllFellowOrder();
    void resetTargetFellowOrder(int index);
    /// The whole party stands at ease.
    void resetImg();

    // ---- PanelItemEffects.cpp

    void playItemEffect(int next, ITEM_BUFF effect, Block* block);
    float playContinueHeartAnimate(int hearts);
    static bool checkItemUnderHero(GameConstant::BuffType kind);
    static bool checkIsGoodEffectItem(GameConstant::BuffType kind);

    // ---- PanelBattle.cpp

    void processBattle(Monster* monster);
    void processBattleMonster(Monster* monster);
    void MonsterBattleHandle(Monster* monster);
    void monsterKillFellow(Monster* monster);
    float triggerDeadBuff(Monster* monster);
    void shakePanel();
    void monsterAttackTextEffect();
    void monsterActionTextEffect();
    void setBlackBattleLayer(bool shown);
    bool sortMonsterList(Monster* first);
    Monster* getNextMonster(Monster* monster) const;
    /// The living monster that covers the block, or null.
    Monster* findMonsterWithBlock(const Block* block) const;
    bool checkMonsterAllDead() const { return monsterDied_ && checkAllDead(); }

    // ---- Equipment that fights (PanelEquipment.cpp)

    void playMonsterTrapHandle(Monster* monster, int step);
    void equipSwordEffectStart();
    void equipSwordEffect(Monster* monster, bool last);
    void equipSwordEffectFinish();

    // ---- PanelTurn.cpp

    void routeFinish();
    void routeFinishWithNoAttack();
    /// Generates the board anew around the party. True when its monsters are the first of a new floor.
    virtual bool refreshPanel(bool reborn);
    virtual float start_MonsterReborn();
    void monsterReborn(int step);
    void newTurnHandle();
    virtual void battleFlowDidFinish();
    void stageClearHandle();
    void gameEndOpenHandle();

    GameManager* const game_;
    PanelManager* const panels_;
    MonsterManager* const monsterRules_;
    PanelAnimationManager* const animations_;
    QuestManager* const quests_;
    CurrentGameManager* const run_;
    SaveLoadManager* const saves_;

    const GameConstant::PanelType type_;
    Grid grid_;
    int currentFloor_ = 1;
    int finalFloor_ = 1;

    Layer* boardLayer_;  ///< The cells and all that stands on them; it shakes as one.
    PanelClippingLayer* spotlight_;
    std::vector<Block*> blocks_;  ///< By cell.
    Hero* hero_ = nullptr;
    std::vector<Fellow*> fellows_;
    std::vector<Character*> characters_;  ///< The hero, then the fellows.
    std::vector<Monster*> monsters_;      ///< The dead ones too, in the order of their turns.

    std::vector<int> route_;  ///< The hero's cell first.
    int stepsLeft_ = 0;
    bool turnRunning_ = false;  ///< From the first step of a walk until the player may draw again.

private:
    /// A finger resting on a cell, which brings up the information balloon.
    struct LongPress {
        Block* block = nullptr;
        bool armed = false;
        bool infoShown = false;
        bool endedByRoute = false;
        float heldFor = 0;
        float idleFor = 0;
    };

    void setup();
    void setupFloor();
    bool canResume();
    void setupPanel(bool resumed);
    void restoreBoard();
    void generateBoard();
    void loadProcessBar();
    void noteRecords();
    void updateBonusIcons();

    void updateLongPress(float seconds);
    void leaveGrid();
    void hoverOver(Block* block);
    bool isNearGrid(Vec2 point) const;
    bool isOnRoute(int cell) const;
    bool isStepBack(int cell) const;
    bool hasStepTo(int cell) const;
    void stepForward(Block* block);
    void stepBack();
    void reportStep(Block* entered, Block* previousEnd);

    void reportWalk();
    void setupFellow();
    void moveLineUp(int first, int cell, float wait);
    void releaseWaitingFellows();

    Sprite* addEffectSprite(Vec2 position, int z);
    Sprite* addGroundEffect(GameConstant::BuffType kind, const Block& block);
    Sprite* addOverheadEffect(const Block& block, int z);
    float showItemEffect(ITEM_BUFF effect, const Block& block);
    void showKey(const Block& block);
    float showBigTrap(ITEM_BUFF effect, const Block& block);
    float showTrap(ITEM_BUFF effect, const Block& block);
    float showMoveEnd(ITEM_BUFF effect, const Block& block);

    void beginPartyAttack(Monster* monster);
    void landPartyAttack(Monster* monster);
    void hitMonster(Monster* monster, const TrillionNumber& damage, bool critical = false);
    void continueMonster(Monster* monster, GameConstant::MonsterBattleStatus next, float wait);
    float moveMonster(Monster* monster);
    float hitParty(Monster* monster);
    void springCounterTrap(Monster* monster);
    float slayMonster(Monster* monster);
    void grantDrops();
    void finishMonster(Monster* monster);
    Vec2 worldPointOn(const Monster& monster, float heightShare) const;
    void showBanner(const char* textKey);

    TurnPhase endingPhase() const { return monsterAttacked_ ? TurnPhase::EndingAfterBlow : TurnPhase::Ending; }
    bool hadFight() const { return monsterAttacked_ || checkMonsterAllDead(); }
    bool isFloorCleared() const;
    bool isStageCleared() const { return isFloorCleared() && checkIsFinalFloor(); }
    void continueTurnEnd(TurnEndStep next, float wait = 0);
    void continueTurnStart(TurnStartStep next, float wait = 0);
    void beginTurnEnd();
    void judgeTurn();
    void refreshBehindShade();
    void openFloor();

    FloorTrack* floorStrip_ = nullptr;  ///< Hidden: the one that the player sees is the scene's.
    Sprite* turnShade_;
    Sprite* battleShade_;
    Node* inputBlocker_;

    Block* routeStart_ = nullptr;  ///< Null unless a route is being drawn.
    int fingerCell_ = Grid::noCell;
    bool touching_ = false;
    LongPress press_;

    std::vector<ITEM_BUFF> cellEffects_;  ///< Of the cell that the hero has just entered.
    std::deque<Monster*> swordTargets_;
    GameConstant::BattleStatus battleStatus_ = GameConstant::BATTLE_BEGIN;
    bool inBattle_ = false;
    bool turnEnding_ = false;
    bool partyAttacked_ = false;
    bool monsterAttacked_ = false;
    bool monsterDied_ = false;

    /// The party's, a frame ago. Comparing with the stored record would decipher it in every frame.
    TrillionNumber lastAttack_;
    bool shakeRequested_ = false;
    bool dropRequested_ = false;
    std::vector<GameConstant::BuffType> dropKinds_;
    Vec2 dropPosition_;

    std::function<void()> onNewFloor_;
    std::function<void()> onRouteReleased_;
    std::function<void(int)> onStepCost_;
    std::function<void(DamageData)> onDamage_;
    std::function<void(std::vector<Vec2>)> onTrap_;
    std::function<void(float)> onEndFade_;
    std::function<void(int)> onFloorClear_;
    std::function<void()> onStageClear_;
    std::function<void()> onGameOver_;
    std::function<void(Block*)> onInfoShow_;
    std::function<void(Block*)> onInfoRefresh_;
    std::function<void(bool)> onInfoHide_;
};

}  // namespace dunmarrow
