/*
 * Checks the player's collection and purse: prices, levels, damage, shop values, draws and
 * notices. The tests set the state directly through the game manager, call one operation and
 * compare exact numbers, which pins the formulas to worked cases. Where a result has to outlast
 * the session, reload() comes between the change and the check.
 */
#include <map>

#include "game/stage/rules/MonsterStats.h"
#include "game/state/LogManager.h"
#include "game/state/StateTest.h"

namespace dunmarrow {
namespace {

using Collection = StateTest;
constexpr CharacterType hero = CHARACTER_TYPE_HERO;

TEST_F(Collection, HeroLevelsCostCoinsAndRaiseTheAttack) {
    // The first level costs 20 (70 to 50) and the second 40 (50 to 10), so the third is refused
    // with 10 coins left. The attack grows by 3 a level: 4, 7, 10.
    game.setCoin(70);
    EXPECT_EQ(game.getHeroTotalAtk(hero), 4);
    ASSERT_TRUE(game.levelUp(hero, false));
    EXPECT_EQ(game.getCoin(), 50);
    EXPECT_EQ(game.getHeroTotalAtk(hero), 7);
    ASSERT_TRUE(game.levelUp(hero, false));
    EXPECT_FALSE(game.levelUp(hero, false));

    reload();
    EXPECT_EQ(game.getCoin(), 10);
    EXPECT_EQ(game.getHeroTotalAtk(hero), 10);
    EXPECT_EQ(game.getUpgradePrice(CHARACTER_TYPE_WARRIOR), 25);
}

TEST_F(Collection, SkillPricesAreExact) {
    // The prices fit 900 × level³ + 300: level 2 gives 7200 + 300 = 7500. Level 900 needs more
    // than 32 bits, and a float would lose the final 300.
    const std::pair<int, long long> prices[]{{0, 300}, {1, 1200}, {2, 7500}, {900, 656'100'000'300}};
    for (const auto& [level, price] : prices) {
        game.setSkill(HERO_ATK_UP, level);
        // One coin more than the price must be left as exactly 1, which exposes a price that is
        // off by even a single coin.
        game.setCoin(price + 1);
        EXPECT_TRUE(game.skillLevelUp(HERO_ATK_UP, false));
        EXPECT_EQ(game.getCoin(), 1) << "at level " << level;
    }
    // The first slot costs 10 diamonds, 29 to 19, and the 19 left do not buy the second.
    game.setDiamond(29);
    EXPECT_TRUE(game.skillLevelUp(KEY_SLOT_UP, false));
    EXPECT_FALSE(game.skillLevelUp(KEY_SLOT_UP, false));
    EXPECT_EQ(game.getDiamon(), 19);
    EXPECT_EQ(game.addTreasureKey(5), 3);
}

TEST_F(Collection, NothingIsPaidForALevelBeyondTheMaximum) {
    // Enough that a refusal cannot be put down to a lack of coins.
    constexpr long long riches = 1'000'000'000'000'000;
    game.setCoin(riches);
    game.setUpgradeTicket(9);
    game.setLevel(hero, totalHero[hero].maxLevel);
    game.setAtkLevel(hero, totalHero[hero].maxAtkLevel);
    game.setSkill(GET_COIN_UP, totalSkill[GET_COIN_UP].maxLevel);

    EXPECT_FALSE(game.levelUp(hero, false));
    EXPECT_FALSE(game.atkLevelUp(hero));
    EXPECT_FALSE(game.skillLevelUp(GET_COIN_UP, false));
    // A refused upgrade must not have taken its payment before finding the maximum.
    EXPECT_EQ(game.getCoin(), riches);
    EXPECT_EQ(game.getUpgradeTicket(), 9);
}

TEST_F(Collection, ThePartysDamageAddsUpItsParts) {
    recruit(CHARACTER_TYPE_WARRIOR);
    recruit(CHARACTER_TYPE_KNIGHT);
    game.setTotalAtkItem(5);
    EXPECT_EQ(game.getSumAllTotalDamage(), 47);

    recruit(CHARACTER_TYPE_SAMURAI, 2);
    game.setAtkLevel(CHARACTER_TYPE_SAMURAI, 3);
    game.setSkill(FELLOW_ATK_UP, 4);
    game.setGachaCount(GACHA_GET_FORTIFIED_SWORD, 1);
    game.setEquipCount(POLISHING_STONE, 2);
    game.setEquipCount(FORCE, 25);
    game.setEquipCount(BACKWATER_SWORD, 5);
    game.setHeart(2);
    const AttackParts parts = game.getAttackParts(CHARACTER_TYPE_SAMURAI);
    EXPECT_EQ(parts.base, 24);
    EXPECT_EQ(parts.upgrade, 42);
    EXPECT_EQ(parts.addition, 18);
    EXPECT_EQ(parts.sword, 16);
    EXPECT_EQ(parts.buff, 50);
    EXPECT_EQ(parts.special, 25);
    // The total is the plain sum of the parts: 24 + 42 + 18 + 16 + 50 + 25 = 175.
    EXPECT_EQ(parts.total, 175);
}

TEST_F(Collection, GachaItemsStrengthenTheirEquipment) {
    struct Case {
        HeroEquip kind;
        int pieces;
        int partners;
        const char* shown;
    };
    // The first two rows differ only in partners: five of them lift one frog from 30% to 45%, 3
    // points each. A single partner more takes the fifth FINANCE from 10 to 11.
    const Case cases[]{{COIN_FROG, 1, 0, "30%"},        {COIN_FROG, 1, 5, "45%"},
                       {FINANCE, 5, 1, "10"},           {FINANCE, 5, 2, "11"},
                       {HERO_COURAGE, 10, 10, "7.5%"},  {CURSE_WALLET, 1, 3, "2.3"},
                       {BANDITRY_MAP, 7, 1, "1"},       {MONSTER_HP_DOWN_BOOK, 10, 10, "30%"},
                       {SWORD, 99, 99, "9999"},         {HAPPY_BOOTS, 1, 3, "24"},
                       {BACKWATER_SWORD, 15, 5, "105%"}};
    game.setTotalWalkRoute(14);
    // The cases share one game, and each overwrites the counts of its own kind and partner.
    for (const Case& c : cases) {
        game.setEquipCount(c.kind, c.pieces);
        game.setGachaCount(GameManager::equipToGacha(c.kind), c.partners);
        EXPECT_EQ(game.getMyShopValue(c.kind, SHOP_TYPE_EQUIP), c.shown) << USER_EQUIP_NAME_KEY[c.kind];
    }
    // The half is dropped here although 7.5% above keeps its own, and a zero is shown without a
    // decimal.
    EXPECT_EQ(LogManager::decimalString(12.5f, 1), "12%");
    EXPECT_EQ(LogManager::decimalString(0, 1), "0%");
}

TEST_F(Collection, CoinsScaleWithTheStageAndLossesStopAtZero) {
    game.setCurrentStage(11);
    // At this stage a loss of 15 is scaled by 6 to 90, and a gain of 15 by 12 to 180.
    EXPECT_EQ(game.calDeductCoint(15), 90);
    game.addCoinWithBuff(15);
    EXPECT_EQ(game.getCoin(), 180);

    game.setSkill(GET_COIN_UP, 10);
    game.setKingBonus(true);
    // Skill and bonus together triple the 180 to 540. This only calculates, so the purse still
    // holds 180 for the loss below.
    EXPECT_EQ(game.calAddCoint(15), 540);

    // The return value is what was really taken, not what was asked for.
    EXPECT_EQ(game.deductCoinWithBuff(1500, true), 180);
    EXPECT_EQ(game.getCoin(), 0);
    EXPECT_EQ(game.getMaxCoinGetInOneTurn(), 0);
}

TEST_F(Collection, OnlyWhatIsUnlockedAndNotFullCanBeDrawn) {
    game.setGachaCount(GACHA_DARK_KNIGHT, 1);
    std::map<GameRarity, int> drawn;
    for (int i = 0; i < 5000; ++i) {
        ++drawn[game.getRandomRartiy(RARITY_OBJECT_FELLOW)];
    }
    // Counts the rarities that came up at all. It has to precede the lookup below, because
    // operator[] would insert a missing rarity.
    EXPECT_EQ(drawn.size(), 2u);
    // 400 of 5000 is 8%. The standard deviation is about 19, so a margin of 60 is wider than three
    // of them.
    EXPECT_NEAR(drawn[RARITY_RARE], 400, 60);
    EXPECT_EQ(game.getUnlockFellow(RARITY_RARE), std::vector{CHARACTER_TYPE_DARK_KNIGHT});

    EXPECT_TRUE(game.getRarityEquipList(RARITY_RARE).empty());
    game.addGacha(GACHA_UNLOCK_SHIELD_BOOK);
    EXPECT_EQ(game.getRarityEquipList(RARITY_RARE).at(0).id, SHIELD_BOOK);
    EXPECT_TRUE(game.addEquip(SHIELD_BOOK));
    // One book fills its slot, so the second is refused and the rarity has nothing left to draw.
    EXPECT_FALSE(game.addEquip(SHIELD_BOOK));
    EXPECT_TRUE(game.getRarityEquipList(RARITY_RARE).empty());
}

TEST_F(Collection, ACallbackEndsWithItsOwnerButNotWithThePreviousOne) {
    int badges = 0;
    Node* leaving = show(make<Node>());
    Node* arriving = show(make<Node>());
    game.inputFooterNoticeCallback([](ShopType) { FAIL(); }, leaving);
    game.inputFooterNoticeCallback([&](ShopType) { ++badges; }, arriving);
    game.setMyCurrentScene(SCENE_GAME);

    // The first owner goes after the second has registered. Its departure must not clear the
    // callback that has since taken its place.
    leaving->removeFromParent();
    session.step();
    game.addEquip(SPEED_SHOES);
    game.addEquip(SPEED_SHOES);
    // The first shoes give a notice and the second give none.
    EXPECT_EQ(badges, 1);

    arriving->removeFromParent();
    session.step();
    game.addEquip(COIN_FROG);
    EXPECT_EQ(badges, 1);
    // The scene id says that a stage runs, and none does.
    game.addFixCoin(5);
}

TEST_F(Collection, TheChampionFellsTheLastBossWithOneBlow) {
    drive("profile champion");
    reload();
    // Recruits the fellows according to what the loaded profile has stored for them.
    for (CharacterType type : each(CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_TOTAL)) {
        recruit(type, saves.loadDataFellow(type));
    }
    EXPECT_EQ(game.getHeart(), GameManager::maxHearts);
    // The hardest case in the tables: last stage, its top floor, great boss.
    const MonsterStats boss{.stage = stageCount, .floor = totalMap.back().floors, .greatBoss = true};
    EXPECT_GT(game.getSumAllTotalDamage(), boss.hitPoints());
}

}  // namespace
}  // namespace dunmarrow
