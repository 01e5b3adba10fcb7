/*
 * Bakes config files from a temporary project into a package, then decrypts each with its key from
 * the build settings, so that a file baked with another key does not come back as its own text.
 */
#include "BuildSettings.h"
#include "Workshop.h"
#include "config/BakeConfig.h"
#include "framework/storage/DataEncryptor.h"

namespace bake {
namespace {

using Config = Workshop;

TEST_F(Config, EachFileOpensWithItsOwnKeyAndMalformedOnesAreRefused) {
    const auto bakeAll = [&] {
        Package package(root_ / "package", root_ / "cache");
        bakeConfig(content(), package);
    };
    const auto open = [&](const std::string& name, std::string_view key) {
        return dunmarrow::DataEncryptor::decrypt(readFile(packaged("config/" + name)), std::string(key));
    };
    writeFile(content() / "config/config_ad_cn.json", R"({"ad": 1})");
    writeFile(content() / "config/config_plugin.json", R"({"plugin": 2})");
    bakeAll();
    EXPECT_EQ(open("config_ad_cn.json", dunmarrow::settings::adConfigKey), R"({"ad": 1})");
    EXPECT_EQ(open("config_plugin.json", dunmarrow::settings::pluginConfigKey), R"({"plugin": 2})");

    // The comma before the closing brace is not valid JSON. The two good files still lie beside
    // this one, so the message has to name the right one.
    writeFile(content() / "config/config_ad.json", R"({"ad": 1,})");
    EXPECT_THAT(faultOf(bakeAll), testing::HasSubstr("config_ad.json:1"));
}

}  // namespace
}  // namespace bake
