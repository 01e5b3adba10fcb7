/// The chapters in the throne room: the opening, and the audiences at which the king hands out his next sure thing.
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

// Plays the throne room, the demon's room and the throne room again on one set of sprites. Both
// changes come after a fade to black that the script waits for, so the swap isn't seen. The last
// fade isn't waited for: it takes 0.5 s, the same time that is passed to leave.
Script StoryScene::storyOpening() {
    return {
        throneRoomRises(),
        act([this] { playKingBgm(); }),
        line(0),
        walkIn(soldierSprite_, kit_->soldier_WalkUpAnimate, soldierStanding, 1),
        wait(1),
        line(1),
        line(2),
        pose(kingSprite_, "story/opening/king_shock.png"),
        start(kingSprite_, jumpTo(0.3f, roomCenter(), 30, 1)),
        wait(1.8f),
        pose(kingSprite_, kingAtEase),
        line(3),
        musicFades(),
        fadeToBlack(0, 0.5f),

        demonAwakens(),
        line(4),
        line(5),
        line(6),
        line(7),
        line(8),
        musicFades(),
        fadeToBlack(0, 1.5f),

        act([this] { playKingBgm(); }),
        conceal(demonSprite_),
        act([this] { setupKingRoom(); }),
        wait(0.5f),
        line(9),
        walkIn(heroSprite_, kit_->hero_WalkUpAnimate, heroStanding, 1),
        wait(0.5f),
        line(10),
        line(11),
        keptLine(12),
        holdFor([this] { showAnswers(true); }),

        keptLine(18),
        keptLine(19),
        play(&StoryManager::PlayHero_leave, heroSprite_),
        musicFades(),
        start(fadeCover_, fadeIn(0.5f)),
        leave(0.5f),
    };
}

Script StoryScene::throneRoomRises() {
    const auto rise = [this] {
        const Vec2 way = mark(0, 0.3);
        showRoom(kingRoom);
        kingSprite_->setPosition(roomCenter());
        const std::array openingFadeList{background_, lowerMask_, kingSprite_};
        // Each sprite is set down by 0.3 of the screen's height and climbs the same way back: the
        // king starts at 0.3 and arrives at 0.6. He has to be placed before this loop, which reads
        // his position.
        for (Sprite* sprite : openingFadeList) {
            sprite->setPosition(sprite->getPosition() - way);
            sprite->setOpacity(0);
            sprite->run(spawn(fadeIn(1), moveBy(1, way)));
        }
    };
    return {conceal(upperMask_), act(rise), wait(1)};
}

// The blink takes 1.5 s and the seven frames of rebirth 1.4 s, hence the 2.9 s after which the
// idle loop takes over. That loop stops the demon's other actions, so these times have to change
// together. The wait of 3.4 s leaves 0.5 s of idling.
Script StoryScene::demonAwakens() {
    return {
        act([this] { playDemonBgm(); }),
        act([this] { showRoom(demonRoom); }),
        conceal(kingSprite_),
        conceal(soldierSprite_),
        pose(demonSprite_, "story/opening/demon_reborn_00.png"),
        put(demonSprite_, roomCenter() + Vec2{0, 20}),
        reveal(demonSprite_),
        fadeFromBlack(),
        wait(0.5f),
        start(demonSprite_, sequence(fadeIn(0), blink(1.5f, 5), kit_->demon_rebornAnimate)),
        demonIdlesAfter(2.9f),
        wait(3.4f),
    };
}

// walkIn doesn't hold, so the wait after it matches its 1.5 s. PlayHero_leave returns its own 2 s
// and needs no wait.
Script StoryScene::storyKing() {
    return {
        act([this] { setupKingRoom(); }),
        walkIn(heroSprite_, kit_->hero_WalkUpAnimate, heroStanding, 1.5f),
        wait(1.5f),
        line(0),
        line(1),
        line(2),
        sound("story_hero_get_Item_in_king"),
        play(&StoryManager::playHero_leaveRepeat, heroSprite_),
        wait(1),
        play(&StoryManager::PlayHero_leave, heroSprite_),
        keptLine(3),
        fadeToBlack(2, 1.5f),
        leave(),
    };
}

}  // namespace dunmarrow
