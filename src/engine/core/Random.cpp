/*
 * Keeps two Mersenne Twisters in one lazily built object, which the functions here share.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

struct Generators {
    // Starts from the library's fixed default seed, so its sequence is the same in each run until
    // seeded.
    std::mt19937 everyday;
    std::mt19937 rolls{std::random_device{}()};
    bool pinned = false;
};

Generators& generators() {
    static Generators instance;
    return instance;
}

}  // namespace

int randomBelow(int count) {
    return count > 0 ? static_cast<int>(generators().everyday() % static_cast<unsigned>(count)) : 0;
}

void seedRandom(std::uint32_t seed) {
    if (!generators().pinned) generators().everyday.seed(seed);
}

int rollBetween(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(generators().rolls);
}

float rollBetween(float lowest, float highest) {
    return std::uniform_real_distribution(lowest, highest)(generators().rolls);
}

void pinRandomSeed(std::uint32_t seed) {
    generators().everyday.seed(seed);
    // The inverted seed keeps the two generators from giving the same sequence.
    generators().rolls.seed(~seed);
    generators().pinned = true;
}

}  // namespace engine
