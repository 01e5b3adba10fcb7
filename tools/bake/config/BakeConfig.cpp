/*
 * Checks each JSON file below the content's config folder, enciphers it with the key that its name
 * selects, and adds it to the package.
 */
#include "config/BakeConfig.h"

#include "BuildSettings.h"
#include "core/Error.h"
#include "framework/storage/DataEncryptor.h"
#include "text/TextTable.h"

namespace bake {
namespace {

std::string keyFor(const Path& file) {
    const std::string name = file.filename();
    if (name.starts_with("config_plugin")) return dunmarrow::settings::pluginConfigKey;
    if (name.starts_with("config_ad")) return dunmarrow::settings::adConfigKey;
    throw Error(file, "is neither a plugin nor an ad configuration");
}

}  // namespace

void bakeConfig(const Path& content, Package& package) {
    // Subfolders are searched but not kept in the package, so two files of the same name end the
    // bake.
    for (const Path& file : findFiles(content / "config", ".json")) {
        readJsonObject(file);  // Once it is enciphered, nobody would spot a stray comma.
        package.add("config" / file.filename(), dunmarrow::DataEncryptor::encrypt(readFile(file), keyFor(file)));
    }
}

}  // namespace bake
