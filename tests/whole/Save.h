/// A saved game read from outside, and what may differ between two of them.
#pragma once

#include <map>
#include <string>

namespace dunmarrow {

/// The values by key, deciphered.
using Save = std::map<std::string, std::string>;

Save readSave(const std::string& folder);

/// Compares every key, but for a few that make no difference to the player.
void expectSameOutcome(Save found, Save expected);
/// Nothing that outlasts a run has become less.
void expectCollectionKept(Save after, const Save& before);

}  // namespace dunmarrow
