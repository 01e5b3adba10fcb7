/// The gift for clearing a floor: what it can be, how it is told and granted, and how it outlasts a restart.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct WaveClearBonusItem {
    GameConstant::BuffType type = GameConstant::BUFF_TYPE_TOTAL;
    int count = 1;
    /// Who is in the coffin.
    GameConstant::CharacterType character = GameConstant::CHARACTER_TYPE_HERO;

    /// With colour tags.
    std::string describe() const;
    void grant() const;
};

/// Each row is as likely as any other.
extern const std::array<WaveClearBonusItem, 8> totalWaveClear;

/// A place in the store for a reward that is on its way to the player.
struct StoredFloorReward {
    const char* pendingKey;
    const char* typeKey;
    const char* countKey;
    const char* characterKey;

    bool isPending() const;
    /// Nothing when none is pending, or when it is damaged.
    std::optional<WaveClearBonusItem> load() const;
    void save(const WaveClearBonusItem& reward) const;
    void clear() const;
};

/// From the draw until the progress bar has taken it over.
inline constexpr StoredFloorReward drawnFloorReward{"CURRENT_WAVE_RANDOM_ITEM_DATA", "CURRENT_WAVE_RANDOM_ITEM_TYPE",
                                                    "CURRENT_WAVE_RANDOM_ITEM_COUNT", "CURRENT_WAVE_RANDOM_ITEM_CHAR"};
/// From then until it is granted.
inline constexpr StoredFloorReward shownFloorReward{"CURRENT_WAVE_CLEAR_HAVE_REWARD",
                                                    "CURRENT_WAVE_CLEAR_REWARD_ITEM_TYPE", "CURRENT_WAVE_CLEAR_REWARD",
                                                    "CURRENT_WAVE_CLEAR_REWARD_CHAR"};

}  // namespace dunmarrow
