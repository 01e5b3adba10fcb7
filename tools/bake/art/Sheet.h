#pragma once

#include "art/Image.h"

namespace bake {

/// Pictures trimmed and packed into one texture, with the list that finds them again. Equal pictures share a place.
class Sheet {
public:
    struct Picture {
        std::string name;
        std::string source;  ///< Where it is drawn, for messages.
        Image image;
    };

    /// Throws when the pictures do not fit.
    Sheet(const std::string& name, const std::vector<Picture>& pictures);

    const Image& texture() const { return texture_; }

    /// An XML property list.
    const std::string& frameList() const { return frameList_; }

private:
    Image texture_;
    std::string frameList_;
};

}  // namespace bake
