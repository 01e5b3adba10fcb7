/// The sprite sheets, of which each language has its own set because some pictures hold words.
#pragma once

namespace dunmarrow {

/// Replaces every frame by those of the language's sheets.
void loadSpriteSheets(int language);

}  // namespace dunmarrow
