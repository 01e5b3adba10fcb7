/// The balloon that tells what a held cell is.
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

class Block;
class Monster;

class BlockInfoLayer : public Layer {
public:
    static BlockInfoLayer* create() { return make<BlockInfoLayer>(); }
    BlockInfoLayer();

    void show();
    void hide(bool atOnce);
    bool checkIsShowing() const { return showing_; }
    /// Moves the balloon over the block and writes its texts.
    void updateInfoData(Block* block);

private:
    void placeOver(const Block& block, const Monster* monster);
    void describeItem(const Block& block);
    void describeBonus(const char* headingKey, const std::string& gift);
    void describeRoadBlock();
    void describeMonster(const Monster& monster);
    void addHeading(const std::string& text);
    void addBody(const std::string& text, float fontSize);
    float textWidth() const;
    Vec2 headingPosition() const;

    Sprite* frame_;
    bool showing_ = false;
};

}  // namespace dunmarrow
