/*
 * Drives the flow that pays out a finished run, from rank rewards to the choice of cards, and
 * checks that its result does not depend on kills, restarts or odd stored values. Scripts write a
 * stored result first, then launch the game as far as the map, where the flow picks that result
 * up. One helper taps through to the end while a callback may inspect the frames on the way, and
 * another compares the totals. Sessions on one Device share its storage, which is what the restart
 * tests rely on.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/text/LineBreaker.h"
#include "game/state/GameManager.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "screens/results/flow/GachaOffer.h"
#include "screens/results/flow/GameResultLayer.h"
#include "screens/results/flow/ResultProgress.h"
#include "screens/results/flow/ResultRewardLayer.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;

constexpr const char* takeButton = "result/btn_choose_get_off.png";

/// Enough for two ranks (50 and 100), with 10 left over.
constexpr const char* lostRun = R"(
    profile graduate
    set RESULT_IS_OPEN_KEY 1
    set RESULT_STAGE_KEY 1
    set RESULT_EXP_KEY 160
    set RESULT_COIN_KEY 160
    set GAME_DIAMON_KEY 0
    set GAME_TICKET_KEY 0
    set GAME_FIRST_TIME_GET_UPGRADE_TICKET_KEY 0
)";

constexpr const char* toTheMap = R"(
    launch
    until button title/btn_start_off.png
    tap title/btn_start_off.png
    until scene map
)";

// Reads the stored record, not the screen, so the answer also holds in a life that starts after a
// kill.
bool isResultWaiting() {
    return SaveLoadManager::getInstance()->getResultData().isOpen;
}

void waitForResult(TestSession& session) {
    session.waitUntil([] { return drive::findShown<GameResultLayer>() != nullptr; }, "the result");
}

/// `look` sees every frame of the flow.
void tapThroughResult(
    TestSession& session, const std::function<void()>& look = [] {}) {
    // `look` runs ahead of the taps, so it sees a frame before they change it. Both kinds of
    // button are tried each time, as the flow decides which one comes next; the loop ends once the
    // stored result is closed.
    session.waitUntil(
        [&] {
            look();
            for (const char* picture : {takeButton, "select/result/btn_ok_off.png"}) {
                const auto buttons = drive::tappableButtons(picture);
                if (!buttons.empty()) session.tap(drive::middleOf(*buttons.front()));
            }
            return !isResultWaiting();
        },
        "the result's end");
}

// The totals for `lostRun`: 160 experience pays for ranks of 50 and 100 and leaves 10, and two
// ranks give two treasures. A step paid twice, or lost, would change one of these sums.
void expectPaidOnce() {
    const GameManager* game = GameManager::getInstance();
    int treasures = 0;
    for (HeroGacha item : each(GACHA_TOTAL))
        treasures += game->getGachaCount(item);

    EXPECT_EQ(PlayerRankManager::getInstance()->getmyRank(), 2);
    EXPECT_EQ(PlayerRankManager::getInstance()->getmyExp(), 10);
    EXPECT_EQ(treasures, 2);
    EXPECT_EQ(game->getDiamon().toString(), "10");
    EXPECT_EQ(game->getUpgradeTicket(), 1);
    EXPECT_EQ(ResultProgress::getMaxCanChooseGacha(), ResultProgress::picksNotCounted);
    EXPECT_EQ(SaveLoadManager::getInstance()->getGameOverTime(), 1) << "however often it was shown";
}

// Each life is killed after a single write and the next one resumes from what was stored, so every
// step of the flow gets interrupted. The loop ends with the first life that is not killed.
TEST(ResultFlow, PaysOnceWhenKilledAfterEveryWrite) {
    Device device;
    device.drive(lostRun);

    std::set<std::string> stepsResumed;
    // No life has run before the first pass, so `life == 0` lets it in without asking how the last
    // one ended.
    for (int life = 0; life == 0 || (device.wasKilled() && !HasFailure()); ++life) {
        // A new seed for each life, so that a resumed step cannot match the earlier life just by
        // repeating its random numbers.
        ++device.settings.seed;
        ASSERT_LT(life, 20) << "the flow makes no progress";
        stepsResumed.insert(device.live([](TestSession& session) {
            session.drive(toTheMap);
            // This is the life's whole output, so `live` returns the step it resumed at and the
            // set collects those steps.
            session.out() << ResultProgress::loadResultFlow() << std::endl;
            // With no result left the kill is not armed, so this life ends normally and stops the
            // loop.
            if (!isResultWaiting()) return expectPaidOnce();

            waitForResult(session);
            // Armed only once the result shows, so that writes made while launching do not use up
            // the kill.
            session.drive("kill after-commits 1");
            tapThroughResult(session);
            session.wait(1);
        }));
    }
    EXPECT_EQ(stepsResumed, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST(ResultFlow, PaysOnceWhateverIsStored) {
    for (const char* damage : {
             "",
             "set RESULT_FLOW_KEY 99",
             "set RESULT_FLOW_KEY 2\n set RESULT_HAVE_THREE_RANDOM_GACHA_RECORD_KEY 1",
             "set RESULT_FLOW_KEY 2\n set RESULT_GACHA_MAX_CHOOSE_KEY 9999\n set RESULT_GACHA_ALREADY_CHOOSE_KEY 9999",
         }) {
        SCOPED_TRACE(damage);
        Device().live([&](TestSession& session) {
            // The order matters: the damage overwrites values that `lostRun` has just set, and
            // both must be stored before the launch reads them.
            for (const char* script : {lostRun, damage, toTheMap})
                session.drive(script);
            tapThroughResult(session);
            expectPaidOnce();
            // The way on must be offered again, so the flow has to hand the map back as well as
            // pay.
            session.drive("until button select/select_next.png");
        });
    }
}

TEST(ResultFlow, ExperienceBeyondTheTopRankIsKeptAndEarnsNothing) {
    Device().live([](TestSession& session) {
        // 1299990 + 160 = 1300150. The first 10 complete rank 30 and the other 150 stay as
        // experience. That would pay for the first two ranks, yet only one treasure is given, for
        // the one rank gained.
        for (const char* script : {lostRun, "set PLATER_RANK_KEY 29\n set PLAYER_RANK_EXP_KEY 1299990", toTheMap})
            session.drive(script);
        tapThroughResult(session);
        EXPECT_EQ(session.drive("get PLATER_RANK_KEY\n get PLAYER_RANK_EXP_KEY"),
                  "PLATER_RANK_KEY=30\nPLAYER_RANK_EXP_KEY=150");
        EXPECT_EQ(GameManager::getInstance()->getUnlockGachaCount(), 1);
    });
}

TEST(ResultFlow, NoLineOfItsTextsBeginsWithWhatBelongsToTheWordBefore) {
    for (const char* locale : {"en_US", "ja_JP", "zh_TW", "zh_CN"}) {
        Device device;
        device.settings.locale = locale;
        device.drive(lostRun);
        device.live([&](TestSession& session) {
            session.drive(toTheMap);
            std::set<std::string> faults;
            tapThroughResult(session, [&] {
                for (const std::string& text : drive::visibleTexts()) {
                    // Decoded into whole characters, since a single byte of Japanese or Chinese
                    // text says nothing about the letter it belongs to.
                    const std::u32string letters = *decodeUtf8(text);
                    for (std::size_t i = 0; i < letters.size(); ++i) {
                        const bool startsLine = i == 0 || letters[i - 1] == U'\n';
                        if (startsLine && !engine::mayStartLine(letters[i])) faults.insert(text);
                    }
                }
            });
            EXPECT_THAT(faults, testing::IsEmpty()) << locale;
        });
    }
}

/// The right edges of the rank reward's running amounts, which are the texts there that begin with a digit.
std::vector<float> rewardAmountEdges() {
    std::vector<float> edges;
    auto* rewards = drive::findShown<ResultRewardLayer>();
    if (!rewards) return edges;
    drive::forEachShownNode([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        const bool isAmount = label && !label->getString().empty() &&
                              std::isdigit(static_cast<unsigned char>(label->getString().front()));
        if (isAmount && drive::isWithin(node, *rewards)) edges.push_back(node.getWorldBox().right());
    });
    return edges;
}

TEST(ResultFlow, TheRankRewardsAmountsStandInAColumn) {
    for (const char* locale : {"en_US", "ja_JP"}) {
        Device device;
        device.settings.locale = locale;
        device.drive(lostRun);
        device.live([&](TestSession& session) {
            session.drive(toTheMap);
            int looks = 0;
            tapThroughResult(session, [&] {
                const std::vector<float> edges = rewardAmountEdges();
                // Frames without two amounts have nothing to compare. `looks` counts the others,
                // so the test cannot pass without having compared any.
                if (edges.size() < 2) return;
                ++looks;
                EXPECT_FLOAT_EQ(edges[0], edges[1]) << locale;
            });
            EXPECT_GT(looks, 0) << locale;
        });
    }
}

TEST(ResultFlow, ARestartDoesNotDealNewCards) {
    const auto readCards = [](TestSession& session) {
        session.drive(toTheMap);
        session.drive(std::string("until button ") + takeButton);
        for (const Button* button : drive::tappableButtons(takeButton)) {
            // Presses the card, 165 away from the middle of its button, because a tap on the
            // button itself would take it.
            session.press(drive::middleOf(*button) + Vec2{0, 165});
            session.wait(0.5);
            EXPECT_TRUE(drive::findShown<EquipGachaContentInfo>());
            session.drive("texts\n release\n wait 0.5");
        }
    };
    Device device;
    // Starting at step 2 brings up the cards without tapping through earlier steps. `lostRun` ends
    // with a line break, so the added command stands on its own line.
    device.drive(std::string(lostRun) + "set RESULT_FLOW_KEY 2");
    const std::string first = device.live(readCards);
    // With another seed a fresh deal would probably differ, so equal texts show that the cards
    // were stored.
    ++device.settings.seed;
    EXPECT_EQ(device.live(readCards), first);
}

using GachaCards = SceneTest;

TEST_F(GachaCards, NeverLookAlikeEvenWhenEveryFellowIsOwned) {
    for (HeroGacha fellow : each(GACHA_UNLOCK_MONSTER_HP_DOWN_BOOK)) {
        GameManager::getInstance()->setGachaCount(fellow, totalGacha[fellow].maxCount);
    }
    std::set<int> ticketCounts;
    for (int deal = 0; deal < 200; ++deal) {
        // Empties the stored offer, so that each round deals anew instead of meeting the cards of
        // the round before.
        ResultProgress::saveOfferedGacha({});
        std::set<std::string> icons;
        for (const RewardData& card : dealGachaCards()) {
            // Two cards with the same picture would collapse into one entry and leave fewer than
            // three.
            icons.insert(card.getIcon());
            EXPECT_NE(totalGacha[card.id].rarity, RARITY_RARE);
            if (card.isTickets()) ticketCounts.insert(card.count);
        }
        ASSERT_EQ(icons.size(), 3u);
    }
    // Over 200 deals both ticket counts must turn up, and no other. The parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(ticketCounts, (std::set{2, 3}));
}

}  // namespace
}  // namespace dunmarrow
