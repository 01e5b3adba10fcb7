/// The picture of a figure on the board, which can be cut off at a ceiling: in a frame, the figures of the top row
/// stand behind its top edge, and nothing of them may show above it.
#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace dunmarrow {

class FigurePicture : public Sprite {
public:
    static FigurePicture* create(const std::string& frame);
    using Sprite::Sprite;

    /// A height in the space of the board that holds its figure; none lets the whole picture show.
    void setCeiling(std::optional<float> ceiling) { ceiling_ = ceiling; }

private:
    void draw(DrawList& list, const DrawState& state) override;

    std::optional<float> ceiling_;
};

}  // namespace dunmarrow
