/*
 * Plays the box room that follows a won stage: tips, boxes opened with keys, the free box, the
 * questions on leaving and the way to the next stage. A helper wins stage 7, others wait for the
 * room and print it, and the tests act from there by tapping. The restart tests kill the game at
 * different points and compare or check what the next session on the same Device shows. The last
 * test needs no screen and checks the rule for the leaving question as a table.
 */
#include "engine/text/Label.h"
#include "framework/storage/DataManager.h"
#include "game/stage/StageTest.h"
#include "game/state/SaveLoadManager.h"
#include "screens/results/boxroom/BoxRoomBox.h"
#include "screens/results/boxroom/BoxRoomDialog.h"
#include "screens/results/boxroom/BoxRoomVisit.h"
#include "support/Device.h"
#include "support/Eventually.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

using drive::showsText;
using drive::tappableButtons;
using testing::HasSubstr;

const std::string openButton = "bonus/btn_boxroom_open_off.png";
const std::string freeButton = "bonus/btn_boxroom_movie_off.png";
const std::string exitButton = "bonus/btn_close_next_off.png";
const std::string leaveButton = "bonus/btn_close_box_off.png";

void skipTips() {
    // The flag means that the first opening is still to come, so false keeps the tips from
    // covering the boxes.
    DataManager::getInstance()->saveData("USER_FIRST_TIME_OPEN_BOXROOM", false);
}

/// Stage 7 has a single monster, and a chapter after it that is skipped. Ends with the banner showing.
void winStage(TestSession& session) {
    SaveLoadManager::getInstance()->rememberStoryWatch(7, true);
    enterStage(session, 7);
    // With a single hit point the one route below is enough to clear the stage.
    monster().setHP(1, 1);
    layOut(0, {1});
    session.drive("route 0 1");
    session.waitUntil([] { return game().getGameStatus() == GAME_STATUS_CLEAR; }, "the banner");
}

void awaitRoom(TestSession& session) {
    session.waitUntil([] { return drive::findShown<BoxRoomBox>(); }, "the box room");
    session.wait(1.5);
}

void visitRoom(TestSession& session) {
    winStage(session);
    awaitRoom(session);
}

int boxCount() {
    int count = 0;
    drive::forEachShownNode([&](Node& node) { count += dynamic_cast<BoxRoomBox*>(&node) != nullptr; });
    return count;
}

// Writes into the session's output, which `live` returns, so two rooms can be compared as plain
// text. Keys, equipment and visits are included because a double charge or a visit counted twice
// need not show on the screen.
void printRoom(TestSession& session) {
    session.drive("texts");
    for (const Button* button : tappableButtons())
        session.out() << button->getNormalName() << '\n';
    session.out() << "keys " << game().getTreasureKey() << ", equipment " << game().getSumAllEquipCount() << ", visits "
                  << SaveLoadManager::getInstance()->getBoxRoomShowTime() << std::endl;
}

/// Every piece of equipment at its maximum, but for `missing` polishing stones.
void ownAllEquipment(int missing = 0) {
    // Only the polishing stone falls short: `missing` = 1 leaves exactly one piece in the whole
    // game to be found.
    for (const EQUIP_DATA& kind : totalEquip)
        game().setEquipCount(kind.id, kind.maxCount - (kind.id == POLISHING_STONE ? missing : 0));
}

class BoxRoom : public StageTest {
protected:
    // The second's wait lets the effect of a tap appear before the next check or tap.
    void tap(const std::string& button) { drive("tap " + button + "\nwait 1"); }
};

TEST_F(BoxRoom, AFirstVisitLeadsFromTheTipsOverTwoBoxesToTheNextStage) {
    game().setTreasurekeySlot(5);
    game().setTreasureKey(5);
    winStage(session);
    // The tap comes late in the banner's time, close to when its timer goes on by itself. If both
    // opened a room, six boxes would be counted instead of three.
    drive("wait 2.9\ntap 320 568");
    awaitRoom(session);
    EXPECT_EQ(boxCount(), 3) << "a tap and the timer together open one room";

    // The tips have two pages, and no box can be opened while they are up.
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(tappableButtons(openButton).empty());
        tap("select/result/btn_ok_off.png");
    }
    tap(openButton);
    tap(openButton);
    // Two opened boxes end the picking even with keys to spare: 5 - 2 = 3 keys stay with the
    // player.
    EXPECT_TRUE(tappableButtons(openButton).empty());
    EXPECT_EQ(game().getTreasureKey(), 3);
    EXPECT_EQ(game().getSumAllEquipCount(), 2);

    drive("tap " + leaveButton + "\nuntil scene map");
    EXPECT_EQ(game().getStageNum(), 8);
}

