/// Where things stand on the stage's screen, and in which order.
#pragma once

#include "framework/Prelude.h"

namespace dunmarrow {

namespace StageDepth {
inline constexpr int board = 2999;
inline constexpr int bars = 3000;
inline constexpr int boardOverlay = 3001;
inline constexpr int effects = 10020;
inline constexpr int screens = 10050;
inline constexpr int overScreens = 10051;
inline constexpr int stageClear = 10100;
inline constexpr int entryBlocker = 12000;
inline constexpr int guide = 20000;
inline constexpr int guideHand = 20001;
inline constexpr int guideButton = 30000;
inline constexpr int fade = 30000;
}  // namespace StageDepth

namespace StageLayout {
inline constexpr float barWidth = 640;
inline constexpr float headerHeight = 102;
inline constexpr float footerHeight = 96;
/// The strip between the safe area's bottom and the footer's buttons.
inline constexpr float footerLift = 103;

/// The header's lower edge.
float headerLine();
/// The line on which the footer's buttons stand.
float footerLine();
/// Midway between the header and the footer.
Vec2 playAreaCentre();
}  // namespace StageLayout

}  // namespace dunmarrow
