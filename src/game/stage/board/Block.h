/// One cell of the board: its ground, what it holds and its share of the drawn route.
///
/// The pictures of what it holds are children of the block's parent, so that they can overlap the row above. A block
/// must therefore be on the board before it is given anything. Its tag is its cell number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class Block : public Node {
public:
    /// How far above its cell's bottom edge an item lies.
    static constexpr Vec2 itemOffset{0, 12};

    static Block* create(int cell) { return make<Block>(cell); }
    explicit Block(int cell);

    /// Starts the endless bobbing of an icon that marks a bonus cell.
    static void bobBonusIcon(Node* icon);
    /// The field whose pictures the board shows.
    static int getmyFieldFromMap();

    /// The middle of the bottom edge, where figures stand.
    Vec2 getBlockPos() const;
    Size getBlockContainSize() const { return getContentSize(); }

    GameConstant::BlockEventType getBlockEventType() const { return eventType_; }
    GameConstant::BuffType getBuffType() const { return item_; }
    GameConstant::CharacterType getFellowType() const { return fellow_; }
    GameConstant::MonsterSizeType getMonsterSizeType() const { return monsterSize_; }
    int getmyRoadBlockID() const { return roadBlockId_; }
    bool isBlockAvailable() const { return eventType_ == GameConstant::BLOCK_EVENT_TYPE_NORMAL; }
    bool isMonsterBlock() const { return eventType_ == GameConstant::BLOCK_EVENT_TYPE_MONSTER; }
    bool isRoadBlock() const { return eventType_ == GameConstant::BLOCK_EVENT_TYPE_ROADBLOCK; }
    bool isBonusBlock() const;
    bool isBlockBlocked() const;

    void setBlockType(GameConstant::BlockEventType type);
    void setBlockType(GameConstant::BlockEventType type, int roadBlockId);
    void setBlockType(GameConstant::BlockEventType type, GameConstant::CharacterType fellow);
    void setBlockType(GameConstant::BlockEventType type, GameConstant::MonsterSizeType size);
    /// Under the king's bonus, coins become the next larger kind.
    void setBlockType(GameConstant::BlockEventType type, GameConstant::BuffType item,
                      GameConstant::CharacterType fellow);
    /// Stores the item as it is.
    void setBlockTypeCustiom(GameConstant::BlockEventType type, GameConstant::BuffType item,
                             GameConstant::CharacterType fellow);
    void generateRoadBlockID();
    /// The hero takes what the cell holds.
    void triggerEvent();
    /// Empties the cell.
    void refreshBlock();

    std::string getEventImagePath();
    Sprite* getMyEventImg() const { return eventImage_.get(); }
    const std::string& getMyEventImgPath() const { return eventFrame_; }
    void setMyEventImg(const std::string& frame);
    void setEventImgUnderHero(int heroZ);
    void HideItemImage();
    /// The upper part of a tall road block, or null.
    Sprite* getWithHegihtRoadBlock() const { return roadBlockTop_.get(); }
    void setBonusLayer(GameConstant::BonusLayer layer);
    void setBonusIconVisiable(bool visible);
    void showBlockShadow();
    void hideBlockShadow();

    /// Draws the way in or, once that is there and on the route's first cell, the way out.
    void drawPath(GameConstant::PanelPathDirection direction, bool fromRouteStart);
    void erasePath();
    void clearPath();
    const std::vector<GameConstant::PanelPathDirection>& getDirectionList() const { return directions_; }
    const std::vector<GameConstant::PanelPathDirection>& getMyDirectionList() const { return directions_; }
    GameConstant::PanelPathDirection getDirection() const;
    /// Whether the route being drawn has paid this cell's extra step.
    bool isStepCostPaid() const { return stepCostPaid_; }
    void setStepCostPaid(bool paid) { stepCostPaid_ = paid; }

    void inputShowInfoCallBack(std::function<void(int cell)> callback) { onShowInfo_ = std::move(callback); }
    void inputBlockTouchCallBack(std::function<void(int cell, TouchEvent)> callback) { onTouch_ = std::move(callback); }
    void showBlockInfo();
    void BlockTouchHandle(TouchEvent event);
    GameConstant::TouchRouteListType getTouchstatusType() const { return touchStatus_; }
    void setTouchstatusType(GameConstant::TouchRouteListType status) { touchStatus_ = status; }

private:
    static constexpr int noRoadBlock = -1;

    void addEvent();
    void forgetContent();
    void addBonusIcon(const char* frame, float height);
    void addRoadBlockTop();
    void removePictures();

    GameConstant::BlockEventType eventType_ = GameConstant::BLOCK_EVENT_TYPE_NORMAL;
    GameConstant::BuffType item_ = GameConstant::BUFF_TYPE_TOTAL;
    GameConstant::CharacterType fellow_ = GameConstant::CHARACTER_TYPE_TOTAL;
    GameConstant::MonsterSizeType monsterSize_ = GameConstant::MONSTER_SIZE_TYPE_TOTAL;
    int roadBlockId_ = noRoadBlock;
    bool stepCostPaid_ = false;
    GameConstant::TouchRouteListType touchStatus_ = GameConstant::TOUCH_ROUTE_NONE;

    Sprite* shadow_;
    std::string eventFrame_;
    Ref<Sprite> eventImage_;
    Ref<Sprite> roadBlockTop_;
    Ref<Sprite> bonusIcon_;
    std::vector<Node*> pathPieces_;
    std::vector<GameConstant::PanelPathDirection> directions_;

    std::function<void(int)> onShowInfo_;
    std::function<void(int, TouchEvent)> onTouch_;
};

}  // namespace dunmarrow