TEST_F(BoxRoom, ItsRoomIsReadWhileTheScreenDarkensBeforeIt) {
    const TextureId room = pictures().frame("bonus/bg_boxroom.png").texture->id;
    const auto isRead = [&] { return session.host().screen().textures().isRead(room); };
    winStage(session);
    session.picture();  // from now on the screen draws, and reads ahead
    ASSERT_FALSE(isRead());

    drive("tap 320 568");
    // The tap ends the banner early. The picture must arrive while no box exists yet, so the read
    // cannot have been started by the room itself.
    EXPECT_TRUE(eventually(isRead));
    EXPECT_FALSE(drive::findShown<BoxRoomBox>());
}

TEST_F(BoxRoom, EveryThirdVisitHasAFreeBoxThatWaitsUntilItIsOpened) {
    skipTips();
    // The third visit adds the free box to the usual three. It is left unopened there, so the
    // fourth visit has it as well.
    for (const int boxes : {3, 3, 4, 4}) {
        visitRoom(session);
        EXPECT_EQ(boxCount(), boxes);
    }
    tap(freeButton);
    // Refusing must neither give a reward nor use up the box, which is why the same button can be
    // tapped again.
    tap("btn_no_off.png");
    EXPECT_EQ(game().getSumAllEquipCount(), 0);
    tap(freeButton);
    tap("btn_yes_off.png");
    EXPECT_EQ(game().getSumAllEquipCount(), 1);
    EXPECT_TRUE(tappableButtons(freeButton).empty());

    // Once the free box is opened the extra place goes away, and the next visit is back to three.
    visitRoom(session);
    EXPECT_EQ(boxCount(), 3);
}

TEST_F(BoxRoom, LeavingWithAnUnusedKeyNeedsAYes) {
    skipTips();
    game().setTreasureKey(1);
    visitRoom(session);
    tap(exitButton);
    EXPECT_TRUE(showsText("You still have a key"));
    tap("btn_no_off.png");
    // A no must leave everything as it was; the stage moves on to 8 only after the yes.
    EXPECT_EQ(game().getStageNum(), 7);

    tap(exitButton);
    drive("tap btn_yes_off.png\nuntil scene map");
    EXPECT_EQ(game().getStageNum(), 8);
}

/// The shown lines of text outside the question that its panel lies on.
std::vector<std::string> textsUnder(const BoxRoomDialog& dialog) {
    Rect panel;
    for (const Node* part : dialog.getChildren()) {
        // The panel is the sprite among the question's direct children; if there were several, the
        // last one would count.
        if (dynamic_cast<const Sprite*>(part)) panel = part->getWorldBox();
    }
    std::vector<std::string> covered;
    drive::forEachShownNode([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        // The question's own labels lie on the panel by design, so only labels outside it can
        // count as covered.
        if (!label || label->getString().empty() || drive::isWithin(node, dialog)) return;
        if (node.getWorldBox().overlaps(panel)) covered.push_back(label->getString());
    });
    return covered;
}

TEST_F(BoxRoom, ItsQuestionsStandClearOfTheRoomsText) {
    skipTips();
    game().setTreasureKey(1);
    // A first visit has no free box by itself, so it is switched on here to bring up the first of
    // the two questions.
    SaveLoadManager::getInstance()->setIsAdsBoxShowing(true);
    visitRoom(session);
    for (const std::string& asker : {freeButton, exitButton}) {
        tap(asker);
        const auto* dialog = drive::findShown<BoxRoomDialog>();
        ASSERT_TRUE(dialog) << asker;
        EXPECT_THAT(textsUnder(*dialog), testing::IsEmpty()) << asker;
        tap("btn_no_off.png");
        EXPECT_TRUE(showsText("Take your pick")) << "the room's text is back";
    }
}

