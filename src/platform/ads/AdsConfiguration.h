/// The ids of the ad networks and their units, as the package's enciphered configuration gives them.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

namespace dunmarrow {

class AdsConfiguration {
public:
    /// The ids that were asked for, in that order; none at all when one of them is missing.
    struct Ids : std::vector<std::string> {
        explicit operator bool() const { return !empty(); }
    };

    /// False, and no change, unless the file deciphers to a JSON object.
    bool load(const std::string& path);
    /// The named texts of a network, such as {"admob"}, or of a unit, such as {"admob", "videos", "default"}.
    Ids find(JsonPath owner, JsonPath names) const;

private:
    rapidjson::Document root_;
};

}  // namespace dunmarrow
