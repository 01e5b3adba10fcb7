/// The bot: it plays on from wherever the game is, with nothing but its finger.
#include <tuple>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "drive/board/TutorialPlay.h"
#include "framework/Game.h"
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
};

TotalGameScene currentScene() {
    return GameManager::getInstance()->getMyCurrentScene();
}

bool canTap(const char* picture) {
    return !tappableButtons(picture).empty();
}

bool tapOnwardButton(Session& session) {
    for (const char* picture : onwardButtons) {
        const auto buttons = tappableButtons(picture);
        if (buttons.empty()) continue;
        session.tap(middleOf(*buttons.front()));
        return true;
    }
    return false;
}

void makeMove(Session& session) {
    if (tapOnwardButton(session) || playBoardTurn(session)) return;
    if (currentScene() == SCENE_TUTORIAL) followTutorial(session);
    if (currentScene() == SCENE_STORY) session.tap(Game::SCREEN_CENTER);
}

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

[[noreturn]] void giveUp(Session& session) {
    for (const char* look : {"scene", "texts", "buttons"}) {
        session.run(look);
    }
    throw Failure("nothing advances");
}

/// Stage 0 is the tutorial.
void play(Session& session, const Arguments& arguments) {
    const int stage = toInteger(arguments[0], 0);
    if (stage > stageCount) throw Failure("there is no such stage");

    auto reached = progress();
    for (double stalled = 0; !restsAfter(stage); stalled += glanceSeconds) {
        if (stalled > Session::patience) giveUp(session);
        makeMove(session);
        session.wait(glanceSeconds);
        if (std::exchange(reached, progress()) != progress()) stalled = 0;
    }
}

const CommandFamily bot{{"play", "N", When::AfterLaunch, play}};

}  // namespace
}  // namespace dunmarrow::drive
