/// A number drawn from a picture file that holds its digits side by side.
#pragma once

#include <string>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class AtlasLabel : public Node {
public:
    AtlasLabel(const std::string& text, const std::string& file, Size cell, char firstLetter = '0');

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

private:
    void expectPictures() override;
    void draw(DrawList& list, const DrawState& state) override;

    std::string text_;
    Ref<Texture> texture_;
    Size cell_;
    char firstLetter_;
};

}  // namespace engine
