/*
 * Draws one reward at random, stores it and passes it to the two callbacks, all within start.
 */
#include "game/stage/progress/waveClearRewardLayer.h"

#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

WaveClearBonusItem waveClearRewardLayer::randomItem() {
    WaveClearBonusItem item = randomPick(totalWaveClear);
    if (item.type == BUFF_TYPE_COFFIN_RANDOM_FELLOW) {
        const GameManager* game = GameManager::getInstance();
        // A coffin also needs its fellow, picked here so that a restart brings back the same one.
        item.character = randomPick(game->getUnlockFellow(game->getRandomRartiy(RARITY_OBJECT_FELLOW)));
    }
    return item;
}

void waveClearRewardLayer::start() {
    if (const auto drawn = drawnFloorReward.load()) {
        itemChooseOneFinish(*drawn);
    } else {
        randomItemAnimate();
    }
}

void waveClearRewardLayer::randomItemAnimate() {
    afterChooseTargetItem(randomItem());
}

void waveClearRewardLayer::afterChooseTargetItem(const WaveClearBonusItem& item) {
    drawnFloorReward.save(item);
    itemChooseOneFinish(item);
}

void waveClearRewardLayer::itemChooseOneFinish(const WaveClearBonusItem& item) {
    notify(onReward_, item);
    notify(onFinish_);
    // Cleared only after the callbacks, because until the reward has been handed on this record is
    // all that a restart can resume from.
    drawnFloorReward.clear();
    run(removeSelf());
}

}  // namespace dunmarrow
