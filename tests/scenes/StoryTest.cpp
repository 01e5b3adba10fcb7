/*
 * These tests play the story chapters and check what the band of text shows, where each chapter
 * leads and whether it counts as watched. The fixture enters the scene straight from a stage
 * number, and tapUntil drives it forward with quick taps until a condition holds. Chapters run in
 * four languages against the localized arrays, with the lines compared after their markup is
 * stripped. The device tests at the end go through launches and kills instead, so they cover what
 * survives a restart.
 */
#include <algorithm>

#include "drive/Bot.h"
#include "engine/services/Device.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/story/StoryScene.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;

bool inStory() {
    return GameManager::getInstance()->getMyCurrentScene() == SCENE_STORY;
}

// A question counts as open while its yes button can be tapped, so a button that is shown but
// blocked or disabled does not count.
bool isAsked() {
    return !drive::tappableButtons("btn_yes_off.png").empty();
}

/// Taps impatiently until `done`, which gets a look after every tap.
void tapUntil(TestSession& session, const std::function<bool()>& done) {
    // The condition is looked at before the first tap, so nothing is tapped if it already holds.
    // With 0.2 seconds after each tap, 600 taps allow about two minutes of play. The assertion
    // returns from this function alone: the calling test goes on after a stall.
    for (int taps = 0; !done(); ++taps) {
        ASSERT_LT(taps, 600) << "the story stalls";
        session.tap(Game::SCREEN_CENTER);
        session.wait(0.2);
    }
}

// The tags have to go because the band gives its string without them.
std::string plainLine(const std::string& key, int index) {
    return parseTagMarkup(localized(key, index))->text;
}

class Story : public SceneTest {
protected:
    // The stage has to be set first, since create() takes no argument that would tell the scene
    // which chapter to play.
    void begin(int stage) {
        GameManager::getInstance()->setCurrentStage(stage);
        enter(StoryScene::create());
    }

    // Looks the band up anew at each call, so it never holds on to one from a scene that has
    // ended. Callers use the result unchecked and therefore have to be in the story.
    static SmartText* band() { return drive::findShown<SmartText>(); }

    // Checks the size of the band, then each shown label that sits directly in a sprite. Such a
    // label has to end at least 12 units before the right edge of its window and must not hang
    // below the bottom: in a window 200 wide, a text from x = 20 may be 168 wide at most. Labels
    // with any other parent are passed over.
    static void expectTextsInTheirPlaces() {
        const Rect line = band()->getWorldBox();
        EXPECT_LE(line.size.width, 512) << band()->getString();
        EXPECT_LE(line.size.height, 90) << band()->getString();

        drive::forEachShownNode([](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            const auto* window = dynamic_cast<Sprite*>(node.getParent());
            if (!label || !window) return;
            const Rect text = label->getBoundingBox();
            EXPECT_LE(text.origin.x + text.size.width, window->getWidth() - 12) << label->getString();
            EXPECT_GE(text.origin.y, 0) << label->getString();
        });
    }

    /// Plays the chapter out, saying yes to any question, and gives the lines that it showed.
    std::vector<std::string> watch(int stage) {
        std::vector<std::string> lines;
        begin(stage);
        tapUntil(session, [&] {
            // This has to come before the use of band(), which has no story text to find once the
            // scene has changed.
            if (!inStory()) return true;
            const std::string& text = band()->getString();
            // Several looks fall on the same line, so a text is taken only when it differs from
            // the last one stored. Two equal lines in a row would be stored as one, while a line
            // that returns later is stored again.
            if (!text.empty() && (lines.empty() || lines.back() != text)) {
                lines.push_back(text);
                expectTextsInTheirPlaces();
            }
            // The yes is no end in itself: the function still returns false, and the tapping goes
            // on until the story scene is left.
            if (isAsked()) drive("tap btn_yes_off.png");
            return false;
        });
        session.wait(1);
        return lines;
    }
};

class StoryInEachLanguage : public Story, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        LocaleManager::getInstance()->setLanguage(GetParam());
        // Makes sure that the language really changed before any line is compared. The word "King"
        // must be found in English and must be missing in the other three, so for Japanese both
        // sides are false and the check passes.
        ASSERT_EQ(localized("KING_STORY", 0).find("King") != std::string::npos, GetParam() == LanguageEnglish);
    }
};

