/// The game's state as the title scene leaves it, without a board on the screen.
#pragma once

#include <ostream>

#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"
#include "support/GameTest.h"

namespace dunmarrow {

using namespace GameConstant;

inline void PrintTo(const TrillionNumber& number, std::ostream* out) {
    *out << number.toString();
}

class StateTest : public SceneTest {
protected:
    StateTest() { reload(); }

    /// Reads everything from the store again, as a new process would.
    void reload() {
        game.setMyCurrentScene(SCENE_TITLE);
        run.init();
        quests.init();
        achievements.init();
        saves.loadGameData();
    }

    /// Stores a small board on the first floor of a stage of six rows.
    void storeBoard(int stageNumber) {
        RunSnapshot board{.heroLocation = 3, .monsterSpawnCount = 1, .fellows = {CHARACTER_TYPE_KNIGHT}};
        for (int cell = 0; cell < 6 * boardColumns; ++cell) {
            board.blocks.push_back({cell, BLOCK_EVENT_TYPE_NORMAL, BUFF_TYPE_TOTAL, CHARACTER_TYPE_TOTAL, -1});
        }
        board.blocks[9] = {9, BLOCK_EVENT_TYPE_BUFF, BUFF_TYPE_HEART, CHARACTER_TYPE_TOTAL, -1};
        board.monsters = {
            {22, MONSTER_SIZE_TYPE_SMALL, PLANT, 2, 0, "5", "8", "back.png", "body.png", "a.png", "b.png"}};
        board.save();
        game.setCurrentStage(stageNumber - 1);
        game.setCurrentFloor(1);
        run.rememberInCurrentGame();
        saves.saveGameData();
    }

    void recruit(CharacterType type, int count = 1) {
        while (count-- > 0) {
            party.addFellow(type);
        }
    }

    GameManager& game = *GameManager::getInstance();
    SaveLoadManager& saves = *SaveLoadManager::getInstance();
    CurrentGameManager& run = *CurrentGameManager::getInstance();
    QuestManager& quests = *QuestManager::getInstance();
    AchievementManager& achievements = *AchievementManager::getInstance();
    PanelManager& party = *PanelManager::getInstance();
};

}  // namespace dunmarrow
