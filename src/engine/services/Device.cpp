/*
 * Passes questions and reports to the host's system, and reads language and country out of its
 * locale. Both are found by splitting the locale into fields anew at each call, so nothing is
 * remembered here.
 */
#include "engine/services/Device.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

System& hostSystem() {
    return Engine::get().host.system;
}

/// "zh-Hans_SG.UTF-8" gives zh, Hans and SG.
std::vector<std::string> localeFields() {
    // One empty field from the start, so that fields[0] exists even for an empty locale.
    std::vector<std::string> fields(1);
    for (const char letter : hostSystem().locale()) {
        if (letter == '.' || letter == '@') break;
        if (letter == '_' || letter == '-') {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

}  // namespace

Language deviceLanguage() {
    const std::vector<std::string> fields = localeFields();
    const auto has = [&](const char* field) { return std::find(fields.begin(), fields.end(), field) != fields.end(); };
    if (fields[0] == "ja") return LanguageJapanese;
    if (fields[0] != "zh") return LanguageEnglish;
    // A named script outweighs the country: zh-Hant_CN is Traditional, zh_CN Simplified, and a
    // bare zh Traditional.
    const bool simplified = has("Hans") || (!has("Hant") && (has("CN") || has("SG")));
    return simplified ? LanguageSimplifiedChinese : LanguageTraditionalChinese;
}

std::string deviceCountry() {
    const auto isCapital = [](unsigned char letter) { return std::isupper(letter) != 0; };
    for (const std::string& field : localeFields()) {
        // In zh-Hans_SG the case rules out zh and the length rules out Hans, which leaves SG.
        if (field.size() == 2 && isCapital(field[0]) && isCapital(field[1])) return field;
    }
    return {};
}

bool openUrl(const std::string& url) {
    return hostSystem().openUrl(url);
}
void logLine(const std::string& tag, const std::string& line) {
    hostSystem().log(tag, line);
}

void reportMissingString(const std::string& key) {
    hostSystem().reportMissing(ContentKind::StringKey, key);
}
void reportMissingSound(const std::string& name) {
    hostSystem().reportMissing(ContentKind::Sound, name);
}
void reportBadMarkup(const std::string& text) {
    hostSystem().reportMissing(ContentKind::Markup, text);
}

}  // namespace engine