TEST_F(BoxRoom, AnEmptyKeySlotShowsNoKey) {
    skipTips();
    game().setTreasurekeySlot(3);
    game().setTreasureKey(1);
    visitRoom(session);
    const std::vector<Sprite*> key = drive::shownSprites("shop/icon_key_have.png");
    const std::vector<Sprite*> empty = drive::shownSprites("shop/icon_key_nohave.png");
    // Three slots and one key: one full picture and two empty ones.
    ASSERT_EQ(key.size(), 1u);
    ASSERT_EQ(empty.size(), 2u);

    const desktop::Image with = session.picture();
    // Both sprites are hidden at once, and the difference between the two pictures is measured in
    // each one's own box. That counts what each really draws: if the key changes 400 pixels, the
    // empty slot must change fewer than 200.
    key[0]->setVisible(false);
    empty[0]->setVisible(false);
    const desktop::Image without = session.picture();
    EXPECT_LT(2 * changedPixels(with, without, empty[0]->getWorldBox()),
              changedPixels(with, without, key[0]->getWorldBox()))
        << "it draws a mere outline";
}

TEST_F(BoxRoom, NoBoxTakesAKeyOnceAllEquipmentIsOwned) {
    skipTips();
    game().setTreasureKey(2);
    // One piece is still missing, so the first box spends a key on it: 2 - 1 = 1. The other key
    // stays, as there is nothing left to win.
    ownAllEquipment(1);
    visitRoom(session);
    tap(openButton);
    EXPECT_EQ(game().getTreasureKey(), 1);
    EXPECT_TRUE(tappableButtons(openButton).empty()) << "the last piece has been found";
    EXPECT_EQ(tappableButtons(leaveButton).size(), 1u);

    // A key is left over, yet no question comes up: the tap leads straight to the map.
    drive("tap " + leaveButton + "\nuntil scene map");
    visitRoom(session);
    EXPECT_TRUE(tappableButtons(openButton).empty());
    EXPECT_TRUE(showsText("You already carry every"));
    EXPECT_EQ(game().getTreasureKey(), 1);
}

/// With two keys, `visit` goes into the room and acts; a restart then must show the same room. Gives what it showed.
std::string printRoomAcrossARestart(const std::function<void(TestSession&)>& visit) {
    Device device;
    const std::string before = device.live([&](TestSession& session) {
        launchToTitle(session);
        skipTips();
        game().setTreasureKey(2);
        visit(session);
        printRoom(session);
        session.drive("kill");
    });
    EXPECT_EQ(before, device.live([](TestSession& session) {
        resumeStage(session);
        awaitRoom(session);
        printRoom(session);
    }));
    return before;
}

TEST(BoxRoomRestart, AVaultWithNothingToWinStaysShut) {
    const std::string room = printRoomAcrossARestart([](TestSession& session) {
        ownAllEquipment();
        visitRoom(session);
    });
    // Both keys are still there and the way out is offered at once, although no box was opened.
    EXPECT_THAT(room, HasSubstr("keys 2,"));
    EXPECT_THAT(room, HasSubstr(leaveButton));
}

TEST(BoxRoomRestart, AnOpenedBoxKeepsItsRewardAndCostsOneKey) {
    const std::string room = printRoomAcrossARestart([](TestSession& session) {
        visitRoom(session);
        session.drive("tap " + openButton + "\nwait 1");
    });
    // One of the two keys is spent for one piece. As both lives print the same, the restart has
    // neither charged again nor changed the reward.
    EXPECT_THAT(room, HasSubstr("keys 1, equipment 1, visits 1"));
}

