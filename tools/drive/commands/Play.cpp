/// The commands that set the bot playing.
#include <ostream>

#include "drive/Bot.h"
#include "drive/Session.h"
#include "drive/Spender.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow::drive {
namespace {

/// Stage 0 is the tutorial.
void play(Session& session, const Arguments& arguments) {
    const int stage = toInteger(arguments[0]);
    // The bound is inclusive: `stageCount` itself is played, and one more is refused before the
    // bot makes a move.
    if (stage > stageCount) throw Failure("there is no such stage");
    playThroughStage(session, stage);
}

// Sets no time limit of its own, unlike `play until` and `play to-turn`, which give up after
// `Session::patience`.
void playToStory(Session& session, const Arguments&) {
    playUntil(session, [] { return GameManager::getInstance()->getMyCurrentScene() == GameConstant::SCENE_STORY; });
}

void career(Session& session, const Arguments& arguments) {
    // A moment on the host's clock, not a length: 600 seconds begun at 40 end once the clock reads
    // 640.
    const double end = session.host().secondsPassed() + toSeconds(arguments[0]);
    playUntil(
        session, [&] { return session.host().secondsPassed() >= end; }, Spender());

    // Read only after the bot has stopped, so the figures are those at the end. A failure thrown
    // out of `playUntil` leaves the line unprinted.
    const SaveLoadManager* saves = SaveLoadManager::getInstance();
    const GameManager* game = GameManager::getInstance();
    session.out() << "best stage " << saves->loadMaxStage() << ", runs lost " << saves->getGameOverTime() << ", rank "
                  << PlayerRankManager::getInstance()->getmyRank() << ", skills " << game->getSortMaxSkillTypeCount()
                  << ", treasures " << game->getUnlockGachaCount() << '\n';
}

const CommandFamily bot{
    {"play", "N", When::AfterLaunch, play},
    {"play to-story", "", When::AfterLaunch, playToStory},
    {"career", "SECONDS", When::AfterLaunch, career},
};

}  // namespace
}  // namespace dunmarrow::drive
