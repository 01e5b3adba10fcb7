/// Senseless play, to find what sensible play never would.
#include <array>
#include <random>

#include "drive/Session.h"
#include "drive/Sight.h"

namespace dunmarrow::drive {
namespace {

using engine::Vec2;

class Monkey {
public:
    /// Its chance is its own, so that it draws nothing from the game's generators.
    explicit Monkey(Session& session)
        : session_(session), chance_(session.settings().seed + static_cast<unsigned>(session.host().secondsPassed())) {}

    void playFor(double seconds) {
        constexpr std::array tricks{&Monkey::tap, &Monkey::doubleTap, &Monkey::drag, &Monkey::hold, &Monkey::stepOut};
        std::discrete_distribution<> pick{50, 12, 28, 8, 2};
        for (const double end = session_.host().secondsPassed() + seconds; session_.host().secondsPassed() < end;) {
            (this->*tricks[pick(chance_)])();
            session_.wait(between(0, 0.4f));
        }
    }

private:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }

    /// Every other time a button, or few of them would ever be hit.
    Vec2 somewhere() {
        if (chance_() % 2 == 0) {
            if (const auto buttons = tappableButtons(); !buttons.empty()) {
                return middleOf(*buttons[chance_() % buttons.size()]);
            }
        }
        return engine::director().getVisibleSize().at({between(0, 1), between(0, 1)});
    }

    void tap() { session_.tap(somewhere()); }

    void doubleTap() {
        const Vec2 point = somewhere();
        session_.tap(point);
        session_.tap(point);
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

    void hold() {
        session_.press(somewhere());
        session_.wait(between(0.3f, 2));
        session_.release();
    }

    /// Every other time with the finger still down.
    void stepOut() {
        if (chance_() % 2 == 0) session_.press(somewhere());
        session_.setInBackground(true);
        session_.wait(between(0, 3));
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