TEST_P(StoryInEachLanguage, EveryChapterShowsAllItsLinesInOrderWithinTheBand) {
    const std::pair<int, const char*> chapters[] = {
        {0, "OPEN_SCENE_TEXT"}, {3, "DEMON_STORY"},     {7, "KING_STORY"},     {11, "DEMON_STORY_02"},
        {16, "KING_STORY_02"},  {28, "DEMON_STORY_03"}, {32, "KING_STORY_03"}, {47, "DEMON_STORY_04"},
        {52, "KING_STORY_04"},  {70, "DEMON_STORY_05"}, {78, "KING_STORY_05"}, {81, "ENDING_STORY"},
    };
    for (const auto& [stage, key] : chapters) {
        SCOPED_TRACE(key);
        std::vector<std::string> expected;
        for (int index = 0; index < LocaleManager::getInstance()->getStringArraySize(key); ++index) {
            const bool repliesToNo = stage == 0 && index >= 13 && index <= 17;
            if (!repliesToNo) expected.push_back(plainLine(key, index));
        }
        // Comparing whole vectors catches a missing line, an extra one and a wrong order alike.
        EXPECT_EQ(watch(stage), expected);
        // No result is open here, so the ending has to go on without one.
        EXPECT_EQ(drive("scene"), stage == 0 ? "tutorial" : "map");
        // Chapters other than the opening are marked as watched by their end. The opening leads to
        // the tutorial and is expected to be still unmarked at this point.
        EXPECT_EQ(SaveLoadManager::getInstance()->checkStoryWatch(stage), stage != 0);
    }
}

TEST_P(StoryInEachLanguage, TheKingNeverTakesNoForAnAnswerNorRepeatsHimself) {
    begin(0);
    tapUntil(session, isAsked);
    std::vector<std::string> replies;
    // There are five replies to a refusal, so 25 rounds give each of them several chances to
    // appear.
    for (int refusal = 0; refusal < 25; ++refusal) {
        drive("tap btn_no_off.png");
        // Looked at straight after the tap, with no wait between, so the yes button has to go at
        // once together with the no.
        EXPECT_FALSE(isAsked()) << "one answer hides both";
        tapUntil(session, isAsked);
        replies.push_back(band()->getString());
        expectTextsInTheirPlaces();
    }
    // This has to run before the erasing below, which can bring equal replies together: 14, 13, 14
    // becomes 14, 14 once 13 is gone.
    EXPECT_EQ(std::ranges::adjacent_find(replies), replies.end());
    for (int reply = 13; reply <= 17; ++reply) {
        // erase() removes every copy and gives their number, so zero means that this reply never
        // came. Whatever is left after the loop is a text from outside the five.
        EXPECT_GT(std::erase(replies, plainLine("OPEN_SCENE_TEXT", reply)), 0u) << reply;
    }
    EXPECT_TRUE(replies.empty());

    drive("tap btn_yes_off.png\nwait 0.1");
    EXPECT_EQ(band()->getString(), plainLine("OPEN_SCENE_TEXT", 18));
}

INSTANTIATE_TEST_SUITE_P(, StoryInEachLanguage,
                         testing::Values(LanguageEnglish, LanguageJapanese, LanguageTraditionalChinese,
                                         LanguageSimplifiedChinese));

TEST_F(Story, ADoubleTapCompletesALineWithoutSkippingIt) {
    begin(7);
    // Two seconds are too short for the line to write itself out, so its last letter is not yet
    // fully opaque.
    drive("wait 2");
    const auto lastLetterShows = [] { return band()->getLetter(band()->getStringLength() - 1)->getOpacity() == 255; };
    EXPECT_FALSE(lastLetterShows());
    drive("tap 320 700\nwait 0.2\ntap 320 700\nwait 1");
    EXPECT_TRUE(lastLetterShows());
    EXPECT_EQ(band()->getString(), plainLine("KING_STORY", 0));
    // A single tap on a completed line does move on.
    drive("tap 320 700\nwait 0.4");
    EXPECT_EQ(band()->getString(), plainLine("KING_STORY", 1));
}

