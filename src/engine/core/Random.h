/// All chance in the game comes from these two generators, so that one seed replays a whole game.
#pragma once

#include <cstdint>

namespace engine {

/// The everyday generator, for board contents and list picks: a number from 0 to count - 1, or 0 without a count.
int randomBelow(int count);
void seedRandom(std::uint32_t seed);

/// One element of a list that is not empty, by the everyday generator.
template <class List>
const auto& randomPick(const List& list) {
    return list[randomBelow(static_cast<int>(list.size()))];
}

/// The shared Mersenne Twister, for percentage rolls. Both ends can come up.
int rollBetween(int lowest, int highest);
float rollBetween(float lowest, float highest);

/// Seeds both generators and makes `seedRandom` do nothing from now on.
void pinRandomSeed(std::uint32_t seed);

}  // namespace engine
