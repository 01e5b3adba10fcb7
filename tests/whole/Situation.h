/// Moments of play that have something at stake, and the player who sees them through after any launch.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/TemporaryFolder.h"
#include "support/GameTest.h"
#include "whole/Save.h"

namespace dunmarrow {

/// The player remembers nothing: what he does follows from the screen alone, so he can begin anew after a kill.
struct Situation {
    std::string name;
    /// Leaves the save that the situation starts from.
    std::function<void(TestSession&)> setUp;
    /// Drawn whenever the hero stands on its first cell.
    std::vector<int> route;
    /// Buttons that he taps when he can, the most pressing first. All else he leaves to the bot.
    std::vector<std::string> wishes;
    std::function<bool()> isOver;
};

inline void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

const std::vector<Situation>& situations();
const Situation& situationNamed(const std::string& name);

/// Launches the game and plays until the situation is over. Every frame has the same `luck`, so that what is drawn
/// by chance does not depend on how often the game has been started.
void playThrough(TestSession& session, const Situation& situation, unsigned luck);

/// One uninterrupted play of a situation, with the data folder as each commit left it: just what a kill would leave.
class Recording {
public:
    Recording(const Situation& situation, unsigned luck);

    int commitCount() const { return commitCount_; }
    /// From 1.
    std::string folderAfter(int commit) const { return folders_ / std::to_string(commit); }
    std::string firstFolderWith(const std::string& key, const std::string& value) const;
    const Save& outcome() const { return outcome_; }

private:
    drive::TemporaryFolder folders_;
    int commitCount_ = 0;
    Save outcome_;
};

/// One more life, an hour later, on a copy of a data folder. Gives the save that it leaves.
Save liveOnCopyOf(const std::string& folder, const std::function<void(TestSession&)>& life);

}  // namespace dunmarrow
