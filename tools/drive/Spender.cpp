#include "drive/Spender.h"

#include <algorithm>

#include "drive/Bot.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/shop/TradeRoomLayer.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

constexpr const char* boxButtons[] = {"bonus/btn_boxroom_open_off.png", "bonus/btn_boxroom_movie_off.png"};
constexpr const char* levelUpButton = "shop/btn_lvup.png";

const GameManager& game() {
    return *GameManager::getInstance();
}

/// Gives what the tap opens the time to appear. False when no such button would take it.
bool tapAndLook(Session& session, const std::string& picture) {
    const auto buttons = tappableButtons(picture);
    if (buttons.empty()) return false;
    session.tap(middleOf(*buttons.front()));
    session.wait(0.4);
    return true;
}

/// Takes the rows in view in turn.
void buyLevels(Session& session, bool (*isWanted)()) {
    for (std::size_t bought = 0; isWanted(); ++bought) {
        const auto buttons = tappableButtons(levelUpButton);
        if (buttons.empty()) return;
        session.tap(middleOf(*buttons[bought % buttons.size()]));
    }
}

bool hasStartedStage() {
    return game().getCurrentFloor() == 0;
}

bool freeDiamondsWait() {
    return SaveLoadManager::getInstance()->getVideoDiamondDiffTime() > SaveLoadManager::videoCoolDownSeconds;
}

bool affordsTreasure() {
    return game().getDiamon() >= TradeRoomLayer::diamondsPerBox;
}

bool affordsAttackLevel() {
    return !game().isAtkLevelMax(CHARACTER_TYPE_HERO) &&
           game().getUpgradeTicket() >= GameManager::getTicketCost(CHARACTER_TYPE_HERO);
}

/// One of those at the top of the list, which the bot does not scroll.
bool affordsSkill() {
    return std::ranges::any_of(
        std::array{HP_LIMITE_UP, EFFECT_ATK_UP, HERO_ATK_UP, FELLOW_ATK_UP},
        [](HeroSkill skill) { return game().canSkillLevelUp(skill) && !game().isSkillLevelMax(skill); });
}

/// Levels are lost with the run, so coins go into them only while a monster would survive a blow.
bool needsLevels() {
    return game().canLevelUp(CHARACTER_TYPE_HERO) &&
           std::ranges::any_of(PanelManager::getInstance()->getMonsterList(), [](const Ref<Monster>& monster) {
               return monster->getMonsterHP() > game().getSumAllTotalDamage();
           });
}

void claimRewards(Session& session) {
    while (tapAndLook(session, "quest/btn_reward_off.png")) {
        tapAndLook(session, "btn_yes_off.png");
    }
}

void takeFreeDiamonds(Session& session) {
    tapAndLook(session, "btn_3diamond_off.png");
}

void drawTreasure(Session& session) {
    tapAndLook(session, "shop/btn_gatcha_off.png");
    if (!tapAndLook(session, "trade/btn_trade10_off.png")) tapAndLook(session, "trade/btn_trade01_off.png");
}

void buyAttackLevels(Session& session) {
    tapAndLook(session, "shop/icon_char_00.png");
    const auto button = format("atk_UI/btn_upgrade_%02d_off.png", GameManager::getTicketCost(CHARACTER_TYPE_HERO));
    while (tapAndLook(session, button)) {
    }
}

/// Two runs in three begin at the earliest check point in sight, to gather a party on the way.
bool startFurtherBack(Session& session) {
    if (game().getMyCurrentScene() != SCENE_WORLD_MAP) return false;
    const auto signs = tappableButtons("select/select_checkpoint.png");
    if (signs.empty() || SaveLoadManager::getInstance()->getGameOverTime() % 3 == 0) return false;
    session.tap(middleOf(*signs.back()));
    return true;
}

/// A visit to a menu, which it leaves open for the plain bot to close.
struct Errand {
    bool (*isDue)();
    const char* barButton;
    void (*run)(Session&);
};

constexpr Errand errands[] = {
    {hasStartedStage, "btn_record_off.png", claimRewards},
    {freeDiamondsWait, "btn_shop_off.png", takeFreeDiamonds},
    {affordsTreasure, "btn_shop_off.png", drawTreasure},
    {affordsAttackLevel, "btn_party_off.png", buyAttackLevels},
    {needsLevels, "btn_party_off.png", [](Session& session) { buyLevels(session, needsLevels); }},
    {affordsSkill, "btn_skill_off.png", [](Session& session) { buyLevels(session, affordsSkill); }},
};

}  // namespace

void Spender::operator()(Session& session) {
    if (Button* box = firstTappable(boxButtons)) return session.tap(middleOf(*box));
    if (!startFurtherBack(session) && !runNextErrand(session)) makeMove(session);
}

bool Spender::runNextErrand(Session& session) {
    if (!boardAwaitsRoute() || CurrentGameManager::getInstance()->checkInTutorial()) return false;

    const std::array floor{SaveLoadManager::getInstance()->getGameOverTime(), game().getCurrentStage(),
                           game().getCurrentFloor()};
    if (std::exchange(floor_, floor) != floor) nextErrand_ = 0;

    while (nextErrand_ < std::size(errands)) {
        const Errand& errand = errands[nextErrand_++];
        if (!errand.isDue() || !tapAndLook(session, errand.barButton)) continue;
        errand.run(session);
        return true;
    }
    return false;
}

}  // namespace dunmarrow::drive
