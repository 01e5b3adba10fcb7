/*
 * Deciphers and parses the ad configuration into one JSON document, then answers each lookup by
 * walking from its android object to an owner and collecting the named texts.
 */
#include "platform/ads/AdsConfiguration.h"

#include "BuildSettings.h"
#include "engine/services/Files.h"
#include "framework/storage/DataEncryptor.h"

namespace dunmarrow {

bool AdsConfiguration::load(const std::string& path) {
    auto root = parseJson(DataEncryptor::decrypt(engine::files().read(path), settings::adConfigKey));
    if (!root.IsObject()) return false;
    root_ = std::move(root);
    return true;
}

AdsConfiguration::Ids AdsConfiguration::find(JsonPath owner, JsonPath names) const {
    const Json* networks = findJson(root_, {"android"});
    const Json* object = networks ? findJson(*networks, owner) : nullptr;
    Ids ids;
    for (const std::string_view name : names) {
        const auto id = object ? findText(*object, {name}) : std::nullopt;
        // One missing name voids the whole answer, so a caller may index every id it asked for
        // once the result tests true.
        if (!id) return {};
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace dunmarrow
