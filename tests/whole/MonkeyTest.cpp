/// No input breaks the game. The bot and the monkey take turns, so that the monkey breaks in at every kind of moment.
#include <random>
#include <set>
#include <typeindex>

#include "drive/Bot.h"
#include "game/stage/StageTest.h"
#include "game/state/SaveLoadManager.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

struct Start {
    const char* name;
    const char* script;
};

constexpr Start starts[] = {
    {"FirstLaunch", ""},
    {"Graduate", "profile graduate"},
    {"Rich", "profile graduate\nset GAME_COIN_KEY 5000000\nset GAME_DIAMON_KEY 2000\nset GAME_TICKET_KEY 300"},
    {"Outmatched", "profile graduate\nset USER_CURRENT_STAGE_KEY 44\nset USER_MAX_STAGE_CLEAR_KEY 44"},
    {"BeforeABoss", "profile champion\nset USER_CURRENT_STAGE_KEY 15\nset USER_MAX_STAGE_CLEAR_KEY 15"},
    {"BeforeTheEnding", "profile champion\nset USER_CURRENT_STAGE_KEY 80\nset USER_MAX_STAGE_CLEAR_KEY 80"},
    {"InTheEnding", "profile champion\nset CURRENT_IN_FINAL_STORY 1\nset USER_MAX_STAGE_CLEAR_KEY 81"},
};

/// Takes turns with the bot, and notes where the monkey gets on its own.
class Keeper {
public:
    explicit Keeper(TestSession& session) : session_(session), chance_(session.settings().seed) {}

    /// The seconds are the monkey's; the bot's come on top. The monkey has the last word.
    void letLoose(int seconds) {
        while (seconds > 0) {
            const double end = session_.host().secondsPassed() + chance_() % 12;
            drive::playUntil(session_, [&] { return session_.host().secondsPassed() >= end; });
            for (auto burst = 1 + chance_() % 50; burst > 0; --burst, --seconds) {
                watchOneSecond();
            }
        }
    }

    /// To the end of a stage or of the run, and on to the next turn.
    void expectBotToPlayOn() {
        const auto endings = [] {
            return SaveLoadManager::getInstance()->getBoxRoomShowTime() +
                   SaveLoadManager::getInstance()->getGameOverTime();
        };
        drive::playUntil(session_, [&, before = endings()] { return endings() > before; });
        drive::playUntil(session_, drive::boardAwaitsRoute);
        expectBoardAtRest();
    }

    /// The kinds of node that have come up under the monkey's hands, by their mangled names.
    const std::set<std::string>& reached() const { return reached_; }
    int walks() const { return walks_; }

private:
    static std::set<std::type_index> shownKinds() {
        std::set<std::type_index> kinds;
        drive::forEachShownNode([&kinds](Node& node) { kinds.insert(typeid(node)); });
        return kinds;
    }

    static std::optional<int> heroCell() {
        const Hero* hero = rules().getMyHero();
        return hero ? std::optional(hero->getLocation()) : std::nullopt;
    }

    void watchOneSecond() {
        const auto before = shownKinds();
        const std::optional<int> restedOn = drive::boardAwaitsRoute() ? heroCell() : std::nullopt;
        const int bestStage = SaveLoadManager::getInstance()->loadMaxStage();
        session_.drive("monkey 1");
        if (restedOn && heroCell() != restedOn) ++walks_;
        for (const std::type_index& kind : shownKinds()) {
            if (!before.contains(kind)) reached_.insert(kind.name());
        }
        EXPECT_LE(SaveLoadManager::getInstance()->loadMaxStage(), bestStage + 1);
        EXPECT_GE(game().getHeart(), 0);
        EXPECT_LE(game().getHeart(), GameManager::maxHearts);
        EXPECT_GE(game().getGameOverRebornCount(), 0);
    }

    TestSession& session_;
    std::mt19937 chance_;
    std::set<std::string> reached_;
    int walks_ = 0;
};

/// Every life but the first begins where the monkey was cut off.
void shake(const Start& start, unsigned seed, int lives, int secondsEach) {
    constexpr std::array locales{"en_US", "ja_JP", "zh_TW", "zh_CN"};
    constexpr std::array screens{Size{640, 1136}, Size{640, 1400}, Size{768, 1024}};

    Device device;
    device.settings.locale = locales[seed % locales.size()];
    device.settings.screen = screens[seed % screens.size()];
    device.drive(start.script);
    for (int life = 0; life < lives && !testing::Test::HasFailure(); ++life) {
        device.settings.seed = seed * 100 + life;
        const std::string printed = device.live([&](TestSession& session) {
            session.launch();
            Keeper keeper(session);
            keeper.letLoose(secondsEach / 2);
            keeper.expectBotToPlayOn();
            keeper.letLoose(secondsEach / 2);
            if (life == lives - 1) keeper.expectBotToPlayOn();
            session.kill();
        });
        EXPECT_EQ(printed, "") << "is what the bot saw when it gave up";
    }
}

TEST(Monkey, ReachesRoutesMenusDialogsAndRooms) {
    TestSession session;
    session.drive(starts[2].script + std::string("\nlaunch"));
    Keeper keeper(session);
    keeper.letLoose(600);
    keeper.expectBotToPlayOn();

    EXPECT_GT(keeper.walks(), 5);
    for (const char* kind : {"PartyMenuLayer", "SkillMenuLayer", "GachaEquipMenuLayer", "ShopMenuLayer",
                             "AchieveMenuLayer", "ConfigMenuLayer", "GameOverLayer", "BoxRoomLayer"}) {
        EXPECT_THAT(keeper.reached(), testing::Contains(testing::HasSubstr(kind)));
    }
}

TEST(Monkey, BreaksNeitherTheOpeningNorTheTutorial) {
    shake(starts[0], 1, 2, 120);
}

using MonkeySoak = testing::TestWithParam<std::tuple<std::size_t, unsigned>>;

/// Half an hour for each start and seed makes 21 hours.
TEST_P(MonkeySoak, BreaksNothing) {
    const auto [start, seed] = GetParam();
    shake(starts[start], seed * std::size(starts) + start, 6, 300);
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeySoak,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(starts)), testing::Range(1u, 7u)),
                         [](const auto& info) {
                             return starts[std::get<0>(info.param)].name + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace dunmarrow
