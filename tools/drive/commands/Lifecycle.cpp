/// Starting, pausing and killing the game, and letting time pass.
#include <limits>

#include "drive/Session.h"

namespace dunmarrow::drive {
namespace {

void moveClock(Session& session, const Arguments& arguments) {
    // The lowest int as the bound admits negative seconds, so the clock can also be set back.
    session.host().moveClock(toInteger(arguments[0], std::numeric_limits<int>::min()));
}

void killAfterCommits(Session& session, const Arguments& arguments) {
    // Counts from now: after 5 commits, an N of 2 kills at the 7th.
    const int last = session.host().commitCount() + toInteger(arguments[0], 1);
    // The target is captured by value because it is a local, the session by reference, so the
    // session must outlive the hook.
    session.host().onCommit([&session, last] {
        if (session.host().commitCount() == last) session.kill();
    });
}

// "kill after-commits" may come before "launch", so that commits made while launching count as
// well.
const CommandFamily lifecycle{
    {"launch", "", When::BeforeLaunch, [](Session& session, auto&) { session.launch(); }},
    {"wait", "SECONDS", When::AfterLaunch, [](Session& session, auto& words) { session.wait(toSeconds(words[0])); }},
    {"background", "", When::AfterLaunch, [](Session& session, auto&) { session.setInBackground(true); }},
    {"foreground", "", When::AfterLaunch, [](Session& session, auto&) { session.setInBackground(false); }},
    {"clock", "SECONDS", When::Always, moveClock},
    {"kill", "", When::Always, [](Session& session, auto&) { session.kill(); }},
    {"kill after-commits", "N", When::Always, killAfterCommits},
};

}  // namespace
}  // namespace dunmarrow::drive
