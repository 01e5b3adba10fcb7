/*
 * Spends coins, tickets and diamonds on levels in the party and skill menus and checks the prices,
 * the shown numbers and the locks. The amounts are set on the game before a menu opens, and the
 * levels are read back from it after the taps. Other tests follow the badge for something new,
 * which is saved apart from the screen that shows it.
 */
#include <algorithm>

#include "screens/menus/MenuTest.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "screens/menus/party/SkillMenuLayer.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;
using drive::showsText;
using LevelUp = MenuTest;

TEST_F(LevelUp, TwoTapsSpendSixtyOfAHundredCoins) {
    game->setCoin(100);
    game->setTotalAtkItem(0);
    tap("btn_party_off");
    // The button itself is kept, because a locked one can no longer be found among those that can
    // be tapped.
    const Button* button = drive::findShown<PartyMenuLayer>()->getLevelUpButton(CHARACTER_TYPE_HERO);
    // The third tap has no coins left to spend. Going from level 1 to 3 takes 60 of the 100, and
    // the remaining 40 do not pay for another.
    for (int i = 0; i < 3; ++i) {
        session.tap(drive::middleOf(*button));
    }

    EXPECT_EQ(game->getMyHeroLevel(CHARACTER_TYPE_HERO), 3);
    EXPECT_EQ(game->getCoin().toString(), "40");
    EXPECT_THAT(drive::visibleTexts(), testing::IsSupersetOf({"3", "10"}));
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(LevelUp, HoldingRepeatsAfterASecondUntilTheCoinsRunOut) {
    game->setCoin(5000);
    tap("btn_party_off");
    session.press(spotOf("shop/btn_lvup"));
    // At 0.9 seconds the hold has done nothing yet. By 1.1 seconds it has already added more than
    // two levels, and the press is never released, so it goes on until no level can be paid for.
    session.wait(0.9);
    EXPECT_EQ(game->getMyHeroLevel(CHARACTER_TYPE_HERO), 1);
    session.wait(0.2);
    EXPECT_GT(game->getMyHeroLevel(CHARACTER_TYPE_HERO), 3);
    session.wait(2);
    EXPECT_FALSE(game->canLevelUp(CHARACTER_TYPE_HERO));
}

TEST_F(LevelUp, TicketsRaiseTheAttackLevelInTheDialogAndInTheRowBehindIt) {
    game->setUpgradeTicket(2);
    tap("btn_party_off");
    tap("shop/icon_char_00");
    tap("atk_UI/btn_upgrade_01_off");
    tap("atk_UI/btn_upgrade_01_off");
    // Both tickets are used up: the dialog shows its level and the empty stock, and the row behind
    // it shows the +2.
    EXPECT_THAT(drive::visibleTexts(), testing::IsSupersetOf({"Upgrade Lv.2", ":0", "+2"}));
    EXPECT_EQ(tappable("atk_UI/btn_upgrade_01_off"), 0);
}

TEST_F(LevelUp, TheNewBadgeLeavesThePortraitsUpgradeInSight) {
    game->setAtkLevel(CHARACTER_TYPE_HERO, 9999);
    PartyMenuLayer::saveNotice(CHARACTER_TYPE_HERO, true);
    tap("btn_party_off");
    const std::vector<Sprite*> badges = drive::shownSprites("icon_new.png");
    ASSERT_EQ(badges.size(), 1);
    // The label with the upgrade is a sibling of the badge on the portrait, so the search stays
    // among the children of their common parent.
    const Node* portrait = badges[0]->getParent();
    const auto upgrade = std::ranges::find_if(portrait->getChildren(), [](const auto& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label && label->getString() == "+9999";
    });
    ASSERT_NE(upgrade, portrait->getChildren().end());
    // Forty frames are two thirds of a second. Looking at each of them catches an overlap that
    // lasts only for part of a movement.
    for (int frame = 0; frame < 40; ++frame) {
        session.wait(1.0 / 60);
        EXPECT_FALSE(badges[0]->getWorldBox().overlaps((*upgrade)->getWorldBox())) << "frame " << frame;
    }
}

TEST_F(LevelUp, TheAttackDialogShowsEveryClassAndComplainsOnlyWhileItIsOpen) {
    game->setUpgradeTicket(0);
    tap("btn_party_off");
    // The screens exist by now, but merely building the dialog must not play the sound of a lock.
    EXPECT_THAT(drive("sounds"), testing::Not(testing::HasSubstr("btn_lock")));

    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        drive::findShown<GameScene>()->partyInformationShow(type);
        session.wait(2);
        // The picture's number is the ticket cost in two digits, so a cost of 1 looks for the
        // picture ending in 01_lock.
        EXPECT_EQ(countShown(format("atk_UI/btn_upgrade_%02d_lock", GameManager::getTicketCost(type))), 1) << type;
    }
    EXPECT_THAT(drive("sounds"), testing::HasSubstr("btn_lock"));
}

TEST_F(LevelUp, ANewClassIsMarkedUntilItsRowHasBeenSeen) {
    PartyMenuLayer::saveNotice(CHARACTER_TYPE_WARRIOR, true);
    // Building the screen without showing it must leave the notice saved. Only opening the menu
    // uses it up.
    PartyMenuLayer::create();
    EXPECT_TRUE(PartyMenuLayer::loadNotice(CHARACTER_TYPE_WARRIOR)) << "the next stage builds its own screen";

    tap("btn_party_off");
    EXPECT_GE(countShown("icon_new"), 1);
    tap("btn_close_off");
    tap("btn_party_off");
    EXPECT_EQ(countShown("icon_new"), 0);
}

TEST_F(LevelUp, TheKeySlotSkillAsksFirst) {
    game->setCoin(0);
    game->setDiamond(12);
    tap("btn_skill_off");
    // The row is far down the list, and one drag does not reach it.
    dragListUp(500);
    dragListUp(500);

    tap("shop/btn_lvup");
    EXPECT_TRUE(showsText("Level up Key Ring for 10 diamonds?"));
    EXPECT_EQ(tappable("btn_party_off"), 0);
    tap("btn_close_off");
    EXPECT_EQ(game->getDiamon().toString(), "12");

    // The first tap opens the question and the second accepts it, since both buttons use the same
    // picture. Of 12 diamonds 2 are left.
    tap("shop/btn_lvup");
    tap("shop/btn_lvup");
    EXPECT_EQ(game->getDiamon().toString(), "2");
    EXPECT_TRUE(showsText("Key slots +1"));
}

TEST_F(LevelUp, FullHeartsLockTheHeartSkillAndNoOther) {
    game->setCoin(1'000'000'000);
    // These items and skill levels together fill the hearts, so the lock cannot come from a lack
    // of coins.
    game->setEquipCount(HALF_BROKEN_HEART, 20);
    game->setSkill(HP_LIMITE_UP, 7);
    tap("btn_skill_off");
    const SkillMenuLayer* skills = drive::findShown<SkillMenuLayer>();
    for (int level = 1; level <= 2; ++level) {
        EXPECT_FALSE(skills->getSkillUpButton(HP_LIMITE_UP)->isEnabled());
        // One tap on the other skill in each round has to raise it by exactly one, while the heart
        // skill stays locked throughout.
        session.tap(drive::middleOf(*skills->getSkillUpButton(EFFECT_ATK_UP)));
        EXPECT_EQ(game->getSkillCount(EFFECT_ATK_UP), level);
    }
}

}  // namespace
}  // namespace dunmarrow
