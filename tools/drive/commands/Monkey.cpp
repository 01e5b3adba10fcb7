/// Senseless play, to find what sensible play never would.
#include <algorithm>
#include <array>
#include <random>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"

namespace dunmarrow::drive {
namespace {

class Monkey {
public:
    /// Its chance is its own, so that it draws nothing from the game's generators.
    explicit Monkey(Session& session) : session_(session) {
        std::seed_seq seeds{session.settings().seed, static_cast<unsigned>(session.host().secondsPassed())};
        chance_.seed(seeds);
    }

    void playFor(double seconds) {
        constexpr std::array tricks{&Monkey::tap,      &Monkey::doubleTap, &Monkey::flurry, &Monkey::drag,
                                    &Monkey::scribble, &Monkey::hold,      &Monkey::stepOut};
        std::discrete_distribution<> pick{36, 12, 10, 14, 20, 6, 2};
        for (const double end = session_.host().secondsPassed() + seconds; session_.host().secondsPassed() < end;) {
            (this->*tricks[pick(chance_)])();
            session_.wait(between(0, 0.4f));
        }
    }

private:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }

    /// Asks as few buttons as it can whether they are covered, which is slow to tell.
    const Button* anyButton() {
        std::vector<const Button*> buttons;
        forEachShownNode([&buttons](const Node& node) {
            if (const auto* button = dynamic_cast<const Button*>(&node)) buttons.push_back(button);
        });
        std::ranges::shuffle(buttons, chance_);
        const auto found = std::ranges::find_if(buttons, [](const Button* each) { return isTappable(*each); });
        return found == buttons.end() ? nullptr : *found;
    }

    /// Every other time a button, or few of them would ever be hit.
    Vec2 somewhere() {
        if (const Button* button = chance_() % 2 == 0 ? anyButton() : nullptr) return middleOf(*button);
        return director().getVisibleSize().at({between(0, 1), between(0, 1)});
    }

    void tap() { session_.tap(somewhere()); }

    void doubleTap() {
        const Vec2 point = somewhere();
        session_.tap(point);
        session_.tap(point);
    }

    /// Gets in between a tap and the animation that answers it.
    void flurry() {
        for (auto taps = 2 + chance_() % 4; taps > 0; --taps) {
            tap();
        }
    }

    void drag() {
        constexpr float reach = 240;
        Vec2 point = somewhere();
        session_.press(point);
        for (auto legs = 1 + chance_() % 5; legs > 0; --legs) {
            point += Vec2{between(-reach, reach), between(-reach, reach)};
            session_.move(point);
        }
        session_.release();
    }

    /// From the hero through any neighbouring cells, since a blind drag hardly ever draws a route.
    void scribble() {
        // Or it would spend its life in the menus.
        constexpr const char* closeButton[] = {"btn_close_off.png"};
        if (const Button* close = firstTappable(closeButton)) session_.tap(middleOf(*close));
        if (!boardAwaitsRoute()) return;

        const PanelManager* board = PanelManager::getInstance();
        std::vector cells{board->getMyHero()->getLocation()};
        for (auto steps = 1 + chance_() % 12; steps > 0; --steps) {
            const std::vector<int> neighbours = board->grid().neighbours(cells.back());
            cells.push_back(neighbours[chance_() % neighbours.size()]);
        }
        dragThrough(session_, cells);
        chance_() % 8 == 0 ? leaveGame() : session_.release();
    }

    void hold() {
        session_.press(somewhere());
        session_.wait(between(0.3f, 2));
        session_.release();
    }

    /// Every other time with the finger still down.
    void stepOut() {
        if (chance_() % 2 == 0) session_.press(somewhere());
        leaveGame();
    }

    /// Now and then until the next day.
    void leaveGame() {
        constexpr int secondsPerDay = 24 * 60 * 60;
        session_.setInBackground(true);
        session_.wait(between(0, 3));
        if (chance_() % 8 == 0) session_.host().moveClock(secondsPerDay);
        session_.setInBackground(false);
    }

    Session& session_;
    std::mt19937 chance_;
};

const CommandFamily monkey{
    {"monkey", "SECONDS", When::AfterLaunch,
     [](Session& session, auto& words) { Monkey(session).playFor(toSeconds(words[0])); }},
};

}  // namespace
}  // namespace dunmarrow::drive
