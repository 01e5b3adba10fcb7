/*
 * Plays the tutorial and checks its progress, its guidance and what it leaves the player with.
 * Tests that own a Device run several sessions in a row and end them with a kill, so that the next
 * session depends on what was saved; those on the Lessons fixture play a single session from a
 * fresh tutorial. Play advances through playUntil, which alternates a check of the goal with a
 * move, and the move is usually a step of the guide.
 */
#include <algorithm>
#include <set>

#include "drive/board/TutorialPlay.h"
#include "framework/Game.h"
#include "game/stage/StageTest.h"
#include "game/state/CurrentGameManager.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ends with a line break, so that a caller can append its next command directly.
constexpr auto pressStart = "launch\nuntil button title/btn_start_off.png\ntap title/btn_start_off.png\n";

int lesson() {
    return CurrentGameManager::getInstance()->getTutorial();
}

bool isOver() {
    return game().getMyCurrentScene() == SCENE_WORLD_MAP;
}

// Touches no saved value before the launch, so the lesson that comes up is the one the device has
// stored.
void resumeTutorial(TestSession& session) {
    session.drive(std::string(pressStart) + "until scene tutorial");
}

// Both settings must be in place before the launch in resumeTutorial, which reads them.
void startTutorial(TestSession& session) {
    session.drive("profile graduate\nset IS_IN_TUTORAIL 1");
    resumeTutorial(session);
}

/// Repeats `move` until `done`, for at most ten minutes of play.
void playUntil(TestSession& session, const std::function<bool()>& done, const std::function<void()>& move) {
    // The limit runs on the host's clock, not on a count of moves, so a move has to let time pass
    // for a stall to be noticed.
    const double end = session.host().secondsPassed() + 600;
    // The goal is tested before the first move, so nothing is played if it already holds.
    while (!done()) {
        // A fatal assertion leaves only this function: the calling test goes on and may report
        // further failures after a stall.
        ASSERT_LT(session.host().secondsPassed(), end) << "stalled in lesson " << lesson();
        move();
    }
}

void followUntil(TestSession& session, const std::function<bool()>& done) {
    playUntil(session, done, [&] {
        drive::followTutorial(session);
        session.wait(0.2);
    });
}

void expectGraduate() {
    EXPECT_EQ(game().getCoin().toString(), "60");
    EXPECT_EQ(game().getDiamon().toString(), "0");
    EXPECT_EQ(game().getHeart(), 3);
    EXPECT_EQ(game().getTotalAtkItem(), 5);
}

/// The board, the purse and the banner of a lesson, once its first banner is up.
std::string describeLesson(TestSession& session) {
    // Stops at the first point where the player has to act, either by drawing a route or by
    // tapping a lit button. A resumed session reaches the same point again, which makes the
    // descriptions of two sessions comparable as plain text.
    followUntil(session, [] { return drive::boardAwaitsRoute() || !drive::litButtons().empty(); });
    session.wait(0.5);
    std::string description = format("lesson %d, %d swords:", lesson(), game().getTotalAtkItem());
    for (const std::string& text : drive::visibleTexts()) {
        description += " " + text;
    }
    return description + format(", %d hearts, monster at %d", game().getHeart(), monster().getLocation());
}

/// What the banner over the board reads, or nothing while none is up.
std::string bannerText() {
    for (const Sprite* banner : drive::shownSprites("tutorial/tutorial_title.png")) {
        for (const auto& child : banner->getChildren()) {
            // The banner's words are a label among the picture's children. The first one found is
            // the answer, and a banner without a label is passed over.
            if (const auto* label = dynamic_cast<const Label*>(child.get())) return label->getString();
        }
    }
    return "";
}

TEST(Tutorial, AFirstLaunchLeadsToTheMapWithWhatTheLessonsLeftAndTheNextGoesStraightThere) {
    Device device;
    device.live([](TestSession& session) {
        session.drive("launch\nplay 0");
        expectGraduate();
        session.drive("kill");
    });
    // The second session on the same device sets no profile, so it sees only what the first one
    // left behind when it was killed.
    device.live([](TestSession& session) {
        session.drive(std::string(pressStart) + "until button select/select_next.png");
        expectGraduate();
        session.drive("tap select/select_next.png\nuntil turn");
        EXPECT_EQ(game().getStageNum(), 1);
        EXPECT_EQ(rules().getMyFellowList().size(), 2);
    });
}