TEST_F(Story, TheOrbOpensOverTheDemonEvenIfItsThrowIsHurried) {
    const Sprite* orb = nullptr;
    begin(3);
    tapUntil(session, [] { return band()->getString() == plainLine("DEMON_STORY", 8); });
    drive::forEachShownNode([&](Node& node) {
        // The orb is recognised by the size of its picture alone. If several nodes share that size
        // the last one visited wins, and one that is no sprite leaves a null for the assertion
        // below.
        if (node.getContentSize() == Sprite::fromFrame("story/01/ball.png")->getContentSize()) {
            orb = dynamic_cast<Sprite*>(&node);
        }
    });
    ASSERT_TRUE(orb);
    drive("tap 320 700\nwait 2");
    EXPECT_EQ(orb->getPositionX(), Game::SCREEN_CENTER.x);
}

TEST_F(Story, AStageWithoutAChapterLeadsOnToTheMap) {
    begin(5);
    // No tap is needed to leave, and passing through must not mark the stage as watched.
    drive("until scene map");
    EXPECT_FALSE(SaveLoadManager::getInstance()->checkStoryWatch(5));
}

TEST(StoryOnADevice, TheOpeningPlaysUntilItHasBeenWatchedToTheEnd) {
    Device device;
    // The first run is killed in mid-chapter, so the second launch has to reach the story again.
    // Only after that one is played to its end does the start button lead straight to the
    // tutorial.
    device.drive("launch\nplay to-story\nuntil text breakfasts\nkill");
    device.live([](TestSession& session) {
        session.drive("launch\nplay to-story");
        tapUntil(session, isAsked);
        session.drive("tap btn_yes_off.png");
        tapUntil(session, [] { return !inStory(); });
        session.drive("kill");
    });
    device.drive("launch\nuntil button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene tutorial");
}

TEST(StoryOnADevice, AnInterruptedChapterReplaysAndThenTheMapOffersTheNextStage) {
    Device device;
    // Starting from stage 2 makes the chapter of stage 3 the next one. The kill comes before its
    // end, so the same text has to appear again after the relaunch.
    device.drive("profile champion\nset USER_CURRENT_STAGE_KEY 2\nlaunch\nplay to-story\nuntil text delivery\nkill");
    device.live([](TestSession& session) {
        session.drive("launch\nplay to-story\nuntil text delivery\nplay 3");
        EXPECT_TRUE(SaveLoadManager::getInstance()->checkStoryWatch(3));
        EXPECT_NE(session.drive("tap select/select_next.png\nuntil turn\nboard").find("stage 4,"), std::string::npos);
    });
}

TEST(StoryOnADevice, TheLastStageLeadsToTheEndingItsResultAndEveryCheckPoint) {
    Device device;
    device.drive("profile champion\nset USER_CURRENT_STAGE_KEY 80\nlaunch\nplay to-story\nuntil text duck\nkill");
    device.live([](TestSession& session) {
        session.drive("launch\nplay to-story\nuntil text duck\nplay 81");
        // Playing stage 81 ends in the story scene, not on the map, so the ending has to be left
        // before any sign can be looked for.
        EXPECT_EQ(session.drive("scene"), "story");
        EXPECT_TRUE(drive::showsText("To be continued"));

        drive::playUntil(session, [] { return !inStory(); });
        session.drive("until button select/select_checkpoint.png");
        int checkPoints = 0;
        drive::forEachShownNode([&](Node& node) {
            const auto* button = dynamic_cast<Button*>(&node);
            // The null check comes first because most nodes need not be buttons. The bool adds one
            // for a match and nothing otherwise.
            checkPoints += button && button->getNormalName() == "select/select_checkpoint.png";
        });
        EXPECT_EQ(checkPoints, 11);
        // Both marks of the finished run have to be cleared by now, or the result and the final
        // story would still count as pending.
        EXPECT_FALSE(SaveLoadManager::getInstance()->getResultData().isOpen);
        EXPECT_FALSE(CurrentGameManager::getInstance()->checkInFinalStory());
    });
}

}  // namespace
}  // namespace dunmarrow
