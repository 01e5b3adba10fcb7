/// One monster on the board: its strength, its footprint, its gauge and its animations. An animation that takes time
/// returns its length in seconds.
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"
#include "game/stage/rules/Grid.h"
#include "game/stage/rules/MonsterStats.h"

namespace dunmarrow {

class Character;
class GameManager;
class MonsterManager;
class PanelManager;
struct CurrentMonsterData;

class Monster : public Node {
public:
    /// Sprite frame names.
    struct myMonsterImg {
        std::string background;
        std::string picture;
        std::string gauge;
        std::string bar;

        bool operator==(const myMonsterImg&) const = default;
    };

    /// Where the picture stands on its background.
    static constexpr Vec2 footOffset{0, 20};

    /// A new monster for the present stage and floor.
    static Monster* create();
    /// A saved or a scripted monster.
    static Monster* createCustom(const CurrentMonsterData& record);
    /// Whether a stored record has hit points and pictures that a monster can have.
    static bool isSound(const CurrentMonsterData& record);
    Monster();

    // ---- State and rules (Monster.cpp)

    /// Turns a dead monster into a new one.
    void reborn();
    /// True from creation or rebirth until it has its place on a generated board.
    bool isFirstBorn() const { return newborn_; }
    void born() { newborn_ = false; }
    bool isBoss() const { return boss_; }
    bool isDead() const { return dead_; }
    void setIsDead(bool dead) { dead_ = dead; }
    GameConstant::MonsterType getMonsterType() const { return type_; }
    GameConstant::MonsterSizeType getMonsterSizeType() const { return sizeType_; }
    GameConstant::MonsterType generateNewType() const;
    static GameConstant::MonsterSizeType generateNewSizeType();

    /// The anchor: the footprint's bottom-left cell.
    int getLocation() const { return anchor_; }
    void setLocation(int anchor) { anchor_ = anchor; }
    const std::vector<int>& getMyBlockList() const { return footprint_; }
    void setMyBlockList(std::vector<int> cells) { footprint_ = std::move(cells); }
    void removeMyBlockList() { footprint_.clear(); }
    bool covers(int cell) const;

    TrillionNumber calMonsterHP() const;
    const TrillionNumber& getMonsterHP() const { return hitPoints_; }
    const TrillionNumber& getMonsterMaxHP() const { return maxHitPoints_; }
    void setHP(const TrillionNumber& hitPoints, const TrillionNumber& maximum);
    /// Returns whether it is dead now.
    bool damage(const TrillionNumber& amount);
    bool canRegenerate() const { return regenerations_ > 0; }
    int getRegenerateCount() const { return regenerations_; }
    void setRegenerate(int count);
    void regenerate();

    int calMonsterAttk() const;
    /// The hearts that its hit costs.
    int getAttkPower() const;

    // The count-down: turns until it attacks.
    int calMyAttkCD() const;
    int getAttkCD() const { return countDown_; }
    void setAttkCD(int turns);
    void addAttkCD(int turns);
    void resetAttkCD();
    /// Counts one turn down, and returns whether the attack is due.
    bool playIdle();

    GameConstant::MonsterBattleStatus getMonsterBattleStatus() const { return status_; }
    void setMonsterBattleStatus(GameConstant::MonsterBattleStatus status);

    // ---- Pictures and gauge (MonsterLooks.cpp)

    /// The part of a frame name that tells the size: "s", "m" or "boss".
    static const char* getMonsterSizeText(GameConstant::MonsterSizeType size);
    /// A picture with the background and the gauge that go with its size.
    static myMonsterImg picturesFor(GameConstant::MonsterSizeType size, std::string picture);
    /// Snake heads stand on a small monster's background, stretched by this in height.
    static float backgroundStretch(GameConstant::MonsterSizeType size);
    static Vec2 calEffectScale() { return {1, 1}; }

    const myMonsterImg& getImg() const { return pictures_; }
    Size getMonsterContainsize() const;
    /// Takes over the display that the board has built. It is no child, so that it can stay above the party.
    void setHpLabel(Node* container, Label* caption, AtlasLabel* digits, Sprite* gauge, ProgressTimer* bar);
    /// Sets the bar to the present hit points at once.
    void updateHpLabel();
    void updateLabelPoistion();
    void updateImg() { setMonsterImg(pictures_); }
    void updateMonsterImg();
    void removeLabel();
    /// Hides the count-down in the tutorial steps that come before it is explained.
    void setTutorialMode(int step);
    /// Goes behind the party that the given figure leads.
    void handleMonsterZOrder(const Node* leader);

    // ---- Animations (MonsterAnimations.cpp)

    float playAttk();
    float playHurt();
    /// The attacks of the party, whose first member is the hero.
    float playBattle(const std::vector<Character*>& party);
    float playCharAttk(int index, const std::vector<Character*>& party);
    static void playCharAtkSound(GameConstant::CharacterType type);
    float playHurtEquipSword();
    float playEscape(int anchor);
    void playVictory();
    float playDead();
    float playRegenerate();
    float playReborn(int anchor);
    void playHpDown(const TrillionNumber& amount);
    void play_CD_Animate();

private:
    void setup();
    void setupCustom(const CurrentMonsterData& record);
    MonsterStats stats() const;

    std::string findOrRandomMonsterImage(GameConstant::MonsterType type) const;
    myMonsterImg generateMonsterImg(GameConstant::MonsterType type);
    void setMonsterImg(myMonsterImg pictures);
    float healthPercent(const TrillionNumber& hitPoints) const;
    void placeGauge(Vec2 foot);
    void placeCountDown(Vec2 foot);
    void showCountDown(bool visible);
    std::vector<Node*> shownDisplayParts() const;

    void popInCountDown();
    void flicker();
    Sprite* addAttackEffect(GameConstant::CharacterType type);

    GameManager* game_;
    PanelManager* panels_;
    MonsterManager* rules_;

    GameConstant::MonsterType type_ = GameConstant::HUMAN;
    GameConstant::MonsterSizeType sizeType_ = GameConstant::MONSTER_SIZE_TYPE_SMALL;
    bool boss_ = false;
    bool dead_ = false;
    bool newborn_ = true;
    bool tutorialMode_ = false;
    int anchor_ = Grid::noCell;
    std::vector<int> footprint_;

    TrillionNumber maxHitPoints_;
    TrillionNumber hitPoints_;
    int regenerations_ = 0;
    int attack_ = 0;
    int countDown_ = 0;
    int fullCountDown_ = 0;
    GameConstant::MonsterBattleStatus status_ = GameConstant::MONSTER_BATTLE_BEGIN;
    std::vector<GameConstant::MonsterBattleStatus> statusHistory_;  ///< The steps of this turn.

    myMonsterImg pictures_;
    Sprite* background_ = nullptr;
    Sprite* picture_ = nullptr;
    Ref<Node> display_;  ///< Holds the four nodes below.
    Label* caption_ = nullptr;
    AtlasLabel* digits_ = nullptr;
    Sprite* gauge_ = nullptr;
    ProgressTimer* bar_ = nullptr;
};

}  // namespace dunmarrow
