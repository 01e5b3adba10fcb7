/// The names that the sound configuration has to provide, beside the fields' music and the attacks.
#pragma once

#include <array>

namespace dunmarrow {

// The element type is deduced as `const char*` and the count from the list, so a new name needs no
// other change here. Comparing two entries with `==` compares pointers and not their texts.
inline constexpr std::array SOUND_BGM{"titleScene", "selectScene", "bonusRoom", "storyDemon", "storyKing"};

// A name added here has to be added to the sound configuration too, spelled the same way.
inline constexpr std::array SOUND_SFX{"monster_attack",
                                      "monster_spawn",
                                      "monster_kill",
                                      "fellow_die",
                                      "finger_routing",
                                      "hero_moving",
                                      "box_open",
                                      "bunny_book_paging",
                                      "king_walking",
                                      "bonus_reward",
                                      "world_map_next_btn_click",
                                      "world_map_routing",
                                      "menu_btn_click",
                                      "menu_btn_close",
                                      "btn_lock",
                                      "show_result",
                                      "player_rank_up"};

// Kept apart from `SOUND_SFX`, so code that needs the full set of effects has to go through both
// arrays.
inline constexpr std::array SOUND_ITEM_SFX{
    "sword",       "coffin",        "get_key_coin",    "coin_down",   "move_up",  "wild_grass", "item_debuff",
    "trap_escape", "trap_dead_pot", "trap_small_dead", "trap_damage", "move_end", "heart"};

}  // namespace dunmarrow