TEST(Tutorial, KilledInAnyLessonItResumesThereAsItWas) {
    Device device;
    // What a session prints to out() is what live returns, and that is how a description outlives
    // the kill.
    std::string left = device.live([](TestSession& session) {
        startTutorial(session);
        session.out() << describeLesson(session) << std::endl;
        session.drive("kill");
    });
    // Each round resumes the lesson in which the round before was killed, compares it with the
    // description left then, plays on to the next lesson and leaves a new description. The last
    // round ends in lesson tutorialSteps - 1.
    for (int next = 1; next < CurrentGameManager::tutorialSteps; ++next) {
        left = device.live([&](TestSession& session) {
            resumeTutorial(session);
            EXPECT_EQ(describeLesson(session), left);
            followUntil(session, [next] { return lesson() == next; });
            session.out() << describeLesson(session) << std::endl;
            session.drive("kill");
        });
    }
    device.live([&](TestSession& session) {
        resumeTutorial(session);
        EXPECT_EQ(describeLesson(session), left);
        // Five swords mark the moment at which the parting gifts have arrived but the map has not
        // been reached, so the kill falls between the two.
        followUntil(session, [] { return game().getTotalAtkItem() == 5; });
        session.drive("kill");
    });
    // The parting gifts are not given twice.
    device.live([](TestSession& session) {
        resumeTutorial(session);
        followUntil(session, isOver);
        expectGraduate();
    });
}

class Lessons : public GameTest {
protected:
    // Runs before the body of each test on this fixture, which therefore begins in a launched
    // tutorial.
    Lessons() { startTutorial(session); }
};

TEST_F(Lessons, OnlyTheWholeScriptedRouteIsWalked) {
    followUntil(session, drive::boardAwaitsRoute);

    // Cell 16 is not on the scripted route 22 23 24 25 26, so the route stops growing at 23, and
    // the release drops the unfinished route.
    drive::dragThrough(session, {22, 23, 16});
    EXPECT_THAT(board().getRoute(), ElementsAre(22, 23));
    session.release();
    EXPECT_THAT(board().getRoute(), IsEmpty());

    // This drag covers the whole script, strays over 33 and 29 and comes back to 22, where the
    // hero stands. Letting go there cancels the walk.
    drive::dragThrough(session, {22, 23, 24, 25, 26, 33, 29, 22});
    session.release();
    EXPECT_FALSE(board().isBusy()) << "released on the hero";

    // The finger leaves the script after its last cell. As the route is complete and the finger is
    // not on the hero, the release starts the walk.
    drive::dragThrough(session, {22, 23, 24, 25, 26, 12});
    session.release();
    EXPECT_TRUE(board().isBusy());
}

TEST_F(Lessons, TheHandShowsTheRouteAgainUntilItIsWalked) {
    // Nothing else on the board has a picture of the hand's size.
    const auto handShows = [size = pictures().frame("tutorial/obj_hand.png").size] {
        return std::ranges::any_of(board().getChildren(), [=](const auto& child) {
            return child->getContentSize() == size && child->getOpacity() > 0;
        });
    };
    followUntil(session, drive::boardAwaitsRoute);
    session.wait(1.5);
    EXPECT_FALSE(handShows());
    // Together with the 1.5 s before, the hand has had 4 s to appear.
    session.wait(2.5);
    EXPECT_TRUE(handShows());
    drive("route 22 23 24 25 26");
    EXPECT_FALSE(handShows()) << "it would go on over the battle, and into the next lesson's cells";
}

TEST_F(Lessons, TheHandThatPointsAtAButtonHidesNoWordsNoOtherButtonAndNoDiamond) {
    const auto expectClear = [](const Sprite& hand, const Button& lit) {
        // Corners 0 and 2 of the triangles are taken as opposite corners of the painted area,
        // which is then carried into world coordinates. The other nodes are measured by their
        // world boxes below.
        const std::vector<Vec2> painted = hand.getTriangles();
        const Rect covered =
            hand.toWorld().boundsOf({painted[0], {painted[2].x - painted[0].x, painted[2].y - painted[0].y}});
        EXPECT_TRUE(covered.left() >= 0 && covered.bottom() >= 0 && covered.right() <= Game::SCREEN_SIZE.x &&
                    covered.top() <= Game::SCREEN_SIZE.y)
            << "lesson " << lesson() << " points from off the screen";
        const std::vector<Sprite*> diamonds = drive::shownSprites("icon_diamond.png");
        const Vec2 target = drive::middleOf(lit);
        drive::forEachShownNode([&](Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            const auto* button = dynamic_cast<const Button*>(&node);
            // The lit copy lies on the button that it stands for, and a screen-wide blocker shows no picture.
            const bool otherButton =
                button && button->getNormalName() != "Ads/none.png" && !button->getWorldBox().contains(target);
            // Empty labels cover nothing that can be read, so they may lie under the hand.
            const bool telling =
                (label && !label->getString().empty()) || otherButton || std::ranges::count(diamonds, &node) > 0;
            if (telling && node.getWorldBox().overlaps(covered)) {
                ADD_FAILURE() << "lesson " << lesson() << " hides "
                              << (label    ? label->getString()
                                  : button ? button->getNormalName()
                                           : "a diamond");
            }
        });
    };
    int pointings = 0;
    playUntil(session, isOver, [&] {
        const std::vector<Button*> lit = drive::litButtons();
        if (!lit.empty()) {
            // Through a whole bob of the hand.
            for (int frame = 0; frame < 12; ++frame) {
                for (const Sprite* hand : drive::shownSprites("tutorial/obj_hand.png")) {
                    expectClear(*hand, *lit.front());
                    // Adds one for each hand on the first frame only; otherwise a single pointing
                    // would count 12 times.
                    pointings += frame == 0;
                }
                session.wait(1.0 / 60);
            }
        }
        drive::followTutorial(session);
    });
    // Guards against an empty success: without any hand shown, expectClear would never have run.
    EXPECT_GE(pointings, 8);
}

