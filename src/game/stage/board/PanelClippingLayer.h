/// The spotlight on a route being drawn: it dims everything but the route's cells and what stands on them, and
/// outlines the route's end.
#pragma once

#include <functional>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class Block;
class Monster;

class PanelClippingLayer : public Layer {
public:
    using StepsLeftCallback = std::function<void(Vec2 worldPoint, int stepsLeft, bool routeStart)>;

    static PanelClippingLayer* create() { return make<PanelClippingLayer>(); }
    PanelClippingLayer();

    static std::vector<Vec2> getMonsterSizeRect(GameConstant::MonsterSizeType size);

    void show();
    void hide(bool atOnce);
    void addFingerBlock(Block* block);
    void removeLastFingerBlock();
    void clearFingerBlock();

    void inputTouchBlockCallBack(StepsLeftCallback callback) { onStepsLeft_ = std::move(callback); }
    /// Reports the steps left, with the point above the block or above the monster on it.
    void updateWalkRemainUI(Block* block, int stepsLeft, bool routeStart);

private:
    /// A lit cell, with the masks and icons that were added for it.
    struct LitCell {
        Ref<Block> block;
        std::vector<Node*> shapes;
    };

    Sprite* addMask(LitCell& cell, const std::string& frame, Vec2 anchor, Vec2 position);
    Sprite* maskItem(LitCell& cell);
    void maskMonster(LitCell& cell, const Monster& monster);
    void liftBonusIcon(LitCell& cell, const char* frame, float height);
    void outlineLastCell();

    Node* stencil_;
    ClippingNode* clipping_;
    DrawNode* outline_;
    Node* icons_;
    Sprite* dimming_;
    std::vector<LitCell> litCells_;
    bool showing_ = false;
    StepsLeftCallback onStepsLeft_;
};

}  // namespace dunmarrow
