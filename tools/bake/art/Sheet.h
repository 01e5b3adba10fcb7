/// Pictures trimmed and packed into one texture, with the list that finds them again. Equal pictures share a place.
/// Large ones get a file each instead: few of them show at a time, and the game then need not hold the others.
#pragma once

#include <map>

#include "art/Image.h"

namespace bake {

class Sheet {
public:
    struct Picture {
        std::string name;
        std::string source;  ///< Where it is drawn, for messages.
        Image image;
    };

    /// In pixels, after trimming.
    static constexpr int largestSharedArea = 128 * 128;

    /// `name` is the sheet's path below artworks/, without an extension. Throws when the pictures do not fit.
    Sheet(const std::string& name, const std::vector<Picture>& pictures);

    const Image& texture() const { return texture_; }
    /// By their paths below artworks/.
    const std::map<std::string, Image>& largePictures() const { return largePictures_; }

    /// An XML property list.
    const std::string& frameList() const { return frameList_; }

private:
    Image texture_;
    std::map<std::string, Image> largePictures_;
    std::string frameList_;
};

}  // namespace bake