TEST_F(Lessons, TheSkillsBannerComesWithTheTapOnTheKingsLineThatAsksForIt) {
    // As in every lesson, the banner of the hero's level-up stays up until the next line asking for something is
    // tapped.
    followUntil(session, [] { return drive::showsText("Coins also buy"); });
    session.wait(0.5);
    EXPECT_EQ(bannerText(), "Level up the hero");

    // This one step taps the king's line, after which the banner is expected to change. Leaving it
    // out of the check before keeps the old banner and the new one apart.
    drive::followTutorial(session);
    followUntil(session, [] { return !drive::tappableButtons("btn_skill_off.png").empty(); });
    EXPECT_EQ(bannerText(), "Learn a skill");
    followUntil(session, [] { return !drive::tappableButtons("shop/btn_lvup.png").empty(); });
    EXPECT_EQ(bannerText(), "Learn a skill") << "while the sword's skill is lit";
}

TEST_F(Lessons, NoButtonOfARealMenuTakesATapEvenBetweenTwoLitOnes) {
    playUntil(session, isOver, [this] {
        for (const Button* button : drive::litButtons()) {
            // A lit button hangs directly on the running scene, whereas a menu's own button would
            // have the menu or one of its parts as parent. The check comes before each step of the
            // guide, so it sees the state between two taps as well.
            EXPECT_EQ(button->getParent(), director().getRunningScene()) << button->getNormalName();
        }
        drive::followTutorial(session);
    });
}

/// Words with which the English texts ask the player to do something, and whether the player can do it now.
struct Request {
    // Matched by case and with its spaces, so "Hold " finds the request but not "hold" within a
    // sentence.
    const char* words;
    bool (*possible)();
};

bool anItemTakesAHold() {
    return std::ranges::any_of(drive::tappableButtons(),
                               [](const Button* button) { return button->getNormalName().starts_with("shop/icon_"); });
}

bool itemsOpen() {
    return !drive::tappableButtons("btn_item_off.png").empty();
}

constexpr Request requests[]{{"Hold ", anItemTakesAHold}, {"Items", itemsOpen}};

TEST_F(Lessons, AskOnlyForWhatTheGuideLetsThePlayerDo) {
    // A set, because the same text is seen again on every pass while it stays up and should be
    // reported once.
    std::set<std::string> askedInVain;
    playUntil(session, isOver, [&] {
        for (const std::string& text : drive::visibleTexts()) {
            for (const auto& [words, possible] : requests) {
                if (text.find(words) != std::string::npos && !possible()) askedInVain.insert(text);
            }
        }
        drive::followTutorial(session);
        session.wait(0.2);
    });
    EXPECT_THAT(askedInVain, IsEmpty());
}

TEST_F(Lessons, TheLastMonsterWouldEscapeAsOnAnyBoard) {
    // Lessons count from 0, so this is the last one.
    followUntil(session, [] { return lesson() == CurrentGameManager::tutorialSteps - 1; });
    const int anchor = monster().getLocation();
    // The rules return the monster's own cell if it stays where it is, so any other value means
    // that it found a way out.
    EXPECT_NE(rules().monsterEscapeToNewBlock(&monster()), anchor);
}

TEST_F(Lessons, RandomTappingCannotStallThem) {
    playUntil(session, isOver, [this] {
        // Random input is mixed with board turns, and playUntil fails the test if the map is not
        // reached within its limit. The purse must then be the same as after guided play.
        drive("monkey 1");
        drive::playBoardTurn(session);
    });
    expectGraduate();
}

}  // namespace
}  // namespace dunmarrow
