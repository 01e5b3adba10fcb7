/// Prepared saves. They are written key by key, since the game's managers must not wake before the launch.
#include <algorithm>

#include "drive/Session.h"
#include "engine/services/Store.h"
#include "game/state/GameManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

void storeGraduate() {
    store().setInt("KEY_USER_CONSENT", 1);
    stored::save("IS_OP_FINISHED_KEY", true);
    stored::save("IS_IN_TUTORAIL", false);
    stored::save("USER_NOTIFICATION_KEY", true);
    stored::save("USER_CURRENT_STAGE_KEY", 0);
}

/// Its party fells the last boss with one blow. Most of the collection is left to be found, so that rewards still vary.
void storeChampion() {
    constexpr int fellowsPerClass = 12;

    storeGraduate();
    for (const HERO_DATA& hero : totalHero) {
        stored::save(stored::key("GAME_HERO_LEVEL_KEY", GAME_HERO_NAME_KEY[hero.type]), hero.maxLevel);
        stored::save(stored::key("GAME_HERO_ATK_LEVEL_KEY", GAME_HERO_NAME_KEY[hero.type]), hero.maxAtkLevel);
    }
    for (CharacterType type : {CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_KNIGHT}) {
        stored::save(stored::key("GAME_FELLOW_TYPE_COUNT_KEY", GAME_HERO_NAME_KEY[type]), fellowsPerClass);
    }
    for (const SKILL_DATA& skill : totalSkill) {
        stored::save(stored::key("USER_SKILL_KEY", USER_SKILL_NAME_KEY[skill.id]), skill.maxLevel);
    }
    const auto maximise = [](HeroGacha item) {
        stored::save(stored::key("USER_GACHA_KEY", USER_GACHA_NAME_KEY[item]), totalGacha[item].maxCount);
    };
    maximise(GACHA_GET_FORTIFIED_SWORD);
    maximise(GACHA_TRAP_AVOID_BONUS);
    for (HeroEquip kind : {HALF_BROKEN_HEART, SPEED_SHOES, HERO_COURAGE, EQUIP_MASTER, FORCE, THICK_ARMOR}) {
        stored::save(stored::key("USER_EQUIP_KEY", USER_EQUIP_NAME_KEY[kind]), totalEquip[kind].maxCount);
        if (const HeroGacha partner = GameManager::equipToGacha(kind); partner != GACHA_TOTAL) maximise(partner);
    }
    stored::save("GAME_HEART_KEY", GameManager::maxHearts);
    stored::save("GAME_ITEM_BUFF_ATTACK_KEY", GameManager::maxAtkItems);
}

/// A rich champion who lacks only the last level of every treasure, so that all texts show, with long figures.
void storeCollector() {
    storeChampion();
    for (HeroGacha item : each(GACHA_TOTAL)) {
        stored::save(stored::key("USER_GACHA_KEY", USER_GACHA_NAME_KEY[item]),
                     std::max(1, totalGacha[item].maxCount - 1));
    }
    for (const EQUIP_DATA& kind : totalEquip) {
        stored::save(stored::key("USER_EQUIP_KEY", USER_EQUIP_NAME_KEY[kind.id]), kind.maxCount);
    }
    for (const char* purse : {"GAME_DIAMON_KEY", "GAME_TICKET_KEY"}) {
        stored::save(purse, 9876);
    }
    stored::save("GAME_COIN_KEY", TrillionNumber(987'654'321'000));
}

void profile(Session&, const Arguments& arguments) {
    const std::string& name = arguments[0];
    if (name == "graduate") return storeGraduate();
    if (name == "champion") return storeChampion();
    if (name == "collector") return storeCollector();
    throw Failure("there is no profile " + name + ", only graduate, champion and collector");
}

const CommandFamily profiles{{"profile", "NAME", When::BeforeLaunch, profile}};

}  // namespace
}  // namespace dunmarrow::drive
