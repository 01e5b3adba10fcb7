/// The drawing order of what lies on the board layer.
#pragma once

namespace dunmarrow::depth {

inline constexpr int ground = 1000;   ///< Less the cell number.
inline constexpr int content = 2000;  ///< Less the cell number.
inline constexpr int bonusIcon = 2200;
inline constexpr int battleShade = 2300;
inline constexpr int figure = 3000;
inline constexpr int newFellow = 3020;
inline constexpr int liftedBonusIcon = 3500;
inline constexpr int effect = 10020;
inline constexpr int takenBonusIcon = 10100;  ///< As it rises, in front of what the bonus gives.
inline constexpr int hurtParty = 10200;
inline constexpr int starring = 12000;  ///< A figure that is falling or raising its shield.
inline constexpr int roadBlockTop = 19999;
inline constexpr int overlay = 20000;
inline constexpr int monsterDisplay = 20010;  ///< Gauges and count-downs, which nothing on the board may hide.
inline constexpr int floorStrip = 24100;
inline constexpr int guideSpotlight = 30000;

}  // namespace dunmarrow::depth
