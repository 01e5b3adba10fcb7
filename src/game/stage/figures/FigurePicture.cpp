#include "game/stage/figures/FigurePicture.h"

namespace dunmarrow {

FigurePicture* FigurePicture::create(const std::string& frame) {
    return make<FigurePicture>(pictures().picture(frame, PictureSource::Frame));
}

/// The picture is its figure's child, and the figure the board's. Both move, so the ceiling is found afresh each time.
void FigurePicture::draw(DrawList& list, const DrawState& state) {
    const Node* figure = getParent();
    if (!ceiling_ || !figure) return Sprite::draw(list, state);
    // Figures are never turned, so a level line on the board is a level line in the picture too.
    const float top = toParent().undo(figure->toParent().undo({0, *ceiling_})).y;
    drawWindow(list, state, {{0, 0}, {1, top / getHeight()}});
}

}  // namespace dunmarrow
