/*
 * Plays the game by looking at what is shown and tapping or dragging through a `Session`.
 * `playUntil` drives everything: it alternates one move with a short wait, asks `done` before each
 * move, and compares a snapshot of the game's state after it to tell a stuck game from a slow one.
 * `makeMove` picks the action from the buttons, the board and the current scene, and
 * `playThroughStage` supplies the condition that ends the play.
 */
#include "drive/Bot.h"

#include <algorithm>
#include <tuple>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "drive/board/TutorialPlay.h"
#include "framework/Game.h"
#include "game/stage/progress/ProcessBarLayer.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

constexpr double glanceSeconds = 0.25;
constexpr const char* okButton = "select/result/btn_ok_off.png";
constexpr const char* nextStageSign = "select/select_next.png";
constexpr const char* checkPointSign = "select/select_checkpoint.png";

/// The buttons that lead on, the most pressing first. Of several alike the topmost is taken.
constexpr const char* onwardButtons[] = {
    "Platform/btn_yes_off.png",
    okButton,
    "btn_yes_off.png",
    "result/btn_choose_get_off.png",
    "bonus/btn_bunny_yes_off.png",
    "bonus/btn_close_box_off.png",
    "bonus/btn_close_next_off.png",
    "title/btn_start_off.png",
    nextStageSign,
    checkPointSign,
    "btn_keep_off.png",
    "btn_close_off.png",
};

TotalGameScene currentScene() {
    return GameManager::getInstance()->getMyCurrentScene();
}

bool canTap(const char* picture) {
    return !tappableButtons(picture).empty();
}

/// Drags the map towards its signs when they have all been scrolled out of sight.
void lookForSign(Session& session) {
    // Signs are gathered even when they lie off the screen, since their heights tell which way to
    // drag. With no sign at all, or with one in sight, the map is left alone.
    std::vector<float> heights;
    forEachShownNode([&heights](const Node& node) {
        const auto* button = dynamic_cast<const Button*>(&node);
        if (button && (button->getNormalName() == nextStageSign || button->getNormalName() == checkPointSign)) {
            heights.push_back(middleOf(*button).y);
        }
    });
    const auto isInSight = [](float y) { return y > 0 && y < Game::SCREEN_SIZE.y; };
    if (heights.empty() || std::ranges::any_of(heights, isInSight)) return;

    session.press(Game::SCREEN_CENTER);
    // The first sign found decides the direction. None is in sight here, so a positive height
    // means at or past `SCREEN_SIZE.y`, and dragging down to a tenth of the height brings it
    // nearer; one at 0 or less is fetched by dragging to nine tenths.
    session.move({Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.y * (heights.front() > 0 ? 0.1f : 0.9f)});
    session.wait(glanceSeconds);
    session.release();
}

// The saved maximum stage must have reached `stage`, and the game must also be waiting for a tap.
// In the story scene just the OK button counts, elsewhere either of the map's signs.
bool restsAfter(int stage) {
    if (SaveLoadManager::getInstance()->loadMaxStage() < stage) return false;
    return currentScene() == SCENE_STORY ? canTap(okButton) : canTap(nextStageSign) || canTap(checkPointSign);
}

/// Changes whenever the game gets anywhere.
auto progress() {
    const GameManager* game = GameManager::getInstance();
    return std::tuple(currentScene(), game->getCurrentStage(), game->getCurrentFloor(),
                      SaveLoadManager::getInstance()->getTotalAtkCount(), game->getGameOverRebornCount(),
                      PlayerRankManager::getInstance()->getmyRank());
}

// Runs the three looking commands first, so that the session's output shows where the game stood
// when it got stuck.
[[noreturn]] void giveUp(Session& session) {
    for (const char* look : {"scene", "texts", "buttons"}) {
        session.run(look);
    }
    throw Failure("nothing advances");
}

/// Stage 0 is the tutorial.
}  // namespace

void makeMove(Session& session) {
    if (Button* onward = firstTappable(onwardButtons)) return session.tap(middleOf(*onward));
    if (playBoardTurn(session)) return;
    if (currentScene() == SCENE_WORLD_MAP) lookForSign(session);
    if (currentScene() == SCENE_TUTORIAL) followTutorial(session);
    // The scene is asked for afresh in each of these tests, because the step before may have
    // changed it.
    if (currentScene() == SCENE_STORY || findShown<ProcessBarLayer>()) session.tap(Game::SCREEN_CENTER);
}

void playUntil(Session& session, const std::function<bool()>& done, const std::function<void(Session&)>& move) {
    auto reached = progress();
    for (double stalled = 0; !done(); stalled += glanceSeconds) {
        // Only the waits between moves are counted, not the steps a move takes itself. At 0.25
        // seconds a glance and a patience of 120, the bot gives up after 480 moves in a row that
        // follow the last change.
        if (stalled > Session::patience) giveUp(session);
        move(session);
        session.wait(glanceSeconds);
        // The exchange stores the new snapshot and yields the old one. Any difference counts as
        // progress, even a return to an earlier state.
        if (const auto now = progress(); std::exchange(reached, now) != now) stalled = 0;
    }
}

void playThroughStage(Session& session, int stageNumber) {
    playUntil(session, [=] { return restsAfter(stageNumber); });
}

}  // namespace dunmarrow::drive