TEST(BoxRoomRestart, AtTheBannerItOpensAFreshRoomAndCountsTheVisit) {
    Device device;
    device.live([](TestSession& session) {
        launchToTitle(session);
        skipTips();
        visitRoom(session);
        visitRoom(session);
        // The third win is killed at the banner, before its room exists, so only two visits have
        // been counted so far.
        winStage(session);
        session.drive("kill");
    });
    // The first restart opens the third room, with its free box, and raises the count from 2 to 3.
    // The second one finds that visit already under way and must leave the count at 3.
    for (int restarts = 0; restarts < 2; ++restarts) {
        device.live([](TestSession& session) {
            resumeStage(session);
            awaitRoom(session);
            EXPECT_EQ(boxCount(), 4);
            EXPECT_EQ(SaveLoadManager::getInstance()->getBoxRoomShowTime(), 3);
            EXPECT_TRUE(showsText("not locked"));
        });
    }
}

TEST(BoxRoomRestart, OnTheWayOutItSkipsNoStage) {
    Device device;
    device.live([](TestSession& session) {
        launchToTitle(session);
        skipTips();
        visitRoom(session);
        // The kill comes after the way out was taken but before the map is reached, with the game
        // sent to the background in between.
        session.drive("tap " + leaveButton + "\nwait 1\nbackground\nkill");
    });
    device.live([](TestSession& session) {
        resumeStage(session);
        awaitRoom(session);
        session.drive("tap " + leaveButton + "\nuntil scene map");
        // Leaving twice must still lead from 7 to 8; a step stored on the first way out and then
        // repeated would give 9.
        EXPECT_EQ(game().getStageNum(), 8);
    });
}

TEST(BoxRoomFind, ItsTextFitsInTheFrameAboveTheWayOutInEveryLanguage) {
    for (const char* locale : {"en_US", "ja_JP", "zh_TW", "zh_CN"}) {
        Device device;
        device.settings.locale = locale;
        device.live([&](TestSession& session) {
            launchToTitle(session);
            skipTips();
            game().setTreasureKey(1);
            visitRoom(session);
            session.drive("tap " + openButton + "\nwait 1");
            const std::vector<Button*> wayOut = tappableButtons(leaveButton);
            ASSERT_EQ(wayOut.size(), 1u) << locale;
            // The leave button's parent is the frame that has to hold the text.
            const Rect frame = wayOut[0]->getParent()->getWorldBox();
            int lines = 0;
            drive::forEachShownNode([&](Node& node) {
                const auto* label = dynamic_cast<const Label*>(&node);
                const Rect box = node.getWorldBox();
                // Text elsewhere in the room is passed over. A label that lies only partly in the
                // frame still overlaps it, so it goes on to the checks below and fails there.
                if (!label || label->getString().empty() || !box.overlaps(frame)) return;
                ++lines;
                // The part shared with the frame equals the whole box only if nothing sticks out.
                EXPECT_TRUE(box.intersection(frame) == box) << locale << ": " << label->getString();
                EXPECT_FALSE(box.overlaps(wayOut[0]->getWorldBox())) << locale << ": " << label->getString();
            });
            // Without this the test would pass in a language where no text was found at all.
            EXPECT_GT(lines, 0) << locale;
        });
    }
}

TEST(BoxRoomVisit, AsksBeforeLeavingOnlyWhileSomethingIsLeftBehind) {
    using enum BoxRoomVisit::LeavePrompt;
    // A visit with nothing opened asks even without keys, and a key that can still be used brings
    // the warning about keys. After two boxes an unused key no longer matters. With one box
    // opened, a free box still shut asks the plain question; once that is open too, the key is
    // what counts again. `rewardTold` silences the question.
    const struct {
        BoxRoomVisit visit;
        int keys;
        BoxRoomVisit::LeavePrompt prompt;
    } cases[]{
        {{}, 0, Confirm},
        {{.haveAdsBox = true}, 1, WarnOfKeys},
        {{.keyBoxOpenCount = 1}, 0, None},
        {{.keyBoxOpenCount = 1}, 1, WarnOfKeys},
        {{.keyBoxOpenCount = 2}, 1, None},
        {{.haveAdsBox = true, .keyBoxOpenCount = 1}, 1, Confirm},
        {{.haveAdsBox = true, .keyBoxOpenCount = 1, .adBoxOpened = true}, 1, WarnOfKeys},
        {{.haveAdsBox = true, .keyBoxOpenCount = 1, .rewardTold = true}, 1, None},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.visit.leavePrompt(row.keys), row.prompt) << &row - cases;
}

}  // namespace
}  // namespace dunmarrow
