/// The pop-up that advertises another of the maker's apps.
#pragma once

#include <string>

#include "engine/services/Http.h"
#include "framework/Prelude.h"

namespace dunmarrow {

class AdsCrossPromotion {
public:
    /// Downloads the picture and then pops up over the running scene. A tap on the picture opens the link.
    void load(const std::string& imageUrl, const std::string& linkUrl);
    /// The other ads step aside while it shows.
    static void presented();
    static void dismissed();

private:
    Downloader downloader_;
};

}  // namespace dunmarrow
